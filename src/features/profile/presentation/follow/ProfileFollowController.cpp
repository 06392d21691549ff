/*
 * Reloads the list whenever it is enabled and ties taps on rows to opening or picking their
 * collector.
 */
#include "features/profile/presentation/follow/ProfileFollowController.h"

#include "engine/controls/Button.h"

namespace Vexlin::Profile {

void ProfileFollowController::OnEnable() {
    ProfileFollowControllerOf::OnEnable();
    UpdateView();
}

void ProfileFollowController::HandleRowAdded(const Ref<FriendBlockItem>& row, const ProfileModelPtr&, int) {
    const Ref<Button> button = row->FriendButton();
    if (!button) {
        return;
    }
    // Drops the handler from an earlier use of the row; otherwise one tap would open the profile
    // twice.
    button->Clicked.Clear();
    button->Clicked.Add(this, [this, row] {
        // The collector is read at the time of the tap, so the row's current one is used.
        if (row && row->GetProfileViewModel()) {
            HandleFriendButtonClicked(*row->GetProfileViewModel());
        }
    });
}

} // namespace Vexlin::Profile
