/*
 * Runs the timeline of collectors' posts in two modes, public and personal, which share one posts
 * view and one pages controller. Awake creates the pages controller and connects the view's
 * events, so it must run before Initialize, which picks the mode and starts the first load.
 * UpdateDataAsync asks the pages controller for a range, the pages controller calls back
 * UpdatePageDataAsync for each page it needs, and UpdateView then draws the result. The mode,
 * search text and sorts are read when a page is requested, so a handler has to set them before it
 * starts a reload. Likes, deletes, flags and mutes go to the timeline service and are followed by
 * a redraw or a reload.
 */
#include "features/feed/presentation/timeline/CollectorTimelinePostsController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/prefs/AppSettings.h"
#include "engine/events/EngineLog.h"
#include "engine/records/Json.h"
#include "engine/text/Format.h"
#include "features/feed/presentation/FeedPorts.h"
#include "features/feed/presentation/timeline/CollectorTimelineMenu.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/trade/presentation/TradeScreens.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/scrolltools/ScrollJumpButton.h"
#include "ui/widgets/tabs/TabBar.h"

namespace Vexlin::Feed {
namespace {

constexpr auto ClassName = "CollectorTimelinePostsController";

/// The sort choice of each mode, kept for the rest of the run once read.
std::map<CollectorTimelinePostsController::Mode, SortFilter::SimpleSortFilterDataPreference<int>>& SortMap() {
    // Function-local static: the map is built on first use and shared by every controller in the
    // process, so a choice made in one is seen by the next until ResetSortChoices clears it.
    static std::map<CollectorTimelinePostsController::Mode, SortFilter::SimpleSortFilterDataPreference<int>>
        map;
    return map;
}

// Tells whether the sort filter version has been written since the start or the last reset. It
// returns a reference because SaveSortFilterDataForMode sets the flag and ResetSortChoices clears
// it.
bool& VersionSaved() {
    static bool saved = false;
    return saved;
}

// Each mode stores its choice in its own record, so changing the sort of one list leaves the other
// alone. The reference lets the caller read, write or clear the stored record itself.
PlayerPrefRecord<QString>& RecordFor(CollectorTimelinePostsController::Mode mode) {
    return mode == CollectorTimelinePostsController::Mode::PERSONAL
               ? AppSettings::PersonalCollectorTimelineSortFilter
               : AppSettings::PublicAllCollectorTimelineSortFilter;
}

// Empty while there is no profile manager. Code that compares ids has to allow for that, as
// Initialize does.
QString OwnId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

void Navigate(const LayoutTemplateDataPtr& screen, NavigateOptions options = {}) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, std::move(options));
}

} // namespace

// Forgets only what is held in memory. The stored records stay, so the next load of a mode reads
// its record again, and the next choice written also writes the version again.
void CollectorTimelinePostsController::ResetSortChoices() {
    SortMap().clear();
    VersionSaved() = false;
}

// Turns a sort key into the field and direction sent with a page request; true means ascending.
// The keys must stay in step with the label order in ApplySortFilterData: key 1 is labelled
// Common/CREATED_DATE_DESCENDING there and gives created_at with false here. An unknown key gives
// no sort at all.
CollectorTimelineService::Sorts CollectorTimelinePostsController::SortsFor(int sortKey) {
    switch (sortKey) {
    case 0:
        return {StringMap<bool>{{"created_at", true}}};
    case 1:
        return {StringMap<bool>{{"created_at", false}}};
    case 2:
        return {StringMap<bool>{{"num_likers", false}}};
    default:
        return {};
    }
}

void CollectorTimelinePostsController::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
    postsView->PostSelected.Add(this, &CollectorTimelinePostsController::OnSeeDetailsSelected);
    postsView->OpenPostMenuSelected.Add(this, &CollectorTimelinePostsController::OnOpenPostMenuSelected);
    // The trade and like handlers are coroutines that return a Task, so lambdas wrap them to give
    // the events handlers without a result.
    postsView->PostTradeSelected.Add(this,
                                     [this](const TimelinePostPtr& post) { OnPostTradeSelectedAsync(post); });
    postsView->AddPostClicked.Add(this, &CollectorTimelinePostsController::OnAddPostClicked);
    postsView->LikePostClicked.Add(this, [this](int index, const TimelinePostPtr& post, bool liked) {
        OnLikePostClicked(index, post, liked);
    });
    postsView->PostLikeCounterClicked.Add(
        this, [this](int index, const TimelinePostPtr& post) { OnPostLikeCounterClicked(index, post); });
    postsView->Expanding.Add(this, &CollectorTimelinePostsController::OnExpanding);
    postsView->FollowUsersClicked.Add(this, &CollectorTimelinePostsController::OnFollowUsersClicked);
    postsView->SortFilterEvent.Add(this, &CollectorTimelinePostsController::OnSortFilterEvent);
    postsView->SearchEvent.Add(this, &CollectorTimelinePostsController::OnSearchEvent);
    // The button is offered only when the port that opens user lists is set, because
    // OnFollowUsersClicked has nothing to open without it.
    postsView->SetFollowUsersVisible(bool(FeedPorts::OpenUserList));
    if (scrollJumpButton) {
        scrollJumpButton->JumpClicked.Add(this, &CollectorTimelinePostsController::ScrollToTop);
    }
    if (tabBar) {
        tabBar->tabClicked.Add(this, &CollectorTimelinePostsController::OnTabClicked);
    }
    refreshPanel->OnRefresh.Add(this, &CollectorTimelinePostsController::RefreshAndScrollToTop);
    pagesController = std::make_unique<PagesController>();
    // The pages controller gets its page size, the function that fetches one page, and the view it
    // works with. PageCount is also passed to the service in UpdatePageDataAsync, and the two must
    // agree for page numbers to match list positions.
    pagesController->Initialize(
        PageCount,
        {this,
         [this](std::shared_ptr<IPagedRequest> request) { return UpdatePageDataAsync(std::move(request)); }},
        postsView.Get());
    // Adds one sprite per mode, a blank one when no icon is authored, so that positions in
    // modeSprites stay aligned with the tabs. The order here must follow the numeric values of
    // Mode, because SetMode passes int(mode) as the tab and OnTabClicked turns the tab index back
    // into a Mode.
    for (const Mode each : {Mode::PUBLIC, Mode::PERSONAL}) {
        Sprite icon;
        for (const Ref<TimelineViewModeInfo>& info : viewModeInfoMap) {
            if (info && Mode(info->mode) == each) {
                icon = info->icon.isEmpty() ? Sprite() : Sprite::Load(info->icon);
                // The first entry for a mode wins, the same rule SetMode uses to pick its entry.
                break;
            }
        }
        modeSprites.append(icon);
    }
    // Following, ignoring and muting can all change which posts the public list would hold, so all
    // three lead to the same check.
    GlobalEventDispatcher::Dispatcher().AddListener<Profile::FollowEvent>(this, [this] { OnSocialChange(); });
    GlobalEventDispatcher::Dispatcher().AddListener<Profile::IgnoreEvent>(this, [this] { OnSocialChange(); });
    if (const auto service = CollectorTimelineService::Instance()) {
        service->UsersMuted.Add(this, [this](const QStringList&, bool) { OnSocialChange(); });
    }
    UpdateFilterView();
}

void CollectorTimelinePostsController::OnDestroy() {
    // Empties the card cache under the tag that UpdateView hands to the posts view. The manager or
    // the cache may be missing by now, so both are checked.
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        if (auto* cache = cards->GetCache(CacheTag)) {
            cache->Clear();
        }
    }
    ScreenControllerBase::OnDestroy();
}

// Opening and modes.

void CollectorTimelinePostsController::Initialize(const Value& initializerData) {
    const QString own = OwnId();
    // Personal mode needs the initializer to be text equal to the user's own id. The check for an
    // empty own id matters: without it, an empty text would match a missing profile and open the
    // personal list. Anything else opens the public one.
    SetMode(initializerData.IsText() && !own.isEmpty() && initializerData.To<QString>() == own
                ? Mode::PERSONAL
                : Mode::PUBLIC);
    // On a repeated opening the pages may belong to the other mode, so they are dropped before the
    // reload. On the first opening a load starts here only if updateOnCanvasBecomeVisible is off.
    if (initialized) {
        pagesController->Clear();
        RefreshAndScrollToTop();
    } else if (!updateOnCanvasBecomeVisible) {
        ShowDataLoading();
        StartUpdateData();
    }
    initialized = true;
    Track("collector_timeline.posts_shown", {{"posts_mode", PostsMode()}});
}

void CollectorTimelinePostsController::TransitionOut() {
    // Hides the tabs while the screen is left; OnCanvasVisible shows them again.
    tabBar.SetActive(false);
}

// Switches the mode, tabs, authored objects and sort, but loads nothing: a caller that wants the
// new mode's posts clears the pages and refreshes afterwards. The mode is assigned first because
// the filter name set at the end of this method is chosen from it.
void CollectorTimelinePostsController::SetMode(Mode newMode) {
    mode = newMode;
    if (tabBar) {
        tabBar->Init(int(mode), {FeatureState::On, FeatureState::On}, {QString(), QString()}, modeSprites, {},
                     true);
    }
    Ref<TimelineViewModeInfo> chosen;
    for (const Ref<TimelineViewModeInfo>& info : viewModeInfoMap) {
        if (info && !chosen && Mode(info->mode) == mode) {
            chosen = info;
        }
    }
    for (const Ref<TimelineViewModeInfo>& info : viewModeInfoMap) {
        if (info) {
            SetAllActive(info->objectsToShow.Items(), info == chosen);
        }
    }
    // Shows the chosen objects a second time because an object may be listed by several entries.
    // If one is listed for both modes and the chosen entry comes first, the loop shows it and then
    // hides it again at the second entry; this step brings it back.
    if (chosen) {
        SetAllActive(chosen->objectsToShow.Items(), true);
    }
    ApplySortFilterData(LoadSortFilterDataForMode(mode));
}

void CollectorTimelinePostsController::OnTabClicked(int tabIndex) {
    // The old pages hold posts of the mode being left, so they are cleared between the switch and
    // the reload.
    SetMode(Mode(tabIndex));
    pagesController->Clear();
    RefreshAndScrollToTop();
}

CollectorTimelineViewMode CollectorTimelinePostsController::ViewMode() const {
    // The list numbers its modes the other way round: they match by name.
    return mode == Mode::PERSONAL ? CollectorTimelineViewMode::PERSONAL : CollectorTimelineViewMode::PUBLIC;
}

QString CollectorTimelinePostsController::PostsMode() const {
    return mode == Mode::PERSONAL ? "personal_posts" : "public_posts";
}

// Paging.

Task<std::optional<QList<TimelinePostPtr>>>
CollectorTimelinePostsController::UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request) {
    // Without a request, this fetches page 1 with a token that nobody cancels.
    const CancellationToken token = request ? request->GetCancellationToken() : CancellationToken();
    // The author id decides whose posts come back: the user's own id in personal mode, an empty
    // one in public mode.
    const auto answer = co_await CollectorTimelineService::Instance()->GetPostsInfo(
        request ? request->GetPage() : 1, PageCount, mode == Mode::PERSONAL ? OwnId() : QString(), search,
        sorts, ValueMap(), token);
    // A failed request returns nullopt, which is different from the empty list returned when the
    // answer merely lacks its posts.
    if (!CheckResult(answer.Code, ClassName, "update timeline posts", answer.Error)) {
        co_return std::nullopt;
    }
    // A cancelled request must not set the total, or a late answer for an old search or mode could
    // overwrite the count of the current one.
    if (!token.IsCancelled() && answer.Value) {
        pagesController->SetTotalCount(answer.Value->second);
    }
    // A page without its list counts as an empty one.
    co_return answer.Value ? answer.Value->first.value_or(QList<TimelinePostPtr>())
                           : QList<TimelinePostPtr>();
}

Task<bool> CollectorTimelinePostsController::UpdateDataAsync(CancellationToken token) {
    // Cleared before the fetch rather than after it, so a social change that arrives during the
    // wait can ask for another refresh without being wiped out.
    requiresRefresh = false;
    // Prefers the range saved by ShowDataLoading, taken before the loading state was shown, and
    // asks the view only when nothing was saved.
    std::optional<Lists::IndexRange> range = cachedVisibleItemIndices;
    if (!range) {
        range = postsView->VisibleItemIndices();
    }
    // Comparing the optional with 0 is true only for a known total of zero. An unknown total does
    // not match, so the pages are then left as they are.
    if (!range && pagesController->TotalCount() == 0) {
        pagesController->Clear();
    }
    const std::optional<int> count = co_await pagesController->FetchData(range, token);
    // Tests whether there is a count, not its value, so a list that loads with zero posts is still
    // a success.
    const bool success = count && !token.IsCancelled();
    if (success) {
        cachedVisibleItemIndices.reset();
        UpdateView(pagesController->TotalCount());
    } else if (!token.IsCancelled() && pagesController->TotalCount().value_or(0) > 0) {
        // A reload that failed leaves the pages it had: show them again rather than a list that never ends
        // loading over the empty mark. The range is kept for the next attempt.
        UpdateView(pagesController->TotalCount());
    }
    co_return success;
}

void CollectorTimelinePostsController::ShowDataLoading() {
    // Must come before ShowLoading, since the saved range has to describe the posts the user was
    // looking at and not the loading state.
    cachedVisibleItemIndices = postsView->VisibleItemIndices();
    postsView->ShowLoading();
}

void CollectorTimelinePostsController::Refresh() {
    // Reloads in place: unlike RefreshAndScrollToTop, it neither resets the scroll position nor
    // saves the visible range.
    postsView->ShowRefreshing();
    StartUpdateData();
}

void CollectorTimelinePostsController::RefreshAndScrollToTop() {
    postsView->ResetLastScrollPosition();
    ShowDataLoading();
    StartUpdateData();
}

void CollectorTimelinePostsController::ScrollToTop() {
    // Goes back to the top without starting a load, drawing from the total already known. The
    // saved range is dropped so that the next load does not return to the posts the user has just
    // scrolled away from.
    postsView->ResetLastScrollPosition();
    postsView->ShowLoading();
    cachedVisibleItemIndices.reset();
    UpdateView(pagesController->TotalCount());
}

// Draws the list and tells the view whether a search or a filter is narrowing it. With a known
// total the flags follow the search text and the filter keys: a search that finds nothing gives a
// total of 0 with the first flag true. With an unknown total the list is drawn with 0 posts and
// the flags are fixed to false and true.
void CollectorTimelinePostsController::UpdateView(std::optional<int> totalCount) {
    postsView->Show(ViewMode(), totalCount.value_or(0), CacheTag);
    if (totalCount) {
        const bool filtered = sortFilterData && !sortFilterData->GetFilterKeys().isEmpty();
        postsView->SetIsFiltered(!search.isEmpty(), filtered, -1);
    } else {
        postsView->SetIsFiltered(false, true, -1);
    }
}

void CollectorTimelinePostsController::UpdateFilterView() {
    // The name depends on the mode alone; neither the search text nor the sort changes it.
    postsView->SetFilterName(
        I2Loc::Get(mode == Mode::PERSONAL ? "CollectorTimeline/MY_TIMELINE" : "CollectorTimeline/TIMELINE"));
}

void CollectorTimelinePostsController::ApplyFiltering() {
    UpdateFilterView();
    Refresh();
}

// Reloads only a public list that has no posts to show. With a total of 12 it returns and the
// posts stay; with 0 or an unknown total it goes on. A visible list reloads at once, while a
// hidden one sets requiresRefresh for OnBecomeVisible or OnCanvasVisible to act on. If the flag is
// already set, a refresh is waiting and nothing more is needed.
void CollectorTimelinePostsController::OnSocialChange() {
    if (mode == Mode::PERSONAL || requiresRefresh) {
        return;
    }
    const std::optional<int> total = pagesController->TotalCount();
    if (total && *total > 0) {
        return;
    }
    if (postsView->Object()->IsActive() && IsCanvasVisible()) {
        Refresh();
    } else {
        requiresRefresh = true;
    }
}

void CollectorTimelinePostsController::OnBecomeVisible() {
    if (requiresRefresh) {
        Refresh();
    }
}

void CollectorTimelinePostsController::OnCanvasVisible() {
    tabBar.SetActive(true);
    // UpdateDataAsync clears the flag, so once the reload has begun there, a later visibility call
    // does not start another.
    if (requiresRefresh) {
        Refresh();
    }
    ScreenControllerBase::OnCanvasVisible();
}

// Search and sort.

void CollectorTimelinePostsController::OnSearchEvent(const QString& value) {
    // Repeating the same text neither reloads nor tracks. The search text also outlives a change
    // of mode, since SetMode does not touch it.
    if (value == search) {
        return;
    }
    search = value;
    UpdateFilterView();
    Refresh();
    Track("collector_timeline.search",
          {{"posts_mode", PostsMode()}, {"search_term", search.isEmpty() ? Value() : Value(search)}});
}

CollectorTimelinePostsController::Preference
CollectorTimelinePostsController::LoadSortFilterDataForMode(Mode forMode) {
    // Looks in memory first, then in the stored record, and falls back to the default sort.
    auto& map = SortMap();
    if (const auto found = map.find(forMode); found != map.end()) {
        return found->second;
    }
    Preference choice;
    choice.sort = DefaultSortKey;
    const QString stored = RecordFor(forMode).Value();
    if (!stored.isEmpty()) {
        try {
            // A record holding the JSON text null counts as no choice, so the default set above
            // stays in place.
            if (stored.trimmed() != "null") {
                choice = FromJson<Preference>(stored);
            }
        } catch (const std::exception& error) {
            EngineLog::Error(
                Format("{0} failed to load saved settings from JSON '{1}' because of an error: {2}",
                       ClassName, stored, QString(error.what())));
            // An unreadable record is logged and replaced by the default in memory only; the
            // stored text is not changed here.
            choice = Preference();
            choice.sort = DefaultSortKey;
        }
    }
    // Whatever the outcome, it is remembered, so the record is parsed, and a failure logged, just
    // once per mode until the choices are reset.
    map[forMode] = choice;
    return choice;
}

// Builds the data for the sort popup and sets the sorts for the next request from the same choice.
// The position of a label is its sort key: a choice of 2 marks Common/LIKES_NUMBER and sends
// num_likers with false.
void CollectorTimelinePostsController::ApplySortFilterData(const Preference& choice) {
    auto data = std::make_shared<SortFilter::SortFilterData>();
    const QStringList labels{"Common/CREATED_DATE", "Common/CREATED_DATE_DESCENDING", "Common/LIKES_NUMBER"};
    for (int key = 0; key < labels.size(); ++key) {
        data->AddSort(key, I2Loc::Get(labels[key]), key == choice.sort);
    }
    sortFilterData = data;
    sorts = SortsFor(choice.sort);
    UpdateFilterView();
}

void CollectorTimelinePostsController::OnSortFilterEvent() {
    if (!sortFilterData) {
        return;
    }
    PopupManager::Instance()->InstantiateSortFilterPopup(
        sortFilterData, {this, &CollectorTimelinePostsController::OnSortFilterAccepted});
}

void CollectorTimelinePostsController::OnSortFilterAccepted(const SortFilter::SortFilterDataPtr& data,
                                                            bool unchanged) {
    if (unchanged || !data) {
        return;
    }
    Preference choice;
    choice.sort = data->GetSortKey();
    const QList<int> filterKeys = data->GetFilterKeys();
    // An empty key list leaves the filters unset. The test for a default choice in
    // SaveSortFilterDataForMode treats unset and empty alike.
    if (!filterKeys.isEmpty()) {
        choice.filters = filterKeys;
    }
    // The sorts must be replaced before Refresh below, because UpdatePageDataAsync reads them when
    // it asks for a page.
    sorts = SortsFor(choice.sort);
    SaveSortFilterDataForMode(choice);
    sortFilterData = data;
    UpdateFilterView();
    Refresh();
    // Joins the filter keys with semicolons for tracking: keys 3 and 5 become "3;5".
    QStringList keys;
    for (const int key : filterKeys) {
        keys.append(QString::number(key));
    }
    Track("collector_timeline.sort_filter",
          {{"posts_mode", PostsMode()},
           {"filter_keys", keys.isEmpty() ? Value() : Value(keys.join(";"))},
           {"sorted_by", QString::number(choice.sort)},
           {"sort_filter_version", QString::number(SortFilterDataVersion)}});
}

void CollectorTimelinePostsController::SaveSortFilterDataForMode(const Preference& choice) {
    // Memory is updated before storage, so if writing the record fails, the choice still holds for
    // the rest of the run.
    SortMap()[mode] = choice;
    PlayerPrefRecord<QString>& record = RecordFor(mode);
    const bool isDefault = choice.sort == DefaultSortKey && (!choice.filters || choice.filters->isEmpty());
    // Returning to the default clears the stored record instead of writing the default into it, so
    // the next read falls back to DefaultSortKey.
    if (isDefault && !record.Value().isEmpty()) {
        record.Clear();
        PlayerPrefs::Save();
        return;
    }
    try {
        record.SetValue(ToJson(choice));
    } catch (const std::exception& error) {
        EngineLog::Error(
            Format("{0} failed to save settings because of an error: {1}", ClassName, QString(error.what())));
        return;
    }
    // The version is written once, with the first choice that was stored successfully; the error
    // path above returns before this point.
    if (!VersionSaved()) {
        AppSettings::CuratedCollectionsSortFilterVersion.SetValue(SortFilterDataVersion);
        VersionSaved() = true;
    }
    PlayerPrefs::Save();
}

// Analytics.

Value CollectorTimelinePostsController::AuthorValue(const TimelinePostPtr& post) const {
    // The user's own posts, and a missing post, are tracked without an author id.
    return !post || post->ProfileId() == OwnId() ? Value() : Value(post->ProfileId());
}

void CollectorTimelinePostsController::Track(const QString& event, const AnalyticsMetadata& metadata) const {
    // Sends each event twice, once with its metadata and once by name alone, so callers of Track
    // should not call TrackEvent for the same event.
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

void CollectorTimelinePostsController::TrackPost(const QString& event, const TimelinePostPtr& post) const {
    Track(event, {{"posts_mode", PostsMode()},
                  {"profile_id", AuthorValue(post)},
                  {"post_id", post ? post->Id() : QString()}});
}

// One check for the different result enums of the service; each Code used here must have an
// UNREGISTERED value. A caller with a special text for unregistered profiles gets that text shown.
// With an empty text, as SendMute passes, the code goes on to the general check. The template is
// defined in this source file, so its uses have to stay here too.
template <class Code>
bool CollectorTimelinePostsController::CheckError(Code code, const QString& error, const QString& what,
                                                  const QString& unregistered) {
    if (code == Code::UNREGISTERED && !unregistered.isEmpty()) {
        ShowError(code, QString(), unregistered);
        return false;
    }
    return CheckResult(code, ClassName, what, error);
}

// Opening a post's list or collection.

void CollectorTimelinePostsController::OnSeeDetailsSelected(const TimelinePostPtr& post) {
    // A regular post carries no list, so there is nothing to open.
    if (!post || post->Type() == TimelinePostInfoType::Regular) {
        return;
    }
    if (post->Type() == TimelinePostInfoType::Curated) {
        // The event is tracked only when the port exists and the collection is really opened.
        if (FeedPorts::OpenCuratedCollection) {
            FeedPorts::OpenCuratedCollection(post->ProfileId(), post->CuratedCollectionId());
            TrackPost("collector_timeline.post_curated_collection_open", post);
        }
        return;
    }
    // One view model is kept and rewritten for each post opened, so its id, name, avatar and
    // scores are those of the last post.
    if (!profileViewModel) {
        profileViewModel = Profile::ProfileViewModel::Own();
    }
    profileViewModel->Id = post->ProfileId();
    profileViewModel->SetUsername(post->UserName());
    profileViewModel->AvatarId = post->AvatarId();
    profileViewModel->TradeScore = post->TradeScore();
    profileViewModel->CollectionScore = post->CollectionScore();
    // Regular and curated posts have already returned, so whatever is not a wish list is treated
    // as a trade list.
    const bool wish = post->Type() == TimelinePostInfoType::WishList;
    Navigate(Trade::TradeScreens::GetOtherUserCardListScreen(
        *profileViewModel, wish ? Profile::ListSectionType::Wishlist : Profile::ListSectionType::Tradelist,
        post->ProfileId() == OwnId() ? DisplayMode::Small : DisplayMode::Full));
    TrackPost(wish ? "collector_timeline.post_wishlist_open" : "collector_timeline.post_tradelist_open",
              post);
}

// Likes.

Task<> CollectorTimelinePostsController::OnLikePostClicked(int index, TimelinePostPtr post, bool isLiked) {
    // Guests get a popup, and the tap ends there with nothing changed or sent.
    if (Login::LoginNavigationHandler::ShowGuestPopup("collector_timeline.posts.like_clicked")) {
        co_return;
    }
    // isLiked is the state the button showed at the tap. If the post has changed since, the tap is
    // stale and is dropped: on a quick double tap, the first sets the like to true, and the second
    // still reports false and no longer matches.
    if (!post || post->Liked() != isLiked) {
        co_return;
    }
    // Nobody likes their own post here; the tap opens the list of its likers instead.
    if (post->ProfileId() == OwnId()) {
        co_await OnPostLikeCounterClicked(index, post);
        co_return;
    }
    // The like is shown before the server answers. From here on, each path that fails has to put
    // isLiked back.
    if (!post->SetLiked(!isLiked)) {
        co_return;
    }
    // Chosen from the state before the tap: if isLiked was true, the user was trying to remove the
    // like.
    const QString failure = I2Loc::Get(isLiked ? "CollectorTimeline/MSG_FAILED_TO_UNLIKE"
                                               : "CollectorTimeline/MSG_FAILED_TO_LIKE");
    if (!pagesController->ReplaceItemInCache(index, post)) {
        // Nothing was sent, so the post keeps the like it had.
        post->SetLiked(isLiked);
        ShowError(LikePostResultCode::UNKNOWN_ERROR, QString(), failure);
        co_return;
    }
    UpdateView(pagesController->TotalCount());
    // The post already holds the new state, so Liked() here is the opposite of isLiked.
    const auto answer = co_await CollectorTimelineService::Instance()->LikePost(post->Id(), post->Liked());
    // A post that the server already counts as liked is treated as a success, so the like stays as
    // shown and no error appears.
    if (answer.Code == LikePostResultCode::SUCCESS || answer.Code == LikePostResultCode::ALREADY_LIKED) {
        TrackPost(isLiked ? "collector_timeline.posts.unlike_clicked"
                          : "collector_timeline.posts.like_clicked",
                  post);
        co_return;
    }
    // Undoes the early change. The list is redrawn only if the post could be put back at its
    // index, as the pages may have changed during the wait.
    post->SetLiked(isLiked);
    if (pagesController->ReplaceItemInCache(index, post)) {
        UpdateView(pagesController->KnownCount());
    }
    ShowError(answer.Code, QString(), failure);
}

// The post is taken by value, as in the other coroutines here, so the coroutine keeps its own
// pointer across the wait; a reference could outlive what it refers to.
Task<> CollectorTimelinePostsController::OnPostLikeCounterClicked(int, TimelinePostPtr post) {
    if (!post ||
        Login::LoginNavigationHandler::ShowGuestPopup("collector_timeline.posts.view_likes_clicked")) {
        co_return;
    }
    // A new tap cancels the fetch of the one before, so two quick taps do not open two lists.
    getCollectionLikersCancellationTokenSource.Cancel();
    getCollectionLikersCancellationTokenSource = CancellationSource();
    // The member may belong to a later tap by the time the answer arrives. This local copy ties
    // the check after the wait to the fetch of this call.
    const CancellationSource fetch = getCollectionLikersCancellationTokenSource;
    TimelineResult<std::optional<QStringList>, GetPostLikersResultCode> answer;
    {
        // The inner block ends the loading screen before any error or list of likers is shown.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        answer = co_await CollectorTimelineService::Instance()->GetPostLikers(post->Id(), fetch.Token());
    }
    // Checked before the result code, so a fetch replaced by a newer tap ends quietly instead of
    // showing an error.
    if (fetch.IsCancelled()) {
        co_return;
    }
    if (answer.Code != GetPostLikersResultCode::SUCCESS) {
        ShowError(answer.Code,
                  QString(ClassName) + " failed to get timeline post likers because of an error: <#818181>" +
                      answer.Error,
                  QString());
        co_return;
    }
    if (FeedPorts::OpenUserList) {
        FeedPorts::OpenUserList(FeedUserList::Likers, answer.Value.value_or(QStringList()),
                                QString("Social/LIKERS"), true);
        TrackPost("collector_timeline.posts.view_likes_clicked", post);
    }
}

void CollectorTimelinePostsController::OnExpanding(const TimelinePostPtr& post, bool isExpanding) {
    if (post) {
        TrackPost(isExpanding ? "collector_timeline.post_maximized" : "collector_timeline.post_minimized",
                  post);
    }
}

// Trading with the author.

Task<> CollectorTimelinePostsController::OnPostTradeSelectedAsync(TimelinePostPtr post) {
    // The order matters: the trade lock is asked last, so its popup can appear only for somebody
    // else's post.
    if (!post || post->ProfileId() == OwnId() || PopupManager::TradesLockedPopup()) {
        co_return;
    }
    std::optional<Profile::ProfileViewModel> owner;
    {
        // Covers the author lookup, which may go to the server; ends with it.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        owner = co_await GetPostOwnerProfileModel(post->ProfileId());
    }
    // GetPostOwnerProfileModel has already shown the error, so nothing is added here.
    if (!owner) {
        co_return;
    }
    // The trade screen needs a profile model, so a small one is built from the id, name and scores
    // of the view model that was looked up.
    Profile::ProfileData data;
    data.Id = owner->Id;
    Profile::UserData user;
    user.AuthType = "Unknown";
    user.Username = owner->Username();
    data.User = user;
    data.CollectionValueTotal = owner->CollectionScore;
    data.TraderRating = float(owner->TradeScore);
    const auto partner =
        std::make_shared<Profile::ProfileModel>(std::make_shared<const Profile::ProfileData>(data));
    // The trade starts with two default-constructed sides, aimed at the post's author as the
    // partner and the user as the other party.
    auto info = std::make_shared<Trade::ModifiableTradeInfo>(
        Trade::TradeSide(), Trade::TradeSide(), partner->Id(), OwnId(), partner,
        Trade::TradeTargetType::Targeted, false, nullptr);
    Navigate(LayoutDefinitions::GetUserTradeDetailScreen(
        std::make_shared<Trade::TradeDetailInitializationData>(std::make_shared<Trade::TradeModel>(info),
                                                               false, std::nullopt, true),
        std::make_shared<const Profile::ProfileViewModel>(partner.get())));
    Track("collector_timeline.posts.trade_clicked",
          {{"profile_id", AuthorValue(post)}, {"post_id", post->Id()}});
}

Task<std::optional<Profile::ProfileViewModel>>
CollectorTimelinePostsController::GetPostOwnerProfileModel(QString profileId) {
    // In personal mode the posts are the user's own, so the profile is at hand and no request is
    // made.
    if (mode == Mode::PERSONAL) {
        co_return Profile::ProfileViewModel::Own();
    }
    const Profile::ProfileViewModel model =
        co_await Profile::ProfileManager::Instance()->GetProfileWithId(profileId);
    // A profile without an id means the lookup failed. The error is shown here and nullopt tells
    // the caller to stop.
    if (model.Id.isEmpty()) {
        ShowError(GeneralResponseCode::UNKNOWN_ERROR,
                  QString(ClassName) +
                      " failed to get timeline post owner profile info because of an unknown error",
                  QString());
        co_return std::nullopt;
    }
    co_return model;
}

// The post menu.

void CollectorTimelinePostsController::OnOpenPostMenuSelected(const TimelinePostPtr& post) {
    if (!post) {
        return;
    }
    // The mode is captured when the menu opens, so the answer is matched to the labels that were
    // shown even if the mode changes while the popup is up.
    const bool personal = mode == Mode::PERSONAL;
    // The position of a label is the choice the callback receives: in public mode 0 flags and 1
    // mutes, while in personal mode the only entry deletes.
    const QStringList labels = personal ? QStringList{I2Loc::Get("Common/DELETE")}
                                        : QStringList{I2Loc::Get("Common/FLAG"), I2Loc::Get("Common/MUTE")};
    PopupManager::Instance()->InstantiateButtonListPopup(labels,
                                                         {this,
                                                          [this, post, personal](int choice) {
                                                              if (personal) {
                                                                  ConfirmDelete(post);
                                                              } else if (choice == 0) {
                                                                  FlagPost(post);
                                                              } else if (choice == 1) {
                                                                  MuteAuthor(post);
                                                              }
                                                          }},
                                                         PopupCallback());
    TrackPost("collector_timeline.post_menu_open", post);
}

void CollectorTimelinePostsController::ConfirmDelete(const TimelinePostPtr& post) {
    // The lambda captures the post pointer by value because the popup answers after this call has
    // returned and its reference parameter is gone.
    PopupManager::Instance()->Instantiate(
        I2Loc::Get("CollectorTimeline/DELETE_POST_MSG"), I2Loc::Get("CollectorTimeline/DELETE_POST_TITLE"),
        I2Loc::Get("Common/Yes"), I2Loc::Get("Common/Cancel"), {this, [this, post] { DeletePost(post); }});
}

Task<> CollectorTimelinePostsController::DeletePost(TimelinePostPtr post) {
    // The guard lives until the coroutine ends, so the loading screen also covers the reload that
    // follows a successful delete.
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto answer = co_await CollectorTimelineService::Instance()->DeletePosts({post->Id()});
    if (CheckError(answer.Code, answer.Error, "delete timeline posts",
                   "Cannot delete timeline posts with unregistered profile!")) {
        Track("collector_timeline.post_deleted", {{"post_id", post->Id()}});
        co_await StartUpdateDataAsync();
    }
}

void CollectorTimelinePostsController::FlagPost(const TimelinePostPtr& post) {
    if (post->ProfileId() == OwnId()) {
        // The user's own post goes only once they have said so.
        ConfirmDelete(post);
        return;
    }
    PopupManager::Instance()->Instantiate(
        I2Loc::Get("CollectorTimeline/FLAG_POST_MSG"), I2Loc::Get("CollectorTimeline/FLAG_POST_TITLE"),
        I2Loc::Get("Common/Ok"), I2Loc::Get("Common/Cancel"), {this, [this, post] { SendFlag(post); }});
}

Task<> CollectorTimelinePostsController::SendFlag(TimelinePostPtr post) {
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto answer = co_await CollectorTimelineService::Instance()->FlagPosts({post->Id()});
    // A post that was already flagged counts as done. It is tested first so that CheckError is
    // skipped and shows no error for it.
    if (answer.Code == FlagPostsResultCode::ALREADY_FLAGGED ||
        CheckError(answer.Code, answer.Error, "flag timeline posts",
                   "Cannot flag timeline posts with unregistered profile!")) {
        co_await StartUpdateDataAsync();
        Track("collector_timeline.post_flagged",
              {{"post_id", post->Id()}, {"profile_id", AuthorValue(post)}, {"comment", post->Text()}});
    }
}

void CollectorTimelinePostsController::MuteAuthor(const TimelinePostPtr& post) {
    PopupManager::Instance()->Instantiate(I2Loc::Get("CollectorTimeline/MSG_SURE_TO_MUTE_USER"), QString(),
                                          I2Loc::Get("Common/Yes"), I2Loc::Get("Common/Cancel"),
                                          {this, [this, post] { SendMute(post); }});
}

Task<> CollectorTimelinePostsController::SendMute(TimelinePostPtr post) {
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto answer = co_await CollectorTimelineService::Instance()->MuteUsers({post->ProfileId()}, true);
    // An author who is already muted counts as a success too, and the list is reloaded just the
    // same.
    if (answer.Code == MuteUsersResultCode::ALREADY_MUTED ||
        CheckError(answer.Code, answer.Error, "mute user's timeline", QString())) {
        Track("collector_timeline.user_muted",
              {{"profile_id", post->ProfileId()}, {"post_id", post->Id()}, {"comment", post->Text()}});
        co_await StartUpdateDataAsync();
    }
}

// New posts and finding collectors.

void CollectorTimelinePostsController::OnAddPostClicked() {
    auto data = std::make_shared<CollectorTimelinePostsMenuScreenController::Data>();
    // The post screen hands its new post back through this callback, which leads to OnPostCreated.
    data->OnCompleted = {this, [this](const TimelinePostPtr& post) { OnPostCreated(post); }};
    Navigate(LayoutDefinitions::GetCollectorTimelinePostsMenuScreen(data));
    Track("collector_timeline.add_post_clicked", {{"posts_mode", PostsMode()}});
}

Task<> CollectorTimelinePostsController::OnPostCreated(TimelinePostPtr post) {
    // Without a post nothing was added, so there is nothing to track or reload.
    if (!post) {
        co_return;
    }
    // Filled in before any change of mode below, so posts_mode names the list from which the post
    // was added.
    AnalyticsMetadata metadata{{"posts_mode", PostsMode()},
                               {"collectibles_mode", EnumName(post->Type()).toLower()},
                               {"post_id", post->Id()},
                               {"comment", post->Text()}};
    if (ConfigManager::Get<bool>(ConfigSection::Config, "CollectorTimelineCollectiblesAnalytics", true)) {
        const std::optional<QList<ItemPtr>> items = post->Items();
        // A post without an item list is tracked with an empty Value, while a list with no usable
        // cards gives an empty text. Missing items and items without a collectible are left out of
        // the ids.
        if (items) {
            QStringList ids;
            for (const ItemPtr& item : *items) {
                if (item && item->Collectible()) {
                    ids.append(item->Id());
                }
            }
            metadata.Set("added_collectibles", ids.join(";"));
        } else {
            metadata.Set("added_collectibles", Value());
        }
    }
    Track("collector_timeline.post_added", metadata);
    if (mode == Mode::PERSONAL) {
        postsView->ResetLastScrollPosition();
        // Replaces a known total of zero with -1, so the test for zero in UpdateDataAsync does not
        // clear the pages before the first post is fetched. Since -1 is not above 0 either, a
        // failed reload does not redraw the list from it.
        if (pagesController->TotalCount() == 0) {
            pagesController->SetTotalCount(-1);
        }
        co_await StartUpdateDataAsync();
        // Comes after the awaited reload, so that the view refreshes with the new post's page
        // already fetched.
        postsView->Refresh();
        co_return;
    }
    // From the public list, a screen with tabs moves to the personal one, where the user's new
    // post belongs. Without tabs the current list stays as it is.
    if (tabBar) {
        SetMode(Mode::PERSONAL);
        pagesController->Clear();
        RefreshAndScrollToTop();
    }
    // Reached only from public mode, since the personal branch returns above.
    PostAdded.Raise(post);
}

void CollectorTimelinePostsController::OnFollowUsersClicked() {
    if (Login::LoginNavigationHandler::ShowGuestPopup("add_following_button_clicked")) {
        return;
    }
    AnalyticsManager::TrackEvent("collector_timeline.timeline_feed_follow_users.clicked");
    if (FeedPorts::OpenUserList) {
        FeedPorts::OpenUserList(FeedUserList::FindNewUsers, std::nullopt, std::nullopt, false);
    }
}

} // namespace Vexlin::Feed
