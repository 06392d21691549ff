/*
 * Feeds one ProfileHeaderView from app-wide events and turns its clicks into navigation and
 * popups. Awake finds the view and makes the subscriptions that last for the component's life,
 * while the profile listeners live only between OnEnable and OnDisable. Profile data reaches the
 * view through SetProfile, either from an event's own model or from ShowOwnProfile. Unread counts
 * arrive separately: a routine started in Awake waits for their source, stores each count, and the
 * badge changes only once the counts it needs are known.
 */
#include "features/profile/presentation/ProfileHeaderController.h"

#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/tasks/Tasks.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/detail/AvatarDetailPopup.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/badges/ActivityCountSource.h"

namespace Vexlin::Profile {
namespace {

bool IsShareOn() {
    return FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SHARE, FeatureState::On) ==
           FeatureState::On;
}

} // namespace

void ProfileHeaderController::Awake() {
    // An authored view wins; otherwise the one on the same object is taken. The subscriptions
    // below use it at once, so this has to come first.
    if (!view) {
        view = GetComponent<ProfileHeaderView>();
    }
    NavigationManager::DisplayModeChanged.Add(this, [this](DisplayMode mode) { view->SetDisplayMode(mode); });
    LayoutContainer::TabSelectedEvent.Add(this, [this](const UrlBuilderPtr& url) { HandleTabSelected(url); });
    view->OnMailButtonClicked.Add(this, &ProfileHeaderController::HandleMailButtonClicked);
    view->OnAvatarClicked.Add(
        this, [this](const QString& id, const Customization::AvatarDefinitionPtr& definition) {
            HandleAvatarClicked(id, definition);
        });
    // Kept in a member because the routine can outlast Awake by any length of time, and OnDestroy
    // needs a handle to stop it.
    unreadCounts = FollowUnreadCounts();
}

void ProfileHeaderController::OnDestroy() {
    // It may still be waiting for the counts' keeper.
    unreadCounts.Stop();
}

Routine ProfileHeaderController::FollowUnreadCounts() {
    // The counts' keeper starts with the session, after the top section.
    co_await WaitUntil([] { return ActivityCountSource::Instance() != nullptr; });
    ActivityCountSource* source = ActivityCountSource::Instance();
    // Subscribed before the first counts are asked for, so a change that comes while one of the
    // requests below is awaited still reaches the handler.
    source->ActivityCountChanged.Add(this, &ProfileHeaderController::HandleActivityCountChanged);
    for (const ActivityType type : {ActivityType::Mail, ActivityType::Threads, ActivityType::Articles}) {
        // The cached count, or the count asked for when none is known yet.
        HandleActivityCountChanged(type, co_await source->GetRoosterCount(type, false, CancellationToken()));
    }
}

void ProfileHeaderController::HandleActivityCountChanged(ActivityType type, std::optional<int> count) {
    // A missing count means there is no answer, not zero, so the last stored number stays as it
    // is.
    if (!count || !IsActiveInTree()) {
        return;
    }
    // Picks the member that belongs to the type. A type other than these three gives null and is
    // ignored, so it can't disturb the sum.
    std::optional<int>* stored = type == ActivityType::Mail       ? &mailCount
                                 : type == ActivityType::Threads  ? &threadsCount
                                 : type == ActivityType::Articles ? &articlesCount
                                                                  : nullptr;
    if (!stored) {
        return;
    }
    *stored = count;
    ShowUnreadCount();
}

void ProfileHeaderController::ShowUnreadCount() {
    // Until every count the badge adds up is known, it keeps the number it shows.
    if (!mailCount || !threadsCount) {
        return;
    }
    // With 2 mails, 3 threads and 4 articles, a bundle that has articles in its mail shows 9 and
    // the others show 5. In the first case an unknown article count leaves the badge alone instead
    // of showing a partial 5.
    if (GameConfig::HasArticlesInMailFor(GameConfig::Bundle())) {
        if (articlesCount) {
            view->SetRooster(*mailCount + *threadsCount + *articlesCount);
        }
        return;
    }
    view->SetRooster(*mailCount + *threadsCount);
}

void ProfileHeaderController::HandleAvatarClicked(const QString& profileId,
                                                  const Customization::AvatarDefinitionPtr& definition) {
    // Where the sheet is available it takes over the whole tap: neither the tracking, the guest
    // popup nor the avatar's popup below is reached.
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle()) && BottomSheetFactory::Instance()) {
        BottomSheetFactory::Instance()->ShowMoreOptionsBottomSheetAsync();
        return;
    }
    if (profileId == ProfileManager::Instance()->ProfileId()) {
        AnalyticsManager::TrackEvent("profile.avatar.clicked");
    } else {
        AnalyticsManager::TrackEventMetadata(
            "opp.avatar.clicked", {{"other_user_profile_id", profileId}, {"avatar_id", definition->Id()}});
        AnalyticsManager::TrackEvent("opp.avatar.clicked");
    }
    // True ends the tap here. The tracking above has already run by then, so taps that end in the
    // guest popup are counted too.
    if (Login::LoginNavigationHandler::ShowGuestPopup("profile_registration_button_clicked")) {
        return;
    }
    const bool own = profileId == ProfileManager::Instance()->ProfileId();
    Customization::AvatarDetailInitializationData detail;
    detail.ViewedDefinition = definition;
    detail.FromList = false;
    detail.OwnerId = profileId;
    // Customizing and selecting are offered only on the user's own avatar. On another collector's
    // the popup can still share, if that feature is on.
    detail.CustomizationMode = own;
    detail.EnableSharing = IsShareOn();
    detail.EnableSelection = own;
    Customization::AvatarDetailPopup::InstantiateAvatarDetailPopup(detail, false);
}

void ProfileHeaderController::HandleTabSelected(const UrlBuilderPtr& url) {
    // A null URL is read as an empty address, so the checks below need no null case of their own.
    const QString address = url ? url->Url() : QString();
    view->SetHeaderInteractibility(!address.contains(Navigator::ProfileDetail));
    // Remembered for HandleMailButtonClicked, which doesn't navigate while the mail screen is
    // already open.
    isMailScene = Navigator::isMailScene(address);
    view->HandleMailInteractibility(isMailScene);
}

void ProfileHeaderController::HandleMailButtonClicked() {
    if (!isMailScene && NavigationManager::Instance()) {
        NavigationManager::Instance()->NavigateToMail(LayoutDefinitions::MailTabs::Default, false);
    }
}

void ProfileHeaderController::OnEnable() {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &ProfileHeaderController::HandleHeaderUpdated);
    bus.AddListener(this, &ProfileHeaderController::HandleCustomizationUpdated);
    bus.AddListener(this, &ProfileHeaderController::HandleProfileUpdatedEvent);
    // Profile events are not heard while the component is disabled, so the header catches up here,
    // without animation.
    ShowOwnProfile(false);
    view->SetMailButtonVisibility(FeatureStateSettings::GetFeatureState("Inbox") != FeatureState::Off);
}

void ProfileHeaderController::OnDisable() {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.RemoveListener(this, &ProfileHeaderController::HandleHeaderUpdated);
    bus.RemoveListener(this, &ProfileHeaderController::HandleCustomizationUpdated);
    bus.RemoveListener(this, &ProfileHeaderController::HandleProfileUpdatedEvent);
}

void ProfileHeaderController::ShowOwnProfile(bool animate) {
    const ProfileViewModel own = ProfileViewModel::Own();
    // An empty id means there is no own profile yet. The view gets no data then and shows its
    // empty state.
    view->SetProfile(own.Id.isEmpty() ? std::nullopt : std::optional(own), animate);
}

void ProfileHeaderController::HandleHeaderUpdated(const ProfileHeaderUpdatedEvent& event) {
    view->SetProfile(event.model.profileViewModel, event.shouldAnimate);
}

void ProfileHeaderController::HandleProfileUpdatedEvent(const ProfileDataUpdatedEvent&) {
    ShowOwnProfile(true);
}

void ProfileHeaderController::HandleCustomizationUpdated(
    const Customization::ProfileCustomizationUpdatedEvent&) {
    // ShowOwnProfile replaces whatever is shown, so without this check a customization event would
    // push another user's profile out of the header.
    if (view->IsOwnProfile()) {
        ShowOwnProfile(true);
    }
}

} // namespace Vexlin::Profile
