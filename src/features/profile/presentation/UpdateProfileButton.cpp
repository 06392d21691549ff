/*
 * On a click, fetches the profile for the stored id under a loading screen and passes it to the
 * handler in ProfileHeaderView.
 */
#include "features/profile/presentation/UpdateProfileButton.h"

#include "engine/tasks/Tasks.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Profile {

void UpdateProfileButton::Awake() {
    if (!button) {
        button = GetComponent<ButtonPresenter>();
    }
    button->OnClick.Add(this, [this] { OpenProfile(); });
}

Task<> UpdateProfileButton::OpenProfile() {
    if (userId.isEmpty() || !ProfileHeaderView::OpenProfileScreen) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const ProfileModelPtr model =
        co_await ProfileManager::Instance()->FetchProfileWithStatus(userId, true, false);
    // Hidden before the null test, so that a fetch without a result also clears the loading
    // screen.
    loading.Hide();
    if (!model) {
        co_return;
    }
    ProfileViewModel view(model.get());
    // Both flags describe how the current user relates to this profile, so they come from that
    // user's own lists. Without a current profile they stay as the constructor left them.
    if (const ProfileModelPtr own = ProfileManager::Instance()->Current()) {
        view.Following = own->Following.Find(userId) != nullptr;
        view.Ignored = own->IgnoredUsers.Find(userId) != nullptr;
    }
    ProfileHeaderView::OpenProfileScreen(view, false);
}

} // namespace Vexlin::Profile
