#include "features/profile/presentation/follow/ProfileFollowingController.h"

#include "engine/geometry/Canvas.h"

namespace Vexlin::Profile {

void ProfileFollowingController::OnEnable() {
    ProfileFollowController::OnEnable();
    if (!canvas) {
        UpdateView();
    }
}

void ProfileFollowingController::LateUpdate() {
    if (!canvas) {
        return;
    }
    const bool enabled = canvas->CanvasEnabled();
    if (enabled == canvasVisible) {
        return;
    }
    canvasVisible = enabled;
    if (enabled) {
        UpdateView();
    }
}

void ProfileFollowingController::HandleRowAdded(const Ref<FriendInfoItem>& row, const ProfileModelPtr&, int) {
    row->ResetOnClick();
    row->OnClick.Add(this, [this, row] {
        if (row && row->GetProfileViewModel()) {
            HandleFriendButtonClicked(*row->GetProfileViewModel());
        }
    });
}

} // namespace Vexlin::Profile
