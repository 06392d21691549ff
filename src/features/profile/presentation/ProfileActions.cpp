/*
 * Carries out the presses on a collector's profile as static methods without state of their own:
 * they navigate, open a trade or a score sheet, or change a follow. Ports and screen hooks are
 * tested before they are called, since they may be unset. Following takes two steps: ToggleFollow
 * sends the request and returns the new state, and only when that holds a value is it meant to go
 * on to ApplyFollow, which updates the local data.
 */
#include "features/profile/presentation/ProfileActions.h"

#include "core/config/FeatureStateSettings.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/collectionscore/business/CollectionScorePercentileManager.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/profile/presentation/modules/UserInfoPanelModule.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Profile {

void ProfileActions::Track(const QString& event, const AnalyticsMetadata& metadata) {
    // An event with metadata goes out as two calls under the same name; one without makes only the
    // second.
    if (!metadata.IsEmpty()) {
        AnalyticsManager::TrackEventMetadata(event, metadata);
    }
    AnalyticsManager::TrackEvent(event);
}

void ProfileActions::OpenCollection(const ProfileViewModel& profile) {
    // The screen gets its own shared copy of the profile, so it does not depend on how long the
    // caller's reference lives.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    ProfileScreens::GetUserCollectionScreen(
                                        Value::Box(Collection::UserCollectionInitializationData(profile.Id)),
                                        std::make_shared<const ProfileViewModel>(profile)));
    if (const auto manager = ProfileManager::Instance()) {
        manager->SetProfileHeader(profile);
    }
}

void ProfileActions::OpenCuratedCollections(const ProfileViewModel& profile) {
    if (ProfilePorts::OpenUserCuratedCollections) {
        ProfilePorts::OpenUserCuratedCollections(profile);
    }
    if (const auto manager = ProfileManager::Instance()) {
        manager->SetProfileHeader(profile);
    }
    Track("opp.curated_collections");
    Track("opp.curated_collections", {{"profile_id", profile.Id}});
}

void ProfileActions::OpenTradeWith(const std::optional<ProfileViewModel>& shown) {
    // The lock is asked first, so its popup can show even when there is no collector.
    if (PopupManager::TradesLockedPopup() || !shown) {
        return;
    }
    const ProfileViewModel& profile = *shown;
    // The trade partner is built from values already shown, without a request. Fields not assigned
    // here keep their defaults, and both scores are narrowed to float.
    auto data = std::make_shared<ProfileData>();
    data->Id = profile.Id;
    data->TraderRating = static_cast<float>(profile.TradeScore);
    UserData user;
    user.AuthType = "Unknown";
    user.Username = profile.Username();
    data->User = user;
    data->CollectionValueTotal = static_cast<float>(profile.CollectionScore);
    data->Status = profile.Status;
    if (ProfilePorts::OpenTradeWith) {
        ProfilePorts::OpenTradeWith(ProfileManager::CreateProfile(data));
    }
    Track("opp.trade");
}

void ProfileActions::OpenOverallXP() {
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS,
                                              FeatureState::On) == FeatureState::On &&
        FeatureScreens::Progression) {
        // The hook can be set and still return no screen; then only the navigation is skipped.
        if (const LayoutTemplateDataPtr screen = FeatureScreens::Progression()) {
            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
        }
    }
    Track("profile.overall_xp");
}

Task<> ProfileActions::ShowCollectionScoreSheet(double score, int cards) {
    const auto percentiles = CollectionScore::CollectionScorePercentileManager::Instance();
    if (!percentiles) {
        co_return;
    }
    const auto [ok, data] = co_await percentiles->FetchCollectionScorePercentiles(false);
    // This exit and the one above leave before Track, so a press that gets no percentiles is not
    // counted.
    if (!ok || !data) {
        co_return;
    }
    if (const auto sheets = BottomSheetFactory::Instance()) {
        sheets->ShowCollectionScoreBottomSheet(
            score, cards, UserInfoPanelModule::CollectionScoreText(score, data->GetPercentile(score)));
    }
    Track("profile.collection_score");
}

Task<std::optional<bool>> ProfileActions::ToggleFollow(QString profileId, bool following) {
    // Guests stop here, before anything is tracked or sent. An empty result tells the caller to
    // leave its state alone.
    if (Login::LoginNavigationHandler::ShowGuestPopup("profile_following_toggle_clicked")) {
        co_return std::nullopt;
    }
    // `following` is the state before the press: false asks for a follow, and success returns
    // true.
    const bool follow = !following;
    const QString event = follow ? "other_profile.follow_new_person" : "other_profile.unfollow";
    // Tracked ahead of the request, so it counts the press and not the outcome.
    Track(event, {{"profile_id", profileId}});
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    // The named guard lives across the await, until the coroutine returns.
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool sent = (co_await manager->Social().Follow(profileId, follow)).Success;
    // Failure gives none rather than false, because false means that an unfollow went through.
    co_return sent ? std::optional<bool>(follow) : std::nullopt;
}

void ProfileActions::ApplyFollow(ProfileViewModel& profile, bool follow) {
    profile.Following = follow;
    // May be null; the shown profile and the popup are then still updated, and only the own lists
    // are skipped.
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    if (follow) {
        if (current) {
            current->Follow(profile.Id);
            // Following also lifts an ignore, here in the own list and below in the shown profile.
            // Unfollowing leaves the ignore state as it is.
            current->RemoveIgnoredUser(profile.Id);
        }
        profile.Ignored = false;
        PopupManager::Instance()->DisplayFollowSuccessPopup(profile.Username());
    } else {
        if (current) {
            current->Unfollow(profile.Id);
        }
        PopupManager::Instance()->DisplayUnfollowSuccessPopup(profile.Username());
    }
}

} // namespace Vexlin::Profile
