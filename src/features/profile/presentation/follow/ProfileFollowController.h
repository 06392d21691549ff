#pragma once

#include "features/profile/presentation/follow/FriendBlockItem.h"
#include "features/profile/presentation/follow/ProfileFollowControllerOf.h"

namespace Vexlin::Profile {

/// The newer user list, of `FriendBlockItem` rows. A tap on a row opens or picks its collector, and the list
/// loads again, where the user left it, each time it is enabled.
class ProfileFollowController : public ProfileFollowControllerOf<FriendBlockItem> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileFollowControllerOf::ProfileFollowControllerOf;

protected:
    void OnEnable() override;
    void HandleRowAdded(const Ref<FriendBlockItem>& row, const ProfileModelPtr& profile, int index) override;
};

} // namespace Vexlin::Profile
