#pragma once

#include "features/profile/presentation/follow/FriendInfoItem.h"
#include "features/profile/presentation/follow/ProfileFollowControllerOf.h"

namespace Vexlin {
class Canvas;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The older user list, of `FriendInfoItem` rows. It loads its list again each time its canvas shows, for
/// instance when the user comes back from a profile opened from it.
class ProfileFollowingController : public ProfileFollowControllerOf<FriendInfoItem> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileFollowControllerOf::ProfileFollowControllerOf;

protected:
    void Awake() override;
    void OnEnable() override;
    void HandleRowAdded(const Ref<FriendInfoItem>& row, const ProfileModelPtr& profile, int index) override;

private:
    void OnCanvasEnabledChanged();

    AUTHORED_REF(Canvas, canvas);
    CanvasShownWatch canvasVisible;
};

} // namespace Vexlin::Profile
