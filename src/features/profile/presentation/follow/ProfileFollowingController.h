#pragma once

#include "features/profile/presentation/follow/FriendInfoItem.h"
#include "features/profile/presentation/follow/ProfileFollowController.h"

namespace Vexlin {
class Canvas;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The older user list, of `FriendInfoItem` rows. It loads its list again each time its canvas shows, for
/// instance when the user comes back from a profile opened from it.
class ProfileFollowingController : public ProfileFollowController<FriendInfoItem> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileFollowController::ProfileFollowController;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void HandleRowAdded(const Ref<FriendInfoItem>& row, const ProfileModelPtr& profile, int index) override;

private:
    AUTHORED_REF(Canvas, canvas);
    bool canvasVisible = false;
};

} // namespace Vexlin::Profile
