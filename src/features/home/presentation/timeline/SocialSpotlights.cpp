/*
 * Drives two spotlight sections, recently collected cards and the collector timeline, each with a
 * controller that fetches and an item that shows one record. Awake sets up the view and, when the
 * feature is On, starts a fetch and subscribes to events that make the data stale. Such an event
 * refetches at once if the section is visible; otherwise it raises a flag that is acted on when
 * the section is shown again. A fetch cancels the one before it, clears the flag, and checks its
 * own token after the wait before it hands records to the view.
 */
#include "features/home/presentation/timeline/SocialSpotlights.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Canvas.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/feed/presentation/FeedPorts.h"
#include "features/home/business/HomeEvents.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::Home {
namespace {

// Puts a screen into the main middle layout. A caller that gives no options gets the defaults of
// NavigateOptions.
void Open(const LayoutTemplateDataPtr& screen, NavigateOptions options = {}) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, std::move(options));
}

} // namespace

// A recently collected card.

void RecentlyCollectedSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    // A cell can be given a new record while it still holds a card, so the old one goes first;
    // otherwise it would stay under the parent beside the new one.
    Clear();
    const auto record = InitAs<RecentlyCollectedSpotlightData>(data);
    const auto factory = Collectibles::CollectibleFactory::Instance();
    if (record && record->CollectibleModel && factory && parent) {
        collectible = factory->Create(record->CollectibleModel,
                                      Collectibles::CollectibleCreationData::DefaultTypeLayer(),
                                      Ref<QObject>(parent.Get()));
    }
    if (collectible && record) {
        // The tap handler captures its own copy of the callback, so it does not need the record
        // later. It drops the tapped controller it is passed, because OnCollectible takes no
        // argument.
        const OwnedCallback<> onCollectible = record->OnCollectible;
        collectible->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
            this, [onCollectible](const Ref<DisplayableItems::DisplayableItemController>&) {
                if (onCollectible) {
                    onCollectible();
                }
            });
    }
}

// Gives the card back to the factory that made it. The tap handler is removed before the card is
// destroyed, and the reference is dropped even when there is no factory. A second call finds no
// collectible and does nothing, so Init and OnDestroy can both call it freely.
void RecentlyCollectedSpotlightItem::Clear() {
    const auto factory = Collectibles::CollectibleFactory::Instance();
    if (collectible && factory) {
        collectible->OnTap = {};
        factory->Destroy(collectible);
    }
    collectible = nullptr;
}

void RecentlyCollectedSpotlightItem::OnDestroy() {
    Clear();
    FeatureSpotlightItem::OnDestroy();
}

// Recently collected.

QList<Collectibles::CollectibleModelPtr>& RecentlyCollectedSpotlightController::Collectibles() {
    // One list shared by all controllers of this type: the fetch that finishes last sets it.
    // ourCollectibles is the controller's own copy, which another controller's fetch does not
    // change.
    static QList<Collectibles::CollectibleModelPtr> collectibles;
    return collectibles;
}

// The same controller serves the profile and home, and each place has its own feature key, so one
// can be off while the other is on.
FeatureState RecentlyCollectedSpotlightController::GetFeatureState() const {
    const bool profile = FeatureStateScene(myFeatureStateScene) == FeatureStateScene::Profile;
    return FeatureStateSettings::GetFeatureState(
        profile ? FeatureStateSettings::FEATURE_KEY_RECENTLY_COLLECTED_PROFILE
                : FeatureStateSettings::FEATURE_KEY_HM_RECENTLY_COLLECTED,
        "Collection");
}

void RecentlyCollectedSpotlightController::Awake() {
    featureState = GetFeatureState();
    view->Init(I2Loc::Get("Home/RECENTLY_COLLECTED_CARDS"), VisibleItemCount,
               OwnedCallback<>(this, &RecentlyCollectedSpotlightController::OnViewAll), featureState,
               OwnedCallback<>(this, &RecentlyCollectedSpotlightController::OnTextClicked));
    // Any state but On, TempOff included, hides the whole view, and the controller neither fetches
    // nor listens.
    if (featureState != FeatureState::On) {
        view->ToggleScrollViewContent(false);
        view->Object()->SetActive(false);
    } else {
        view->ToggleScrollViewContent(true);
        FetchRecentlyCollectedCards();
        GlobalEventDispatcher::Dispatcher().AddListener(
            this, &RecentlyCollectedSpotlightController::OnRedemptionAcquired);
    }
    FeatureStateSettings::SetStateForSection(view.GetRef(), featureState);
}

// Catches up on cards acquired while the view was inactive. The state needs no check here, since
// OnRedemptionAcquired raises the flag only when the feature is On.
void RecentlyCollectedSpotlightController::OnEnable() {
    if (collectiblesAcquiredSinceRefresh) {
        FetchRecentlyCollectedCards();
    }
}

void RecentlyCollectedSpotlightController::OnDestroy() {
    cancellationTokenSource.Cancel();
}

void RecentlyCollectedSpotlightController::OnRedemptionAcquired(
    const Collectibles::RedemptionAcquiredEvent& event) {
    // Once the flag is up a refetch is already due, and it will bring in later cards too, so
    // further events add nothing.
    if (featureState != FeatureState::On || collectiblesAcquiredSinceRefresh ||
        event.Collectibles.isEmpty()) {
        return;
    }
    if (view->Object()->IsActive()) {
        FetchRecentlyCollectedCards();
    } else {
        collectiblesAcquiredSinceRefresh = true;
    }
}

void RecentlyCollectedSpotlightController::FetchRecentlyCollectedCards() {
    Fetch();
}

Task<> RecentlyCollectedSpotlightController::Fetch() {
    cancellationTokenSource.Cancel();
    // Cleared before the wait, not after it: a redemption that arrives during the fetch while the
    // view is inactive raises the flag again, and clearing it afterwards would lose that card.
    collectiblesAcquiredSinceRefresh = false;
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    view->ShowLoadingScreen();
    const int count = ConfigManager::Get<int>(ConfigSection::UI, "RecentlyCollectedCount", 5);
    const auto page =
        co_await Collectibles::CollectibleManager::Instance()->GetRecentlyCollectedAsync(token, count);
    // The run that cancelled this one has put up the overlay for itself, so this one leaves
    // without hiding it. After OnDestroy the same check keeps the view untouched.
    if (token.IsCancelled()) {
        co_return;
    }
    // Hidden before the result is looked at, so that a failed fetch does not leave the overlay up.
    view->HideLoadingScreen();
    // A failed fetch keeps the cards shown before and tells no one.
    if (!page || page->Failed) {
        co_return;
    }
    ourCollectibles = page->Cards;
    Collectibles() = ourCollectibles;
    QList<SpotlightDataPtr> records;
    for (int i = 0; i < Collectibles().size(); ++i) {
        auto record = std::make_shared<RecentlyCollectedSpotlightData>();
        record->CollectibleModel = Collectibles().at(i);
        // The index is captured by value and is a position in ourCollectibles. List and records
        // are replaced in the same stretch without a wait between them, so the two stay in step.
        record->OnCollectible = OwnedCallback<>(this, [this, i] { OnCollectible(i); });
        records.append(record);
    }
    view->SetData(records);
    // Goes out after a refetch as well as the first fetch, and also when the list is empty, so
    // listeners must accept it more than once.
    GlobalEventDispatcher::Dispatcher().Dispatch(HomeScreenLoadedEvent());
}

NavigateOptions RecentlyCollectedSpotlightController::Options() const {
    NavigateOptions options;
    // From the profile the stack is kept, so the profile stays beneath the opened screen;
    // elsewhere it is cleared.
    options.clearStack = FeatureStateScene(myFeatureStateScene) != FeatureStateScene::Profile;
    return options;
}

void RecentlyCollectedSpotlightController::OnCollectible(int i) {
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(
        CollectibleDetail::CollectibleDetailModeData::Default);
    // The detail screen gets the whole list and a place to start: a tap on the third of five cards
    // passes all five with startIndex 2.
    data->CollectibleList = ourCollectibles;
    data->startIndex = i;
    Open(LayoutDefinitions::GetLocalUserCollectibleDetailScreen(Value(data)), Options());
    const QList<Collectibles::CollectibleModelPtr>& all = Collectibles();
    const QString event = "homescreen.recently_collected.clicked_card";
    // The id is sent only if the index lies within the shared list and the entry is not null;
    // otherwise card_id is an empty Value.
    AnalyticsManager::TrackEventMetadata(
        event, {{"card_id", i >= 0 && i < all.size() && all[i] ? Value(all[i]->Id()) : Value()}});
    AnalyticsManager::TrackEvent(event);
}

void RecentlyCollectedSpotlightController::OnViewAll() {
    const auto profiles = Profile::ProfileManager::Instance();
    Open(LayoutDefinitions::GetLocalUserCollectionScreen(Value::Box(
             Collection::UserCollectionInitializationData(profiles ? profiles->ProfileId() : QString()))),
         Options());
    AnalyticsManager::TrackEvent("homescreen.recently_collected.clicked_view_collection");
}

void RecentlyCollectedSpotlightController::OnTextClicked() {
    // Clears the stack even from the profile, as it does not go through Options().
    Open(LayoutDefinitions::GetStoreScreen(), {.clearStack = true});
}

// A timeline post's author.

void CollectorTimelineSpotlightItem::Awake() {
    // Bound once, for the life of the item. OnViewClicked reads info at the time of the click, so
    // a later Init changes the target without binding again.
    viewDetailsButton->Clicked.Add(this, &CollectorTimelineSpotlightItem::OnViewClicked);
}

void CollectorTimelineSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    info = InitAs<CollectorTimelineSpotlightData>(data);
    if (info && info->PostInfo) {
        // The view model is created for the first post and reused for later ones, with the fields
        // below overwritten each time.
        if (!profileViewModel) {
            profileViewModel = Profile::ProfileViewModel::Own();
        }
        const Feed::TimelinePostPtr& post = info->PostInfo;
        profileViewModel->Id = post->ProfileId();
        profileViewModel->SetUsername(post->UserName());
        profileViewModel->AvatarId = post->AvatarId();
        profileViewModel->TradeScore = post->TradeScore();
        profileViewModel->CollectionScore = post->CollectionScore();
        profileHeaderView->SetProfile(profileViewModel, false);
    } else {
        // Without a post the header is told so, rather than left with the author of an earlier
        // record.
        profileHeaderView->SetProfile(std::nullopt, false);
    }
}

void CollectorTimelineSpotlightItem::OnViewClicked() {
    if (info && info->OnView) {
        info->OnView();
    }
}

// The timeline.

void CollectorTimelineSpotlightController::Awake() {
    if (!canvas) {
        canvas = Ref<Canvas>(Canvas::Around(Object()->Item()));
    }
    const bool joint = FeatureStateSettings::GetFeatureState(
                           FeatureStateSettings::FEATURE_KEY_HM_COLLECTOR_TIMELINE,
                           FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) == FeatureState::On;
    // The && binds before the ?:, so On needs both the bundle's support and the joint state. Any
    // other joint state, TempOff included, becomes Off here.
    featureState = GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) && joint ? FeatureState::On
                                                                                      : FeatureState::Off;
    view->Init(I2Loc::Get("CollectorTimeline/TIMELINE"), VisibleItemCount,
               OwnedCallback<>(this, &CollectorTimelineSpotlightController::OnViewAll), featureState,
               OwnedCallback<>(this, &CollectorTimelineSpotlightController::HandleFollowUsersClicked));
    if (featureState == FeatureState::On) {
        FetchTimelinePostsAsync();
        GlobalEventDispatcher::Dispatcher().AddListener<Profile::FollowEvent>(
            this, [this] { OnFriendListChanged(); });
        GlobalEventDispatcher::Dispatcher().AddListener<Profile::IgnoreEvent>(
            this, [this] { OnFriendListChanged(); });
        if (const auto service = Feed::CollectorTimelineService::Instance()) {
            // Who was muted or unmuted does not matter, because a refetch replaces the whole list.
            service->UsersMuted.Add(this, [this](const QStringList&, bool) { OnFriendListChanged(); });
        }
    }
    FeatureStateSettings::SetStateForSection(view.GetRef(), featureState);
}

void CollectorTimelineSpotlightController::OnEnable() {
    OnBecomeVisible();
}

void CollectorTimelineSpotlightController::OnBecomeVisible() {
    if (requiresRefresh) {
        FetchTimelinePostsAsync();
    }
}

void CollectorTimelineSpotlightController::OnDestroy() {
    cancellationTokenSource.Cancel();
}

// An active object is not enough: its canvas can be disabled while the object stays active.
// Without a canvas the section counts as not visible.
bool CollectorTimelineSpotlightController::IsVisible() const {
    return view->Object()->IsActive() && canvas && canvas->CanvasEnabled();
}

// Watches for the canvas going from disabled to enabled, which can happen while the object stays
// active. If a follow event raised requiresRefresh in between, the first call that finds the
// canvas enabled fetches; later calls see canvasVisible already true and do nothing.
void CollectorTimelineSpotlightController::LateUpdate() {
    const bool enabled = canvas && canvas->CanvasEnabled();
    if (!canvasVisible && enabled) {
        canvasVisible = true;
        if (requiresRefresh) {
            FetchTimelinePostsAsync();
        }
    } else if (canvasVisible && !enabled) {
        canvasVisible = false;
    }
}

void CollectorTimelineSpotlightController::OnFriendListChanged() {
    // Several changes while out of sight lead to one fetch: the first raises the flag and the rest
    // return here.
    if (featureState != FeatureState::On || requiresRefresh) {
        return;
    }
    if (IsVisible()) {
        FetchTimelinePostsAsync();
    } else {
        requiresRefresh = true;
    }
}

Task<> CollectorTimelineSpotlightController::FetchTimelinePostsAsync() {
    cancellationTokenSource.Cancel();
    // Lowered before the wait, so that a change during the fetch can raise it again if the section
    // is out of sight by then.
    requiresRefresh = false;
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    view->ShowLoadingScreen();
    const auto answer = co_await Feed::CollectorTimelineService::Instance()->GetPostsInfo(
        1, MaxItemCount, QString(), QString(), {}, ValueMap(), token);
    if (token.IsCancelled()) {
        co_return;
    }
    QList<SpotlightDataPtr> records;
    // Both the answer and its list of posts may be missing. The records then stay empty and still
    // go to the view, so earlier posts are not kept.
    if (answer.Value && answer.Value->first) {
        for (const Feed::TimelinePostPtr& post : *answer.Value->first) {
            // The button on a post opens the whole timeline, not that post.
            records.append(std::make_shared<CollectorTimelineSpotlightData>(
                post, OwnedCallback<>(this, [this] { OnViewAll(); })));
        }
    }
    view->SetData(records, 0);
    view->HideLoadingScreen();
}

void CollectorTimelineSpotlightController::OnViewAll() {
    if (!GameConfig::HasCollectorTimelineFor(GameConfig::Bundle())) {
        EngineLog::Error(Format("Collector Timeline is not available for '{0}' configuration",
                                EnumName(GameConfig::Bundle())));
        return;
    }
    // The order matters, as ShowGuestPopup is also an action: with the feature not On, the ||
    // stops before it and no popup appears. A true result from it ends the call, so the event
    // below is tracked only when the screen has been requested.
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) !=
            FeatureState::On ||
        Login::LoginNavigationHandler::ShowGuestPopup("homescreen.collector_timeline.view_all")) {
        return;
    }
    Open(LayoutDefinitions::GetCollectorTimelinePostsScreen({}, {}));
    AnalyticsManager::TrackEvent("homescreen.collector_timeline.view_all");
}

void CollectorTimelineSpotlightController::HandleFollowUsersClicked() {
    if (Login::LoginNavigationHandler::ShowGuestPopup("add_following_button_clicked")) {
        return;
    }
    AnalyticsManager::TrackEvent("collector_timeline.timeline_feed_follow_users.clicked");
    // OpenUserList is a hook that may be unset; the click is tracked either way.
    if (Feed::FeedPorts::OpenUserList) {
        Feed::FeedPorts::OpenUserList(Feed::FeedUserList::FindNewUsers, std::nullopt, std::nullopt, false);
    }
}

} // namespace Vexlin::Home
