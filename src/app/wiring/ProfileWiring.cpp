/*
 * Connects the profile feature to the hooks of the session, the account summary, navigation, deep
 * links and popups. Session calls pass through an adapter over the profile manager, while screens
 * are built from the current profile or from a view model of the user's own. Both deep links go
 * through one helper that opens a screen in the middle main layout. The manager and the current
 * profile can both be missing, so they are looked up on use.
 */
#include "app/wiring/Wiring.h"
#include "core/account/AccountSummary.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "ui/layout/data/LayoutTemplateData.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin {
namespace {

using Profile::ProfileManager;

/// The session's view of the profile manager. Where no manager was made (a launch without start-up), the
/// session goes on as it does without this port.
class SessionProfile : public ISessionProfile {
public:
    void SetCurrentProfileId(const QString& profileId) override {
        if (const auto manager = ProfileManager::Instance()) {
            manager->SetProfileId(profileId);
        }
    }

    Task<bool> FetchBundleCurrentProfile() override {
        const auto manager = ProfileManager::Instance();
        // Without a manager the task is already completed with true, the same answer that
        // GetPreferences gives, so the caller can await either without a check.
        return manager ? manager->FetchBundleCurrentProfile() : Task<bool>::Completed(true);
    }

    Task<bool> GetPreferences() override {
        const auto manager = ProfileManager::Instance();
        return manager ? manager->GetPreferences() : Task<bool>::Completed(true);
    }

    void SetProfileStatusAsActive(const CancellationToken& token) override {
        if (const auto manager = ProfileManager::Instance()) {
            manager->SetProfileStatusAsActive(token);
        }
    }
};

std::optional<AccountSummary> CurrentAccount() {
    const Profile::ProfileModelPtr current = ProfileManager::CurrentProfile();
    // No current profile gives nullopt and not a summary of empty fields, so a caller can tell a
    // missing account from one that has no gems or coins.
    if (!current) {
        return std::nullopt;
    }
    // C++20 requires these fields to stand in the order in which AccountSummary declares them. A
    // field left out takes its default without an error.
    return AccountSummary{.ProfileId = current->Id(),
                          .Email = current->Email(),
                          .Username = current->Username(),
                          .Gems = current->Gems(),
                          .Coins = current->Coins(),
                          .CardCount = current->TotalInstanceCollectibleCount(),
                          .TradeRating = current->TraderRating()};
}

/// A screen's top bar names a profile by its id when it has one, else by its view; a screen that names none
/// shows the user's own, so that the bar comes back to the user after another collector's screen.
void SetProfileHeader(const LayoutTemplateTopSection& topSection) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        return;
    }
    const ProfileViewModelPtr& profile = topSection.GetProfileViewModel();
    // There are three cases. A view model with the id "p7" is set by that id, one with an empty id
    // is handed over whole, and a null one is replaced by the user's own. The pointer is tested
    // first because the id is read through it.
    if (profile && !profile->Id.isEmpty()) {
        manager->SetProfileHeader(profile->Id);
    } else {
        manager->SetProfileHeader(profile ? *profile : Profile::ProfileViewModel::Own());
    }
}

using Profile::ProfileScreens;

LayoutTemplateDataPtr LocalUserProfile() {
    return ProfileScreens::GetLocalUserProfileScreen(Profile::ProfileViewModel::Own());
}

// The caller's flag alone picks the screen; the profile's id is not compared with that of the
// current user.
void OpenProfileScreen(const Profile::ProfileViewModel& profile, bool isOwn) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    isOwn ? ProfileScreens::GetLocalUserProfileScreen(profile)
                                          : ProfileScreens::GetOtherUserProfileScreen(profile));
}

Task<bool> OpenFromLink(LayoutTemplateDataPtr screen, bool clearStack) {
    // The navigation is started but not awaited, so the returned task is already complete and does
    // not tell when the screen has opened.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, std::move(screen),
                                    {.clearStack = clearStack});
    return Task<bool>::Completed(true);
}

/// The trophy case where the edition has curated collections, else the sets screen on its trophies.
LayoutTemplateDataPtr TrophiesFromLink() {
    // The bundle must have curated collections and the feature must not be Off. The second test is
    // for "not Off", so a state other than On and Off would also lead to the trophy case. For a
    // bundle without curated collections the feature state is not even read.
    const bool curated =
        GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) &&
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS,
                                              FeatureState::On) != FeatureState::Off;
    return curated ? ProfileScreens::GetTrophyScreen()
                   : LayoutDefinitions::GetSetsScreen(LayoutDefinitions::SetsScreenType::TROPHIES);
}

const Wiring profile([] {
    NavigationPorts::SetProfileHeader = SetProfileHeader;
    // The adapter is installed once and stays in place while there is no manager, because each of
    // its methods does its own lookup.
    SessionPorts::Profile = std::make_shared<SessionProfile>();
    AccountSummary::Source = CurrentAccount;
    Profile::ProfileHeaderView::OpenProfileScreen = OpenProfileScreen;
    FeatureScreens::LocalUserProfile = LocalUserProfile;
    DeepLinkRoutes::SetAction(DeepLinkConstants::PROFILE, [](QStringList, bool clearStack) {
        const Profile::ProfileModelPtr current = ProfileManager::CurrentProfile();
        return OpenFromLink(
            ProfileScreens::GetLocalUserProfileScreen(current ? Profile::ProfileViewModel(current.get())
                                                              : Profile::ProfileViewModel()),
            clearStack);
    });
    DeepLinkRoutes::SetAction(DeepLinkConstants::TROPHIES, [](QStringList, bool clearStack) {
        // The choice between the two screens is made each time the link is followed, so it goes by
        // the bundle and feature state of that moment.
        return OpenFromLink(TrophiesFromLink(), clearStack);
    });
    PopupPorts::OpenOwnProfile = [] {
        // LocalUserProfile also serves the FeatureScreens hook, so both lead to the same screen
        // and a change to it affects both.
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LocalUserProfile());
    };
});

} // namespace
} // namespace Vexlin
