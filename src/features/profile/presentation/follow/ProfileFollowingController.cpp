/*
 * Reloads a user list whenever it comes into view and opens a collector when a row is clicked.
 * Enabling the component and a change of the canvas both lead to UpdateView.
 */
#include "features/profile/presentation/follow/ProfileFollowingController.h"

#include "engine/geometry/Canvas.h"

namespace Vexlin::Profile {

void ProfileFollowingController::Awake() {
    // Without a canvas of its own the list reloads each time it is enabled instead.
    if (canvas) {
        Connect(canvas.Get(), &Canvas::canvasEnabledChanged, this,
                &ProfileFollowingController::OnCanvasEnabledChanged);
    }
}

void ProfileFollowingController::OnEnable() {
    ProfileFollowControllerOf::OnEnable();
    if (!canvas) {
        UpdateView();
    } else {
        OnCanvasEnabledChanged();
    }
}

void ProfileFollowingController::OnCanvasEnabledChanged() {
    if (!canvas || !IsActiveAndEnabled() || !canvasVisible.BecameShown(canvas->CanvasEnabled())) {
        return;
    }
    UpdateView();
}

void ProfileFollowingController::HandleRowAdded(const Ref<FriendInfoItem>& row, const ProfileModelPtr&, int) {
    // Rows are recycled, so the handler of an earlier binding must go first; otherwise a row bound
    // three times would handle one click three times.
    row->ResetOnClick();
    row->OnClick.Add(this, [this, row] {
        if (row && row->GetProfileViewModel()) {
            HandleFriendButtonClicked(*row->GetProfileViewModel());
        }
    });
}

} // namespace Vexlin::Profile
