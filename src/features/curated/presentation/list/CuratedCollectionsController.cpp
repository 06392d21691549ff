/*
 * Drives the collections list in its modes: one user's collections, all collections, and two pick
 * modes that hand a collection back or add a card to it. Initialize settles mode, profileId, sort
 * and filter, and these decide what is requested, how taps are answered and what analytics report.
 * UpdateDataAsync asks the pages controller for the visible range, which calls back into
 * UpdatePageDataAsync for pages, and UpdateView draws the result. A change of sort, filter, search
 * or mode must be stored in the fields before a refresh starts, because requests are built from
 * them.
 */
#include "features/curated/presentation/list/CuratedCollectionsController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/events/EngineLog.h"
#include "engine/records/Json.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/curated/presentation/CuratedCollectionErrors.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/curated/presentation/CuratedCollectionsPorts.h"
#include "features/curated/presentation/collection/CuratedCollectionController.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/popups/comments/InputFieldPopup.h"
#include "ui/popups/comments/InputFieldPopupData.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Curated {
namespace {

using CollectibleDetail::CollectibleDetailModeData;
using Profile::ProfileManager;
using Profile::ProfileViewModel;
using SortFilter::SortFilterData;
using SortFilter::SortFilterDataPtr;

constexpr auto TypeName = "CuratedCollectionsController";
constexpr int CardCacheLimit = 400;
constexpr quint32 CardCacheSeconds = 1800;

struct SortChoice {
    const char* label;
    const char* field;
    bool ascending;
};

// The position in this table is the sort key that is saved in the settings and sent to analytics,
// so reordering or inserting entries changes what a saved key means. Key 4, for example, is
// modified_at descending.
const SortChoice SortChoices[] = {
    {"Common/CREATED_DATE", "created_at", true},
    {"Common/UPDATED_DATE", "modified_at", true},
    {"Common/AZ", "name", true},
    {"Common/CREATED_DATE_DESCENDING", "created_at", false},
    {"Common/UPDATED_DATE_DESCENDING", "modified_at", false},
    {"Common/ZA", "name", false},
    {"Common/LIKES_NUMBER", "num_likers", false},
};

// These keys are saved and tracked as well, so they must keep their values.
constexpr int HaveLikes = 0;
constexpr int NotMine = 1;
constexpr int IAmFollowing = 2;

QString OwnId() {
    return ProfileManager::Instance()->ProfileId();
}

// An omitted second argument is a null string and leaves {1} in place; an empty string that is not
// null does replace it. With A and B, the text "Add {0} to {1}" becomes "Add A to B".
QString Replaced(QString text, const QString& first, const QString& second = {}) {
    if (!text.isEmpty() && text.contains("{0}")) {
        text.replace("{0}", first);
    }
    if (!second.isNull() && !text.isEmpty() && text.contains("{1}")) {
        text.replace("{1}", second);
    }
    return text;
}

// The two filters by owner are offered just for all collections, since a list of one user's
// collections has a single owner. Keys outside this list are ignored when the popup data and the
// request are built, even if they were saved.
QList<int> OfferedFilters(CuratedCollectionsMode mode) {
    return mode == CuratedCollectionsMode::ALL_COLLECTIONS ? QList<int>{HaveLikes, NotMine, IAmFollowing}
                                                           : QList<int>{HaveLikes};
}

const char* FilterLabel(int key) {
    // Other keys fall through to the following label, so a new filter needs its own branch here.
    return key == HaveLikes ? "Common/HAVE_LIKES"
           : key == NotMine ? "Common/NOT_MINE"
                            : "Common/I_AM_FOLLOWING";
}

} // namespace

void CuratedCollectionsController::Awake() {
    ScreenControllerBase::Awake();
    const Ref<CuratedCollectionsView> view = curatedCollectionsView;
    view->CreateCollectionSelected.Add(this, &CuratedCollectionsController::OnCreateCollectionSelected);
    view->CollectionSelected.Add(this, &CuratedCollectionsController::OnCollectionSelected);
    view->ChangeFeaturedCollectibleSelected.Add(
        this, &CuratedCollectionsController::OnChangeFeaturedCollectibleSelected);
    view->FeaturedCollectibleClicked.Add(this, &CuratedCollectionsController::OnFeaturedCollectibleClicked);
    view->LikeCollectionClicked.Add(this,
                                    [this](int index, const CollectionInfoPtr& collection, bool isLiked) {
                                        OnLikeCollectionClicked(index, collection, isLiked);
                                    });
    view->CollectionLikeCounterClicked.Add(this, [this](int index, const CollectionInfoPtr& collection) {
        OnCollectionLikeCounterClicked(index, collection);
    });
    view->SortFilterEvent.Add(this, &CuratedCollectionsController::OnSortFilterEvent);
    view->SearchEvent.Add(this, &CuratedCollectionsController::OnSearchEvent);
    if (const Ref<PopupDropdown> dropdown = modeDropdown) {
        // Stays hidden unless the screen is opened with ALL_COLLECTIONS requested.
        dropdown->SetActive(false);
        dropdown->OnValueChanged.Add(this, &CuratedCollectionsController::OnModeChanged);
    }
    if (const Ref<PullRefreshPanel> panel = refreshPanel) {
        panel->OnRefresh.Add(this, &CuratedCollectionsController::RefreshAndScrollToTop);
    }
    pagesController = std::make_unique<Lists::AutoScrollPagesController<CollectionInfoPtr>>();
    pagesController->Initialize(
        pageCount,
        {this,
         [this](std::shared_ptr<IPagedRequest> request) { return UpdatePageDataAsync(std::move(request)); }},
        view.Get());
    // Limits the cache to 400 entries and 30 minutes (1800 seconds). The collection screen shares
    // it and so gets the same limits.
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        if (auto* cache = cards->GetCache(CacheTag)) {
            cache->SetMaxCount(CardCacheLimit);
            cache->SetExpirationInterval(CardCacheSeconds);
        }
    }
    UpdateFilterView();
}

void CuratedCollectionsController::OnDestroy() {
    likersRequest.Cancel();
    // The card cache is shared with the collection screen, which loads its cards again when it shows.
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        if (auto* cache = cards->GetCache(CacheTag)) {
            cache->Clear();
        }
    }
    ScreenControllerBase::OnDestroy();
}

// The data is a variant, and the type it holds picks the mode. The pick modes work on the user's
// own profile; the others may name a different one, by id or by profile.
void CuratedCollectionsController::Initialize(const Value& initializerData) {
    const auto* data = initializerData.Unbox<CuratedCollectionsScreenData>();
    if (!data) {
        // INVALID leaves profile, sort and filter untouched, and saved settings are neither read
        // nor written in this mode.
        mode = Mode::INVALID;
        return;
    }
    if (const auto* select = std::get_if<SelectCollectionScreenData>(data)) {
        onCollectionSelected = select->onSelected;
        onSelectCollectionCancelled = select->onCancelled;
        mode = Mode::SELECT_COLLECTION;
    } else if (const auto* add = std::get_if<AddCollectibleScreenData>(data)) {
        collectibleModelToAdd = add->collectible;
        onCollectibleAdded = add->onAdded;
        onSelectCollectionCancelled = add->onCancelled;
        mode = Mode::ADD_COLLECTIBLE;
    }
    if (mode == Mode::SELECT_COLLECTION || mode == Mode::ADD_COLLECTIBLE) {
        profileId = OwnId();
        userProfile = ProfileViewModel::Own();
        InitSortFilterData();
        // A pick opened over a list already on screen counts as shown now; otherwise showing it counts.
        TrackShown();
        return;
    }
    Mode requested = Mode::USER_COLLECTIONS;
    if (const auto* byId = std::get_if<UserCollectionsByIdScreenData>(data)) {
        requested = byId->mode;
        profileId = byId->profileId;
        // Just the own profile can be filled in at once. For another id it stays empty, and
        // GetCollectionOwnerProfileModel fetches the owner when the likers are opened. The empty
        // check matters while there is no own id, since an empty id would then equal it.
        userProfile =
            IsOwn(profileId) && !profileId.isEmpty() ? std::optional(ProfileViewModel::Own()) : std::nullopt;
    } else if (const auto* byProfile = std::get_if<UserCollectionsByProfileScreenData>(data)) {
        requested = byProfile->mode;
        profileId = byProfile->profile ? byProfile->profile->Id : QString();
        userProfile = byProfile->profile;
    }
    if (requested == Mode::ALL_COLLECTIONS) {
        // A profile id narrows a request for all collections to that user's. With ALL_COLLECTIONS
        // and the id p1, the list shows p1's collections and the dropdown starts at index 0.
        mode = profileId.isEmpty() ? Mode::ALL_COLLECTIONS : Mode::USER_COLLECTIONS;
        ShowModeDropdown();
    } else {
        mode = Mode::USER_COLLECTIONS;
    }
    // Has to follow mode and profileId, because both decide which saved choice is loaded.
    InitSortFilterData();
}

void CuratedCollectionsController::TransitionOut() {
    if (onSelectCollectionCancelled) {
        onSelectCollectionCancelled();
    }
}

bool CuratedCollectionsController::IsOwn(const QString& id) const {
    return id == OwnId();
}

void CuratedCollectionsController::OnCanvasVisible() {
    // The header changes for another user's list; the own list and the list of all collections
    // leave it as it is.
    if (!profileId.isEmpty() && !IsOwn(profileId)) {
        ProfileManager::Instance()->SetProfileHeader(profileId);
    }
    TrackShown();
}

void CuratedCollectionsController::TrackShown() const {
    // Initialize also calls this, possibly before the canvas is visible. The check keeps that call
    // from being counted along with the one from OnCanvasVisible.
    if (IsCanvasVisible()) {
        Track("curated_collections.collections_shown",
              {{"collections_mode", AnalyticsMode()}, {"profile_id", AnalyticsProfileId()}});
    }
}

void CuratedCollectionsController::OnCanvasInvisible() {
    likersRequest.Cancel();
}

CuratedCollectionsViewMode CuratedCollectionsController::CellMode() const {
    return mode == Mode::ADD_COLLECTIBLE || mode == Mode::SELECT_COLLECTION
               ? CuratedCollectionsViewMode::SELECT
               : CuratedCollectionsViewMode::VIEW;
}

QString CuratedCollectionsController::Owner() const {
    // An empty owner asks for collections of all users, so profileId is left out in that mode.
    return mode == Mode::ALL_COLLECTIONS ? QString() : profileId;
}

QString CuratedCollectionsController::AnalyticsMode() const {
    switch (mode) {
    case Mode::USER_COLLECTIONS:
        return profileId.isEmpty() || IsOwn(profileId) ? "personal_collections" : "opp_collections";
    case Mode::ALL_COLLECTIONS:
        return "public_collections";
    case Mode::ADD_COLLECTIBLE:
        return "add_collectible";
    case Mode::SELECT_COLLECTION:
        return "select_collection";
    default:
        return EnumName(mode).toLower();
    }
}

QString CuratedCollectionsController::AnalyticsProfileId() const {
    // The user's own id is not reported; an empty string stands for it, and for a list without a
    // profile.
    return !profileId.isEmpty() && !IsOwn(profileId) ? profileId : QString();
}

void CuratedCollectionsController::Track(const QString& event, ValueMap metadata) const {
    // The event goes out twice, with its metadata and as a bare name, so callers track once
    // through here.
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

// Loading and paging.

Task<std::optional<QList<CollectionInfoPtr>>>
CuratedCollectionsController::UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request) {
    const CancellationToken token = request->GetCancellationToken();
    const auto result = co_await CuratedCollectionsService::Instance()->GetCollectionsInfo(
        request->GetPage(), request->GetPageCount(), Owner(), search, sorts.value_or(Sorts()),
        filter.value_or(ValueMap()), token);
    if (!CheckError(result.Code, result.Error)) {
        co_return std::nullopt;
    }
    // A cancelled request may belong to an earlier sort, filter or search, and its count must not
    // replace the current one.
    if (!token.IsCancelled()) {
        pagesController->SetTotalCount(result.Value ? result.Value->TotalCount : 0);
    }
    const bool hasCollections =
        result.Value && result.Value->Collections && !result.Value->Collections->isEmpty();
    // The maximum is taken from page 1 or from a page with collections. An empty page 3 leaves the
    // earlier value alone, so CreateCollection keeps checking against it.
    if (request->GetPage() == 1 || hasCollections) {
        maxCount = result.Value ? result.Value->MaxCount : std::nullopt;
    }
    co_return result.Value ? result.Value->Collections : std::nullopt;
}

bool CuratedCollectionsController::CheckError(GetCollectionsResultCode code, const QString& message) {
    // An unregistered profile gets its own text; the other codes go through the shared check.
    // False tells the caller to drop the result.
    if (code == GetCollectionsResultCode::UNREGISTERED) {
        ShowError(code, {}, "Cannot enter curated collections with unregistered profile!");
        return false;
    }
    return CheckResult(code, TypeName, "update curated collections", message);
}

void CuratedCollectionsController::ShowDataLoading() {
    // Remembered before the loading state replaces the cells, since the view may no longer report
    // a range afterwards. UpdateDataAsync uses it to load the same cells again.
    cachedVisibleItemIndices = curatedCollectionsView->VisibleItemIndices();
    // UpdateView sets shown once there is data on screen. Clearing it is how other methods ask for
    // the full loading state instead of the refreshing one.
    if (shown) {
        curatedCollectionsView->ShowRefreshing();
        return;
    }
    curatedCollectionsView->ShowLoading(CellMode(), Owner());
}

Task<bool> CuratedCollectionsController::UpdateDataAsync(CancellationToken token) {
    const std::optional<Lists::IndexRange> range =
        cachedVisibleItemIndices ? cachedVisibleItemIndices : curatedCollectionsView->VisibleItemIndices();
    // Without a visible range and a known count there is no position to keep, so the pages are
    // cleared and loading starts anew.
    if (!range && pagesController->TotalCount() == 0) {
        pagesController->Clear();
    }
    const std::optional<int> total = co_await pagesController->FetchData(range, token);
    // On failure or cancellation the saved range stays, so that a retry asks for the same cells.
    const bool success = !token.IsCancelled() && total.has_value();
    if (success) {
        cachedVisibleItemIndices.reset();
        UpdateView(pagesController->TotalCount());
    }
    co_return success;
}

// Draws from what is already loaded, so the like handler can call it to redraw one changed item.
// Without a total the list counts as filtered and not as searched.
void CuratedCollectionsController::UpdateView(std::optional<int> totalCount) {
    shown = true;
    curatedCollectionsView->Show(CellMode(), Owner(), totalCount.value_or(0), CacheTag);
    if (totalCount) {
        const bool filtered = sortFilterData && !sortFilterData->GetFilterKeys().isEmpty();
        curatedCollectionsView->SetIsFiltered(!search.isEmpty(), filtered, -1);
    } else {
        curatedCollectionsView->SetIsFiltered(false, true, -1);
    }
}

void CuratedCollectionsController::Refresh() {
    curatedCollectionsView->ShowRefreshing();
    StartUpdateData();
}

void CuratedCollectionsController::RefreshAndScrollToTop() {
    // Cleared first, so that ShowDataLoading picks the full loading state. The scroll position is
    // reset before that as well, so the view does not return to the old place.
    shown = false;
    curatedCollectionsView->ResetLastScrollPosition();
    ShowDataLoading();
    Refresh();
}

// Taps.

void CuratedCollectionsController::OnCollectionSelected(const CollectionInfoPtr& collection) {
    if (!collection) {
        return;
    }
    if (mode == Mode::SELECT_COLLECTION) {
        if (onCollectionSelected) {
            // The callback is emptied before it is called, so a second tap, or one raised from
            // inside the callback, picks nothing.
            const auto selected = onCollectionSelected;
            onCollectionSelected = {};
            selected(collection);
        }
        return;
    }
    if (mode == Mode::ADD_COLLECTIBLE) {
        if (collectibleModelToAdd) {
            ConfirmAdding(collection);
        }
        return;
    }
    const QString owner = collection->OwnerProfileId();
    Track("curated_collections.collections.collection_clicked",
          {{"collections_mode", AnalyticsMode()},
           {"profile_id", IsOwn(owner) ? QString() : owner},
           {"collection_id", collection->Id()}});
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        CuratedCollectionScreens::GetUserCuratedCollectionScreen(
            owner, collection->Id(), LayoutDefinitions::CuratedCollectionScreenInitMode::VIEW));
    if (!owner.isEmpty() && !IsOwn(owner)) {
        ProfileManager::Instance()->SetProfileHeader(owner);
    }
}

Task<> CuratedCollectionsController::ConfirmAdding(CollectionInfoPtr collection) {
    // Held locally, because FinishAdding resets the member and the code after the awaits still
    // needs the card.
    const CollectibleModelPtr card = collectibleModelToAdd;
    const QString name = CuratedCollectionController::TrimCollectionName(collection->Name());
    const QString question =
        Replaced(I2Loc::Get("CuratedCollections/MSG_SURE_TO_ADD_COLLECTIBLE_TO_EXISTING_COLLECTION_TEMPLATE"),
                 card->FullName(), name);
    // Turns the popup's confirm callback into a task, so that question and update read as one
    // sequence.
    TaskCompletionSource<bool> answer;
    PopupManager::Instance()->Instantiate(question, std::nullopt, I2Loc::Get("Common/ADD"),
                                          I2Loc::Get("Common/Cancel"),
                                          {this, [answer] { answer.TrySetResult(true); }});
    if (!co_await answer.GetTask()) {
        co_return;
    }
    // This checks for a card already held and handles the errors itself, so null needs no message
    // here.
    const CollectionDetailedInfoPtr updated =
        co_await AddCollectibleToCollection({card->Id()}, collection, {});
    if (!updated) {
        co_return;
    }
    // A caller with its own callback gets the updated collection and no message is shown.
    // Otherwise a passive popup tells the user, and FinishAdding is passed for both of its
    // callbacks.
    if (onCollectibleAdded) {
        onCollectibleAdded(updated);
        FinishAdding();
        co_return;
    }
    const QString done =
        Replaced(I2Loc::Get("CuratedCollections/MSG_COLLECTIBLE_ADDED_TO_EXISTING_COLLECTION_TEMPLATE"),
                 card->FullName(), name);
    PopupManager::Instance()->ShowPassive(done, 2, std::nullopt,
                                          {this, &CuratedCollectionsController::FinishAdding},
                                          {this, &CuratedCollectionsController::FinishAdding});
}

void CuratedCollectionsController::FinishAdding() {
    // Emptied before going back: TransitionOut calls onSelectCollectionCancelled if it is still
    // set, which would report the finished addition as cancelled.
    onCollectibleAdded = {};
    onSelectCollectionCancelled = {};
    collectibleModelToAdd.reset();
    NavigateBack();
}

void CuratedCollectionsController::OnChangeFeaturedCollectibleSelected(const CollectionInfoPtr& collection) {
    // The featured card can be changed for the user's own collections in a user list; the pick
    // modes and the list of all collections ignore the tap.
    if (mode != Mode::USER_COLLECTIONS || !collection || !IsOwn(collection->OwnerProfileId())) {
        return;
    }
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        CuratedCollectionScreens::GetUserCuratedCollectionScreen(
            profileId, collection->Id(),
            LayoutDefinitions::CuratedCollectionScreenInitMode::EDIT_CURATED_COLLECTIBLE));
    Track("curated_collections.collections.set_featured_collectible_clicked",
          {{"collection_id", collection->Id()}});
}

void CuratedCollectionsController::OnFeaturedCollectibleClicked(const CollectionInfoPtr& collection,
                                                                const CollectibleModelPtr& card) {
    if (!collection || !card) {
        return;
    }
    // The detail mode follows the list, not the card: the pick modes use the selection one and
    // another user's list the one for others. The list of all collections keeps the default, even
    // where a collection belongs to someone else.
    CollectibleDetailModeData::Ptr detailMode = CollectibleDetailModeData::CuratedCollections;
    if (mode == Mode::ADD_COLLECTIBLE || mode == Mode::SELECT_COLLECTION) {
        detailMode = CollectibleDetailModeData::CuratedCollectionSelection;
    } else if (mode != Mode::ALL_COLLECTIONS && !profileId.isEmpty() && !IsOwn(profileId)) {
        detailMode = CollectibleDetailModeData::OthersCuratedCollections;
    }
    CollectibleDetail::CollectibleDetailsOpener::ShowCollectibleDetailsAsync(
        {card->Id()}, 0, detailMode, CacheTag, RenewCollectibleDetailsToken());
}

// Likes.

Task<> CuratedCollectionsController::OnLikeCollectionClicked(int index, CollectionInfoPtr collection,
                                                             bool isLiked) {
    if (Login::LoginNavigationHandler::ShowGuestPopup("curated_collections.collections.like_clicked")) {
        co_return;
    }
    // A collection whose state differs from isLiked has changed since the tap's value was taken,
    // so the tap is dropped.
    if (!collection || collection->Liked() != isLiked || mode == Mode::ADD_COLLECTIBLE ||
        mode == Mode::SELECT_COLLECTION) {
        co_return;
    }
    // Own collections are not liked from here; the tap shows who likes them instead.
    if (IsOwn(collection->OwnerProfileId())) {
        co_await OnCollectionLikeCounterClicked(index, collection);
        co_return;
    }
    if (!collection->SetLiked(!isLiked)) {
        co_return;
    }
    if (!pagesController->ReplaceItemInCache(index, collection)) {
        // Nothing was sent, so the like is not kept either.
        collection->SetLiked(isLiked);
        ShowLikeFailure(LikeCollectionResultCode::UNKNOWN_ERROR, collection, isLiked);
        co_return;
    }
    // Draws the new state before the request is awaited.
    UpdateView(pagesController->TotalCount());
    const auto result =
        co_await CuratedCollectionsService::Instance()->LikeCollection(collection->Id(), collection->Liked());
    // ALREADY_LIKED means the service holds the like already, so the shown state stands and counts
    // as a success.
    if (result.Code == LikeCollectionResultCode::SUCCESS ||
        result.Code == LikeCollectionResultCode::ALREADY_LIKED) {
        Track(isLiked ? "curated_collections.collections.unlike_clicked"
                      : "curated_collections.collections.like_clicked",
              {{"collections_mode", AnalyticsMode()}, {"collection_id", collection->Id()}});
        co_return;
    }
    // The collection itself is rolled back in either case; the list is redrawn just if the item
    // could be put back into the cache.
    collection->SetLiked(isLiked);
    if (pagesController->ReplaceItemInCache(index, collection)) {
        UpdateView(pagesController->TotalCount());
    }
    ShowLikeFailure(result.Code, collection, isLiked);
}

void CuratedCollectionsController::ShowLikeFailure(LikeCollectionResultCode code,
                                                   const CollectionInfoPtr& collection, bool isLiked) {
    const QString text = Replaced(I2Loc::Get(isLiked ? "CuratedCollections/MSG_FAILED_TO_UNLIKE_TEMPLATE"
                                                     : "CuratedCollections/MSG_FAILED_TO_LIKE_TEMPLATE"),
                                  CuratedCollectionController::TrimCollectionName(collection->Name()));
    ShowError(code, {}, text);
}

Task<> CuratedCollectionsController::OnCollectionLikeCounterClicked(int, CollectionInfoPtr collection) {
    // Opening the likers is left to a port that may be unset. This is tested before the guest
    // popup, so that nobody is asked to log in for a screen that cannot open.
    if (!collection || mode == Mode::ADD_COLLECTIBLE || mode == Mode::SELECT_COLLECTION ||
        !CuratedCollectionsPorts::OpenLikers) {
        co_return;
    }
    if (Login::LoginNavigationHandler::ShowGuestPopup("curated_collections.collections.view_likes_clicked")) {
        co_return;
    }
    // The token comes from likersRequest, which is cancelled when the screen is hidden or
    // destroyed.
    const std::optional<QStringList> likers =
        co_await CollectionLikersRequest::Fetch(this, TypeName, collection->Id(), likersRequest.Renew());
    if (!likers) {
        co_return;
    }
    // Up again before a frame has passed, so the overlay stays while the owner is looked up.
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const std::optional<ProfileViewModel> owner = co_await GetCollectionOwnerProfileModel(collection);
    loading.Hide();
    if (!owner) {
        co_return;
    }
    CuratedCollectionsPorts::OpenLikers(*owner, *likers);
    if (!owner->Id.isEmpty() && !IsOwn(owner->Id)) {
        ProfileManager::Instance()->SetProfileHeader(*owner);
    }
    const QString ownerId = collection->OwnerProfileId();
    Track("curated_collections.collections.view_likes_clicked",
          {{"collections_mode", AnalyticsMode()},
           {"profile_id", IsOwn(ownerId) ? QString() : ownerId},
           {"collection_id", collection->Id()}});
}

// Uses a profile that is already at hand where it can and asks ProfileManager last. An empty id in
// the reply is treated as a failure and reported here, so the caller just stops on nullopt.
Task<std::optional<ProfileViewModel>>
CuratedCollectionsController::GetCollectionOwnerProfileModel(CollectionInfoPtr collection) {
    const QString owner = collection->OwnerProfileId();
    switch (mode) {
    case Mode::INVALID:
        co_return std::nullopt;
    case Mode::ADD_COLLECTIBLE:
    case Mode::SELECT_COLLECTION:
        co_return userProfile ? userProfile : ProfileViewModel::Own();
    case Mode::USER_COLLECTIONS:
        // userProfile owns the listed collections, so it fits whichever of them was tapped.
        if (userProfile) {
            co_return userProfile;
        }
        if (IsOwn(owner)) {
            co_return ProfileViewModel::Own();
        }
        break;
    case Mode::ALL_COLLECTIONS:
        // Collections here have different owners, so the owner's id on the collection decides.
        if (IsOwn(owner)) {
            co_return ProfileViewModel::Own();
        }
        break;
    }
    const ProfileViewModel fetched = co_await ProfileManager::Instance()->GetProfileWithId(owner);
    if (fetched.Id.isEmpty()) {
        ShowError(GeneralResponseCode::UNKNOWN_ERROR,
                  QString(TypeName) +
                      " failed to get curated collection' owner profile info because of an unknown error",
                  {});
        co_return std::nullopt;
    }
    co_return fetched;
}

// Creating.

void CuratedCollectionsController::OnCreateCollectionSelected() {
    // Only the user's own list counts the user's collections; elsewhere the server decides.
    const bool ownList = mode == Mode::USER_COLLECTIONS && IsOwn(profileId);
    // Without a count and a maximum CreateCollection skips its limit checks. On the own list, with
    // 5 collections and a maximum of 5, it refuses before asking for a name.
    CreateCollection(ownList ? pagesController->KnownCount() : std::nullopt,
                     ownList ? maxCount : std::nullopt, {}, {},
                     OwnedCallback<CreateCollectionResultCode, QString, QString, QString>(
                         this, [this](CreateCollectionResultCode code, QString title, QString description,
                                      QString message) { ShowMessage(code, title, description, message); }),
                     {}, OwnedCallback<CollectionInfoPtr>(this, [this](CollectionInfoPtr created) {
                         // Going through OnCollectionSelected makes the new collection count as a
                         // tapped one: it is opened, picked or offered for the card, depending on
                         // the mode. If none came back, the list is reloaded.
                         if (created) {
                             OnCollectionSelected(created);
                         } else {
                             Refresh();
                         }
                     }));
    // Counts the tap whatever comes of it, as CreateCollection returns before a name is entered.
    Track("curated_collections.collections.create_clicked", {});
}

void CuratedCollectionsController::ShowModeDropdown() {
    const Ref<PopupDropdown> dropdown = modeDropdown;
    if (!dropdown) {
        return;
    }
    // The order of the options is tied to OnModeChanged: index 0 is the user's own list and 1 all
    // collections.
    dropdown->SetOptions(DropdownPopupData({I2Loc::Get("CuratedCollections/MY_COLLECTIONS"),
                                            I2Loc::Get("CuratedCollections/OTHERS_COLLECTIONS")},
                                           mode == Mode::ALL_COLLECTIONS ? 1 : 0));
    dropdown->SetActive(true);
}

void CuratedCollectionsController::OnModeChanged(int index) {
    // An index that already matches the mode meets neither condition, so setting the options from
    // SwitchMode cannot start another switch.
    if (index == 1 && mode == Mode::USER_COLLECTIONS && IsOwn(profileId)) {
        SwitchMode(Mode::ALL_COLLECTIONS);
    } else if (index == 0 && mode == Mode::ALL_COLLECTIONS) {
        SwitchMode(Mode::USER_COLLECTIONS);
    }
}

void CuratedCollectionsController::SwitchMode(Mode newMode) {
    if (newMode == mode || (newMode != Mode::ALL_COLLECTIONS && newMode != Mode::USER_COLLECTIONS)) {
        return;
    }
    // profileId, userProfile and mode are set before the rest, because the saved choice, the
    // dropdown index and the requests all depend on them.
    if (newMode == Mode::ALL_COLLECTIONS) {
        profileId = QString();
        userProfile.reset();
    } else {
        profileId = OwnId();
        userProfile = ProfileViewModel::Own();
    }
    mode = newMode;
    InitSortFilterData();
    ShowModeDropdown();
    RefreshAndScrollToTop();
    Track("curated_collections.collections.mode_switched", {{"collections_mode", AnalyticsMode()}});
}

// Sort, filter and search.

SortFilterDataPtr CuratedCollectionsController::GenerateSortFilterData(Mode forMode, int sortKey,
                                                                       const QList<int>& filterKeys) {
    // Builds what the popup shows and ticks, while GenerateSortFilter builds what is sent. Both
    // have to walk the same offered filters.
    auto data = std::make_shared<SortFilterData>();
    for (int key = 0; key < static_cast<int>(std::size(SortChoices)); ++key) {
        data->AddSort(key, I2Loc::Get(SortChoices[key].label), key == sortKey);
    }
    for (const int key : OfferedFilters(forMode)) {
        data->AddFilter(key, 0, I2Loc::Get(FilterLabel(key)), filterKeys.contains(key));
    }
    return data;
}

std::pair<std::optional<CuratedCollectionsController::Sorts>, std::optional<ValueMap>>
CuratedCollectionsController::GenerateSortFilter(Mode forMode, int sortKey, const QList<int>& filterKeys) {
    std::optional<Sorts> requestSorts;
    // A key outside 0 to 6 gives no sort, and the request then carries an empty one.
    if (sortKey >= 0 && sortKey < static_cast<int>(std::size(SortChoices))) {
        StringMap<bool> sort;
        sort.Set(SortChoices[sortKey].field, SortChoices[sortKey].ascending);
        requestSorts = Sorts{sort};
    }
    // Stays nullopt while nothing is ticked, which UpdateFilterView shows as all collections.
    std::optional<ValueMap> requestFilter;
    for (const int key : OfferedFilters(forMode)) {
        if (!filterKeys.contains(key)) {
            continue;
        }
        if (!requestFilter) {
            requestFilter.emplace();
        }
        if (key == HaveLikes) {
            // Ticked alone, this gives a filter of num_likers gt 0, that is, at least one like.
            requestFilter->Set("num_likers", ValueMap{{"gt", 0}});
        } else if (key == NotMine) {
            requestFilter->Set("owner_profile_id", ValueMap{{"ne", OwnId()}});
        } else {
            const auto current = ProfileManager::CurrentProfile();
            // Uses the same key as NotMine, with the ids the user follows, and comes after it in
            // the offered order. Without a current profile the list is empty.
            requestFilter->Set("owner_profile_id", current ? current->Following.Keys() : QStringList());
        }
    }
    return {requestSorts, requestFilter};
}

void CuratedCollectionsController::InitSortFilterData() {
    const auto [sortKey, filterKeys] = LoadSortFilterDataForMode(mode);
    const SortFilterDataPtr data = GenerateSortFilterData(mode, sortKey, filterKeys);
    // The keys are read back from the popup data, so the request matches what the popup shows as
    // ticked. No refresh is asked for here; SwitchMode starts its own afterwards.
    auto [newSorts, newFilter] = GenerateSortFilter(mode, data->GetSortKey(), data->GetFilterKeys());
    ApplySortFilterData(data, std::move(newSorts), std::move(newFilter), false);
}

void CuratedCollectionsController::ApplySortFilterData(const SortFilterDataPtr& data,
                                                       std::optional<Sorts> newSorts,
                                                       std::optional<ValueMap> newFilter, bool refresh) {
    sortFilterData = data;
    sorts = std::move(newSorts);
    filter = std::move(newFilter);
    // Selecting a collection adds a condition that FeaturedKey is not empty, even if the user
    // ticked nothing. Adding a card removes that key, so the condition does not narrow the list
    // there.
    if (mode == Mode::ADD_COLLECTIBLE && filter) {
        filter->Remove(FeaturedKey);
    }
    if (mode == Mode::SELECT_COLLECTION) {
        if (!filter) {
            filter.emplace();
        }
        filter->Set(FeaturedKey, ValueMap{{"ne", Value()}});
    }
    if (refresh) {
        ApplyFiltering();
    } else {
        UpdateFilterView();
    }
}

void CuratedCollectionsController::ApplyFiltering() {
    curatedCollectionsView->ResetLastScrollPosition();
    const int visible = curatedCollectionsView->MaxVisibleItemCount();
    // Asks for the first screenful, as the old range means nothing in a new result. With 8 cells
    // visible the range is 0 to 8; with 0 it is left empty and UpdateDataAsync asks the view.
    cachedVisibleItemIndices =
        visible > 0 ? std::optional<Lists::IndexRange>(Lists::IndexRange{0, visible}) : std::nullopt;
    UpdateFilterView();
    Refresh();
}

void CuratedCollectionsController::UpdateFilterView() {
    // The condition that ApplySortFilterData adds by itself in SELECT_COLLECTION is not the user's
    // choice, so a filter of just that key is shown as no filter.
    if (!filter || (filter->Count() == 1 && filter->Contains(FeaturedKey))) {
        curatedCollectionsView->SetFilterName(I2Loc::Get("Common/ALL"));
        return;
    }
    QStringList names;
    if (sortFilterData) {
        for (const SortFilter::FilterDataPtr& entry : sortFilterData->Filters()) {
            if (entry && entry->Active) {
                names.append(entry->Name);
            }
        }
    }
    curatedCollectionsView->SetFilterName(names.isEmpty() ? I2Loc::Get("Common/Filter") : names.join(", "));
}

void CuratedCollectionsController::OnSortFilterEvent() {
    if (!sortFilterData) {
        return;
    }
    // An unchanged choice is dropped, which spares a reload and a save.
    PopupManager::Instance()->InstantiateSortFilterPopup(
        sortFilterData, {this, [this](const SortFilterDataPtr& data, bool unchanged) {
                             if (!unchanged) {
                                 OnSortFilterChangeSelected(data);
                             }
                         }});
}

void CuratedCollectionsController::OnSortFilterChangeSelected(const SortFilterDataPtr& data) {
    if (!data) {
        return;
    }
    // Makes the next ShowDataLoading draw the full loading state, as the new result may share no
    // cells with the old one.
    shown = false;
    const int sortKey = data->GetSortKey();
    const QList<int> filterKeys = data->GetFilterKeys();
    auto [newSorts, newFilter] = GenerateSortFilter(mode, sortKey, filterKeys);
    SaveSortFilterDataForMode(mode, sortKey, filterKeys);
    ApplySortFilterData(data, std::move(newSorts), std::move(newFilter), true);
    // Sent as one string: HaveLikes with IAmFollowing gives 0;2, and no filter gives an empty
    // value. The sort is reported as its position in SortChoices.
    QStringList keys;
    for (const int key : filterKeys) {
        keys.append(QString::number(key));
    }
    Track("curated_collections.sort_filter",
          {{"collections_mode", AnalyticsMode()},
           {"profile_id", AnalyticsProfileId()},
           {"filter_keys", keys.isEmpty() ? Value() : Value(keys.join(";"))},
           {"sorted_by", QString::number(sortKey)},
           {"sort_filter_version", QString::number(SortFilterDataVersion)}});
}

void CuratedCollectionsController::OnSearchEvent(const QString& value) {
    // Qt compares a null and an empty string as equal, so clearing a search that is already empty
    // starts no reload.
    const QString text = value.isEmpty() ? QString() : value;
    if (text == search) {
        return;
    }
    search = text;
    ApplyFiltering();
    Track("curated_collections.search", {{"collections_mode", AnalyticsMode()},
                                         {"profile_id", AnalyticsProfileId()},
                                         {"search_term", search}});
}

PlayerPrefRecord<QString>*
CuratedCollectionsController::GetSortFilterDataForModePlayerPrefRecord(Mode forMode) const {
    // Null means that the choice is not written to the device, as for another user's list. Both
    // pick modes share one record.
    switch (forMode) {
    case Mode::USER_COLLECTIONS:
        return IsOwn(profileId) ? &AppSettings::OwnCuratedCollectionsSortFilter : nullptr;
    case Mode::ALL_COLLECTIONS:
        return &AppSettings::AllCuratedCollectionsSortFilter;
    case Mode::ADD_COLLECTIBLE:
    case Mode::SELECT_COLLECTION:
        return &AppSettings::SelectCuratedCollectionsSortFilter;
    default:
        return nullptr;
    }
}

std::pair<int, QList<int>> CuratedCollectionsController::LoadSortFilterDataForMode(Mode forMode) const {
    // Another user's list starts at the default and is not remembered. SaveSortFilterDataForMode
    // has the same test, so browsing it does not overwrite the choice for the own list, which has
    // the same mode.
    if (forMode == Mode::INVALID || (forMode == Mode::USER_COLLECTIONS && !IsOwn(profileId))) {
        return {DefaultSortKey, {}};
    }
    // The map answers first, so the settings are parsed just when it has no entry for the mode.
    if (const auto found = sortFilterSettingsMap.find(forMode); found != sortFilterSettingsMap.end()) {
        return {found->second.sort, found->second.filters.value_or(QList<int>())};
    }
    SortFilterPreference choice;
    choice.sort = DefaultSortKey;
    if (PlayerPrefRecord<QString>* record = GetSortFilterDataForModePlayerPrefRecord(forMode)) {
        const QString text = record->Value();
        if (!text.isEmpty()) {
            try {
                choice = FromJson<SortFilterPreference>(text);
            } catch (const std::exception& error) {
                // Settings that cannot be parsed are logged and replaced by the default, so the
                // list still opens. The stored text stays until the next save.
                EngineLog::Error(
                    Format("{0} failed to load saved settings from JSON '{1}' because of an error: {2}",
                           TypeName, text, QString::fromUtf8(error.what())));
                choice = SortFilterPreference{};
                choice.sort = DefaultSortKey;
            }
        }
    }
    // Stored for the fallback too, so the same broken text is not parsed and logged again.
    sortFilterSettingsMap[forMode] = choice;
    return {choice.sort, choice.filters.value_or(QList<int>())};
}

void CuratedCollectionsController::SaveSortFilterDataForMode(Mode forMode, int sortKey,
                                                             const QList<int>& filterKeys) const {
    if (forMode == Mode::INVALID || (forMode == Mode::USER_COLLECTIONS && !IsOwn(profileId))) {
        return;
    }
    SortFilterPreference choice;
    choice.sort = sortKey;
    choice.filters = filterKeys;
    // Set before writing, so the choice holds for this mode even if the record cannot be written.
    sortFilterSettingsMap[forMode] = choice;
    PlayerPrefRecord<QString>* record = GetSortFilterDataForModePlayerPrefRecord(forMode);
    if (!record) {
        return;
    }
    // The default sort without filters is kept as the absence of a record, which
    // LoadSortFilterDataForMode reads back as the same choice.
    if (sortKey == DefaultSortKey && filterKeys.isEmpty()) {
        if (record->Exists()) {
            record->Clear();
            PlayerPrefs::Save();
        }
        return;
    }
    try {
        record->SetValue(ToJson(choice));
    } catch (const std::exception& error) {
        EngineLog::Error(Format("{0} failed to save settings because of an error: {1}", TypeName,
                                QString::fromUtf8(error.what())));
        return;
    }
    // The version is written along with the first choice that is stored, and before the flush
    // below, so both reach the device together.
    if (!sortFilterDataVersionSaved) {
        sortFilterDataVersionSaved = true;
        AppSettings::CuratedCollectionsSortFilterVersion.SetValue(SortFilterDataVersion);
    }
    PlayerPrefs::Save();
}

} // namespace Vexlin::Curated
