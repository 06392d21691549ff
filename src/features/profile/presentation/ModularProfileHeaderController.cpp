/*
 * Connects the modular header's clicks to navigation, popups and the profile manager. A status
 * change is shown first and sent afterwards, and taken back if the server refuses; a block waits
 * for the server before the header changes. For a block, the shown profile is copied, changed and
 * handed back to both the manager and the view.
 */
#include "features/profile/presentation/ModularProfileHeaderController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "engine/events/Guard.h"
#include "engine/tasks/Tasks.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ModularProfileHeaderView.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Profile {

void ModularProfileHeaderController::Awake() {
    ProfileHeaderController::Awake();
    modularHeaderView = qobject_cast<ModularProfileHeaderView*>(view.Get());
    // Null when the view is of another type, and then neither click handler is attached. The block
    // and report actions can still be called from QML, so they test the pointer themselves.
    if (modularHeaderView) {
        modularHeaderView->OnOnlineStatusButtonClicked.Add(
            this, &ModularProfileHeaderController::HandleOnlineStatusButtonClicked);
        modularHeaderView->OnCustomizeButtonClicked.Add(
            this, &ModularProfileHeaderController::HandleCustomizeClicked);
    }
}

// Only the user's own avatar, in an edition without sheets, goes on to the customisation. An empty
// id is ruled out first because it would equal an own id that is empty too.
void ModularProfileHeaderController::HandleAvatarClicked(
    const QString& profileId, const Customization::AvatarDefinitionPtr& definition) {
    // Where the edition has sheets, the avatar opens the sheet of the user's options, the only way to them.
    if (profileId.isEmpty() || profileId != ProfileManager::Instance()->ProfileId() ||
        GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        ProfileHeaderController::HandleAvatarClicked(profileId, definition);
        return;
    }
    AnalyticsManager::TrackEvent("profile.avatar.clicked");
    HandleCustomizeClicked();
}

void ModularProfileHeaderController::HandleCustomizeClicked() {
    if (Login::LoginNavigationHandler::ShowGuestPopup("profile_registration_button_clicked")) {
        return;
    }
    AnalyticsManager::TrackEvent("profile.customize_mode.clicked");
    // The screen gets its own copy, or null when the header shows no profile.
    const std::optional<ProfileViewModel>& shown = modularHeaderView->ProfileData();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    ProfileScreens::GetProfileCustomizationScreen(
                                        shown ? std::make_shared<ProfileViewModel>(*shown) : nullptr,
                                        modularHeaderView->GetProfileCustomization()));
}

void ModularProfileHeaderController::HandleProfileUpdatedEvent(const ProfileDataUpdatedEvent&) {
    if (modularHeaderView && modularHeaderView->ProfileData()) {
        modularHeaderView->SetActionMenu();
    }
}

void ModularProfileHeaderController::HandleOnlineStatusButtonClicked() {
    ProfileManager& profiles = *ProfileManager::Instance();
    profiles.HandleOnlineStatusButtonClicked(
        modularHeaderView->StatusPopupSprites(), OwnedCallback<int>(this, [this](int row) {
            ProfileManager& manager = *ProfileManager::Instance();
            // A row outside the order yields an empty preference, which the test below drops.
            const QString preference = manager.StatusPreferenceOrder.value(row);
            const ProfileModelPtr own = manager.Current();
            if (preference.isEmpty() || !own) {
                return;
            }
            // Read before the overwrite, as it is what a refusal restores. The model and the
            // header change at once, and the request starts last, without waiting for its result.
            const QString previous = own->StatusPreference();
            own->SetStatusPreference(preference);
            modularHeaderView->SetProfile(modularHeaderView->ProfileData(), false);
            SetStatusPreference(preference, previous);
        }));
}

Task<> ModularProfileHeaderController::OnIgnoreUser() {
    if (!modularHeaderView || !modularHeaderView->ProfileData()) {
        co_return;
    }
    // A copy, since the wait below gives the view time to change; the id and flags used afterwards
    // are those of the profile the user acted on.
    ProfileViewModel shown = *modularHeaderView->ProfileData();
    const bool ignore = !shown.Ignored;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool done = co_await ProfileManager::Instance()->Social().SetIgnored(shown.Id, ignore);
    loading.Hide();
    if (done) {
        shown.Ignored = ignore;
        PopupManager::Instance()->DisplayBlockSuccessPopup(ignore, shown.Username());
        // A block also ends a follow, in the count shown too: a followed profile with 12 followers
        // then shows 11. An unblock does not bring the follow back.
        if (ignore && shown.Following) {
            shown.Following = false;
            --shown.FollowerCount;
        }
        const QString event = ignore ? "other_profile.block" : "other_profile.unblock";
        AnalyticsManager::TrackEventMetadata(event, {{"profile_id", shown.Id}});
        AnalyticsManager::TrackEvent(event);
    }
    // Runs after a failure too; the copy is then unchanged, so the header is given its old state
    // again.
    ProfileManager::Instance()->SetProfileHeader(shown);
    modularHeaderView->SetProfile(shown, false);
}

void ModularProfileHeaderController::OnReportUser() {
    Guarded([&] { ReportShownUser(); });
}

void ModularProfileHeaderController::ReportShownUser() {
    if (!modularHeaderView || !modularHeaderView->ProfileData()) {
        return;
    }
    if (!GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->ReportPopup(modularHeaderView->ProfileData()->Id);
        }
        return;
    }
    const auto sheets = BottomSheetFactory::Instance();
    if (!sheets) {
        return;
    }
    sheets->ShowReportBlockUserBottomSheet(
        std::make_shared<ProfileViewModel>(*modularHeaderView->ProfileData()), {});
}

Task<> ModularProfileHeaderController::SetStatusPreference(QString preference, QString previous) {
    // The server's refusal puts the user's status back, rather than letting them believe in the new one.
    if (!co_await ProfileManager::Instance()->SetStatusPreference(preference)) {
        // Looked up again after the wait, since there may no longer be a current profile.
        if (const ProfileModelPtr own = ProfileManager::CurrentProfile()) {
            own->SetStatusPreference(previous);
        }
        modularHeaderView->SetProfile(modularHeaderView->ProfileData(), false);
    }
}

void ModularProfileHeaderController::HandleTabSelected(const std::shared_ptr<UrlBuilder>& url) {
    ProfileHeaderController::HandleTabSelected(url);
    const QString address = url ? url->Url() : QString();
    if (modularHeaderView) {
        // The detail page sets both flags, a follow list only the second. A null url gives an
        // empty address, which leaves both off.
        modularHeaderView->SetFollowOnPage(address.contains(Navigator::ProfileDetail));
        modularHeaderView->SetProfilePageView(address.contains(Navigator::ProfileDetail) ||
                                              address.contains(Navigator::ProfileFollow));
    }
}

} // namespace Vexlin::Profile
