/*
 * Drives a card grid split into pages, one page for each value of the current binder category.
 * Initialize settles the category, sorts and filters from defaults, saved preferences and binder
 * settings, then RefreshCollection asks CollectibleManager for the category values and
 * HandleGetIndicies hands them to the view. The view answers with category events, and the
 * handlers here give each new page a query built from the shared filters, sorts, search text and
 * profile. Searches, accepted sort choices and re-enabling lead back to RefreshCollection, and
 * each refresh cancels the one before it. Initialize must have run before the refresh and sort
 * methods do anything useful.
 */
#include "features/collection/presentation/CollectionController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/sortfilter/SortFilterHelper.h"
#include "cards/sortfilter/SortFilterSettings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "features/collection/business/CollectibleLayerSettings.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/CollectionView.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/sortfilter/SortFilterPopups.h"

#include <QRegularExpression>

namespace Vexlin::Collection {

using namespace Collectibles;
using SortFilter::SortFilterData;
using SortFilter::SortFilterDataPtr;
using SortFilter::SortFilterHelper;
using SortFilter::SortFilterSettings;

namespace {

// Filter key that makes ProfileFor query the other user's profile instead of the shown one.
constexpr auto TheyNeedFilter = "they_need";

// Empty when there is no profile manager, which OwnCards then compares like any other id.
QString SignedInProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// The base screens are the ones a user falls back to when no special collection mode is switched
// on; PreviewCustomOption and CheckScreenSwitched both rely on this test.
bool IsBaseCollectionScreen(const QString& screen) {
    return screen == ScreenTypes::MY_COLLECTION || screen == ScreenTypes::ALL_COLLECTION ||
           screen == ScreenTypes::OTHER_COLLECTION;
}

std::shared_ptr<const ScreenBinderSettingsDTO> ScreenSettings(const QString& screen) {
    const auto manager = CollectibleManager::Instance();
    return manager ? manager->GetScreenBinderSettingsDTOFor(screen) : nullptr;
}

// Missing settings and missing categories both come back as an empty list, so callers need no null
// checks before CategoryAt.
QList<ScreenCategoryDTO> CategoriesOf(const std::shared_ptr<const ScreenBinderSettingsDTO>& settings) {
    return settings && settings->Categories ? *settings->Categories : QList<ScreenCategoryDTO>();
}

// Gives nothing for a position outside the list or without a manager. Callers use that to step
// down to position 0, so a stale position from another screen does no harm.
std::optional<CategoryDTO> CategoryAt(const QList<ScreenCategoryDTO>& categories, int index) {
    const auto manager = CollectibleManager::Instance();
    if (!manager || index < 0 || index >= categories.size()) {
        return std::nullopt;
    }
    return manager->GetCategoryData(categories[index].Category);
}

} // namespace

// Builds the name under which a screen's choice is stored. With key "album" and screen "mine" the
// result is "album[mine]"; with an empty key it is just "mine". Loading and saving must both go
// through here, or a saved choice is not found again.
QString CollectionController::GetScreenTypeKey(const QString& screen, const QString& key) {
    return key.isEmpty() ? screen : key + "[" + screen + "]";
}

QString CollectionController::RetainedCategoryKey(const QString& screenTypeKey) {
    return QString(BinderCategoryName) + ":" + screenTypeKey;
}

// These listeners are added here and not in OnEnable, and OnDisable leaves them in place. A
// redemption that arrives while the grid is switched off can therefore still mark the collection
// as outdated for the next OnEnable.
void CollectionController::Awake() {
    GlobalEventDispatcher::Dispatcher().AddListener(this, &CollectionController::OnRedemptionAcquired);
    GlobalEventDispatcher::Dispatcher().AddListener(this, &CollectionController::OnMemoryUsageChanged);
    collectionView->Clear();
}

// Cancelling first keeps an index request that is still running from handing its result to
// HandleGetIndicies.
void CollectionController::OnDestroy() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    HideLoadingScreen();
}

// The view listeners go on before the possible refresh below, because a page announced through
// CategoryCreated gets its query and handlers only from CollectionViewOnCategoryCreated.
void CollectionController::OnEnable() {
    collectionView->CategoryCreated.Add(this, &CollectionController::CollectionViewOnCategoryCreated);
    collectionView->CategoryRemoved.Add(this, &CollectionController::CollectionViewOnCategoryRemoved);
    collectionView->CategorySelected.Add(this, &CollectionController::CollectionViewOnCategorySelected);
    collectionView->CategoryDeselected.Add(this, &CollectionController::CollectionViewOnCategoryDeselected);
    collectionView->SearchEvent.Add(this, &CollectionController::SearchEditEndHandler);
    collectionView->AddSortFilterListener(this, [this] { OnSortFilter(); });
    collectionView->AddFlipListener(this, [this] { FlipAllCollectibles(); });
    collectionView->AddToggleFlagsListener(this, [this] { InvokeToggleFlags(); });
    // Pages made while the grid was switched off were not heard of, so a grid without them loads again.
    if (initialized && (!dataFetched || collectiblesAcquiredSinceRefresh || listControllers.isEmpty())) {
        // Keeps the category index, so the user comes back to the page that was open, or to the
        // last one if the new list is shorter.
        RefreshCollection(true);
    }
    collectiblesAcquiredSinceRefresh = false;
}

// Takes back the registrations of OnEnable, so that switching the grid off and on does not stack
// them.
void CollectionController::OnDisable() {
    collectionView->CategoryCreated.RemoveAll(this);
    collectionView->CategoryRemoved.RemoveAll(this);
    collectionView->CategorySelected.RemoveAll(this);
    collectionView->CategoryDeselected.RemoveAll(this);
    collectionView->SearchEvent.RemoveAll(this);
    collectionView->RemoveButtonListeners(this);
}

// Decides which set of saved preferences is read and written. With nobody signed in, an empty
// current profile id counts as own.
bool CollectionController::OwnCards() const {
    return currentProfileId == SignedInProfileId();
}

// Takes the filters as an argument because a page query may carry one filter more than
// currentFilters. The other user's profile is used only when the filter is present and that id is
// not empty.
QString CollectionController::ProfileFor(const ValueMap& filters) const {
    return filters.Contains(TheyNeedFilter) && !otherUserProfileId.isEmpty() ? otherUserProfileId
                                                                             : currentProfileId;
}

// Cancels whatever runs on the old token and starts a fresh source. Work started afterwards must
// take its token from the new source, or it would be cancelled from the start.
void CollectionController::RenewCancellation() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
}

// Initial choice

std::optional<SortFilter::CustomBlockData>
CollectionController::GenerateCustomBlockDataForUserCollection(const QString& screenType,
                                                               const QList<CollectionMode>& collectionModes) {
    // Without modes there is no block at all, so the choice gets no tag option either.
    if (collectionModes.isEmpty()) {
        return std::nullopt;
    }
    SortFilter::CustomBlockData block;
    block.Title = I2Loc::Get("Common/VIEW");
    // The tag option has an empty last argument, its Meta, while each mode option carries its
    // screen type there. The tag option and the first mode both have key 0, so later code tells
    // them apart by Meta and not by key.
    block.Options.append(std::make_shared<SortFilter::CustomOptionData>(
        0, I2Loc::Get("Cards/SHOW_TAGS"), CollectibleLayerSettings::Instance()->GetAllFlagsEnabled(), false,
        QString()));
    for (int index = 0; index < collectionModes.size(); ++index) {
        const CollectionMode& mode = collectionModes[index];
        block.Options.append(std::make_shared<SortFilter::CustomOptionData>(
            index, mode.GetLabel(), mode.GetScreenType() == screenType, false, mode.GetScreenType()));
    }
    return block;
}

// Works out the starting choice and passes it to the longer overload. The order matters: defaults
// first, then the saved preferences over them, then the custom options, and only then the category
// and the sorts and filters derived from the finished choice.
void CollectionController::Initialize(const CollectionInitializationData& data,
                                      bool reuseExistingDataIfAvailable, bool keepScrollPosition) {
    // When existing data may be reused, the grid is only redrawn and the new initialization data
    // is ignored. After Clear, dataFetched is false, so this path stays closed until a load has
    // finished.
    if (initialized && reuseExistingDataIfAvailable && dataFetched) {
        RefreshWithExistingData(keepScrollPosition);
        return;
    }
    const auto settings = ScreenSettings(data.type);
    const QList<ScreenCategoryDTO> categories = CategoriesOf(settings);
    const QString mode = settings ? settings->Mode : QString();
    // The last argument separates preferences for the user's own cards from those for someone
    // else's. SaveChoice makes the same distinction through OwnCards.
    const auto saved = SortFilterSettings::Instance()->GetSortFilterData(
        GetScreenTypeKey(data.type, data.saveSortFilterFeatureKey), mode,
        data.profileId == SignedInProfileId());
    const SortFilterDataPtr choice = SortFilterHelper::GenerateScreenSortFilterData(
        data.defaultSortName, data.defaultFilterNames, data.type, data.defaultCategoryName);
    if (saved) {
        choice->LoadSortFilterDataPreferences(*saved);
    }
    if (const auto block = GenerateCustomBlockDataForUserCollection(data.type, data.collectionModes)) {
        if (!block->Title.trimmed().isEmpty()) {
            choice->SetCustomBlockTitle(block->Title);
        }
        for (const SortFilter::CustomOptionPtr& option : block->Options) {
            choice->AddCustomOption(option->Key, option->Name, option->Active, option->RegisterToggle,
                                    option->Meta);
        }
    }
    std::optional<CategoryDTO> category;
    const int chosen = choice->CategoryIndex();
    // Position 0 is treated like no explicit choice and goes through the default lookup below.
    // With four categories, a chosen 2 is taken directly, while 0 and 4 both fall through.
    if (!categories.isEmpty() && chosen >= 1 && chosen < categories.size()) {
        category = CategoryAt(categories, chosen);
    }
    if (!category) {
        int position = 0;
        // The default name was already given to GenerateScreenSortFilterData, so the first
        // category marked active in the choice supplies the position. If the third offered one is
        // active, position becomes 2; if none is, it stays 0.
        if (!data.defaultCategoryName.isEmpty()) {
            const auto& offered = choice->Categories();
            for (int index = 0; index < offered.size(); ++index) {
                if (offered[index]->Active) {
                    position = index;
                    break;
                }
            }
        }
        category = CategoryAt(categories, position);
        // The offered list and the binder's list may differ in length, so a position that finds
        // nothing falls back to the binder's first category.
        if (!category) {
            category = CategoryAt(categories, 0);
        }
    }
    if (!category) {
        // A screen type that the binder settings do not describe has nothing to group cards by.
        category = CategoryDTO();
    }
    // Must come after the saved preferences and custom options are in the choice, since the sorts
    // and filters are read from it here.
    const SortFilter::ScreenSortFilter form = SortFilterHelper::GenerateScreenSortFilter(*choice, data.type);
    Initialize(data, mode, category, choice, form.sorts, form.filter,
               CollectibleLayerSettings::Instance()->GetAllFlagsEnabled(), reuseExistingDataIfAvailable,
               keepScrollPosition);
}

void CollectionController::Initialize(const CollectionInitializationData& data, const QString& mode,
                                      const std::optional<CategoryDTO>& category,
                                      SortFilterDataPtr sortFilter, const ValueList& sorts,
                                      const ValueMap& filters, bool flags, bool reuseExistingDataIfAvailable,
                                      bool keepScrollPosition) {
    // A full load picks up newly acquired cards anyway, so the mark is dropped.
    collectiblesAcquiredSinceRefresh = false;
    if (initialized && reuseExistingDataIfAvailable && dataFetched) {
        RefreshWithExistingData(keepScrollPosition);
        return;
    }
    // Cancels a running load before the state below changes, so its answer cannot land in the new
    // screen's list.
    RenewCancellation();
    ShowLoadingScreen();
    Clear();
    currentScreen = data.type;
    currentProfileId = data.profileId;
    currentPageCount = data.pageCount;
    otherUserProfileId = data.otherUserProfileId;
    saveSortFilterFeatureKey = data.saveSortFilterFeatureKey;
    collectibleCreationData = data.collectibleCreationData;
    collectibleDataController = data.collectibleDataController;
    // The instance controller is shared by the pages and by FlipAllCollectibles, so one is made
    // when the caller brings none.
    if (!collectibleDataController.instanceController) {
        collectibleDataController.instanceController = std::make_shared<CollectibleInstanceController>();
    }
    collectibleDetailMode = data.collectibleDetailMode;
    categoryNameOverride = data.categoryNameOverride;
    onCollectibleTappedHandler = data.onCollectibleTappedHandler;
    // Filled before ResetFilters, which copies these entries into currentFilters. They stay in
    // force through later sort and filter changes.
    permanentFilters.clear();
    for (const auto& [key, value] : data.permanentFiltersDict) {
        permanentFilters.append({key, value});
    }
    retainCategoryFilterKey = data.retainCategoryFilterKey;
    // The remembered category value is read here, before the refresh further down can write the
    // same preference through OnCategoryChanged. A remembered value wins over the caller's
    // default.
    const QString retainedKey = RetainedCategoryKey(ScreenTypeKey());
    defaultCategoryFilterKey = retainCategoryFilterKey && PlayerPrefs::HasKey(retainedKey)
                                   ? PlayerPrefs::GetString(retainedKey)
                                   : data.defaultCategoryFilterKey;
    ResetFilters();
    currentSorts.clear();
    // Scroll positions are stored by category index, so they are thrown away unless the caller
    // asks to keep them.
    if (!keepScrollPosition || !categoryCollectionScrollPositions) {
        categoryCollectionScrollPositions.emplace();
    }
    categoryQuickScrollData.clear();
    currentMode = mode;
    sortFilterData = sortFilter;
    // Must be set before ApplySortFilter, because the refresh it starts uses the category's Sort
    // for its request.
    if (category) {
        currentCategory = *category;
    }
    // RefreshCollection returns at once while this is false, so it is set before ApplySortFilter
    // starts the first load.
    initialized = true;
    ApplySortFilter(sortFilter, sorts, filters, keepScrollPosition);
    toggleFlags = flags;
    collectionView->SwapToggleFlags(toggleFlags);
}

// Refreshing

Task<> CollectionController::RefreshCollection(bool preserveCategoryIndex) {
    // Asks for the values of the current category and rebuilds the pages from them. The method
    // suspends while the request runs, so other calls can change members in the meantime. With
    // preserveCategoryIndex false the grid returns to the first page, unless
    // defaultCategoryFilterKey names a value in the new list.
    collectiblesAcquiredSinceRefresh = false;
    if (!initialized) {
        co_return;
    }
    RenewCancellation();
    // Kept as a local copy: a later refresh replaces the source, and asking the member after the
    // wait would give the newer token, which is not cancelled.
    const CancellationToken token = cancellationTokenSource->Token();
    collectionView->Clear();
    ShowLoadingScreen();
    if (!preserveCategoryIndex) {
        // Listeners hear about the move to page 0 at once, with the value from the list loaded
        // earlier; HandleGetIndicies reports again when the new list is there.
        currentCategoryIndex = 0;
        OnCategoryChanged();
    }
    if (currentCategory.Sort.isEmpty()) {
        // Without a binder category there are no pages to ask for: the grid shows that it has no cards.
        HandleGetIndicies(QStringList());
        co_return;
    }
    // Computed from the filters as they stand now, so that the profile and the filters sent in the
    // request belong together.
    const QString profile = ProfileFor(currentFilters);
    std::optional<QStringList> indices;
    // Without a manager the result stays empty, and HandleGetIndicies treats that as a failed
    // load.
    if (const auto manager = CollectibleManager::Instance()) {
        indices = co_await manager->GetIndices(token, currentCategory.Sort, currentMode, profile,
                                               currentFilters, currentSearch);
    }
    // Drops the answer of a load that was cancelled while it waited, so it cannot replace the list
    // of a newer one.
    if (!token.IsCancelled()) {
        HandleGetIndicies(indices);
    }
    // Permanent filters do not count as the user's choice. With two permanent filters, a total of
    // two leaves the button plain and a total of three lights it.
    collectionView->HighlightFilter(currentFilters.Count() != permanentFilters.size());
}

// Finds name, short text and colour for one entry of the quick scroll bar. The override, when
// given, replaces the lookup for every value. Year "2023" is shortened to "23" while "99" stays
// whole. An unknown filter key, an unknown id or a missing manager gives an entry with empty
// texts, so the list keeps one entry per category value.
PreviewNodeData CollectionController::NodeDataFor(const QString& filterKey, const QString& value,
                                                  const QString& nameOverride) {
    if (!nameOverride.isEmpty()) {
        return PreviewNodeData(nameOverride, QString(), QString());
    }
    const auto manager = CollectibleManager::Instance();
    const QString key = filterKey.toLower();
    if (key == "parallel_id") {
        if (const auto parallel = manager ? manager->GetParallel(value) : nullptr) {
            return PreviewNodeData(parallel->Name(), parallel->Abbreviation(), parallel->HexColor());
        }
    } else if (key == "affiliation_id") {
        if (const auto team = manager ? manager->GetAffiliation(value) : nullptr) {
            // A team without an alias is shown by the first letter of its name.
            const QString shortName = !team->Alias().isEmpty() ? team->Alias() : team->Name().left(1);
            return PreviewNodeData(team->Name(), shortName, team->HexColor());
        }
    } else if (key == "year") {
        // A year keeps its last two digits; shorter text is shown whole.
        return PreviewNodeData(value, value.size() > 2 ? value.mid(2) : value, QString());
    } else if (key == "league_id") {
        if (const auto league = manager ? manager->GetLeague(value) : nullptr) {
            return PreviewNodeData(league->Name, league->ShortName, QString());
        }
    } else if (key == "designation_id") {
        if (const auto designation = manager ? manager->GetDesignation(value) : nullptr) {
            return PreviewNodeData(designation->Name, designation->Abbreviation, QString());
        }
    }
    return PreviewNodeData(QString(), QString(), QString());
}

// Takes the loaded values and ends the loading state. Without a result the earlier list and index
// stay, yet the load counts as done and listeners are told a count of 0. With one, the index is
// fitted to the new list: index 5 with three values becomes 2.
void CollectionController::HandleGetIndicies(const std::optional<QStringList>& indices) {
    if (indices) {
        indicesList = *indices;
        categoryQuickScrollData.clear();
        // One entry is made per value in the same order, because CollectionViewOnCategorySelected
        // reads both lists by the same index.
        for (const QString& value : indicesList) {
            categoryQuickScrollData.append(NodeDataFor(currentCategory.Filter, value, categoryNameOverride));
        }
        collectionView->Clear();
        // An empty list keeps the index at 0, so that a later refresh that keeps it starts on a real page.
        currentCategoryIndex = std::clamp(currentCategoryIndex, 0, std::max(0, int(indicesList.size()) - 1));
        // Moves to the page of a remembered value, wherever it now stands in the list. If the
        // value is gone, the fitted index stays.
        if (!defaultCategoryFilterKey.isEmpty()) {
            if (const qsizetype found = indicesList.indexOf(defaultCategoryFilterKey); found >= 0) {
                currentCategoryIndex = int(found);
            }
            // Cleared whether or not it was found, so it steers one load and does not pull later
            // refreshes back to that page.
            defaultCategoryFilterKey.clear();
        }
        // Runs after the index is final, so the stored preference and the listeners get the page
        // that Init opens.
        OnCategoryChanged();
        collectionView->Init(int(indicesList.size()), categoryQuickScrollData, currentCategoryIndex);
    }
    dataFetched = true;
    HideLoadingScreen();
    CategoryCountChanged.Raise(indices ? int(indices->size()) : 0);
}

// Does nothing while the index points outside the list, as with an empty result; a remembered
// category is then not overwritten.
void CollectionController::OnCategoryChanged() {
    const std::optional<QString> value = CurrentCategoryFilterKey();
    if (!value) {
        return;
    }
    if (retainCategoryFilterKey) {
        PlayerPrefs::SetString(RetainedCategoryKey(ScreenTypeKey()), *value);
        PlayerPrefs::Save();
    }
    CurrentCategoryChanged.Raise(currentCategoryIndex, *value);
}

void CollectionController::RefreshWithExistingData(bool keepScrollPosition) {
    if (!initialized) {
        VELog::LogError("Trying to refresh an uninitialized collection");
        return;
    }
    collectionView->Refresh(keepScrollPosition);
}

// Reloads just the open page. If the view reports that it could not, the whole collection is
// loaded again at the same index.
void CollectionController::RefreshCategory() {
    const CancellationToken token =
        cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
    if (!collectionView->RefreshCategory(currentCategoryIndex, token)) {
        RefreshCollection(true);
    }
}

// Puts a finished choice in force and reloads. The chosen filters are laid over the permanent ones
// that ResetFilters restores. Keeping the scroll position also keeps the category index.
void CollectionController::ApplySortFilter(SortFilterDataPtr data, const ValueList& sorts,
                                           const ValueMap& filters, bool keepScrollPosition) {
    ResetFilters();
    sortFilterData = std::move(data);
    for (const auto& [key, value] : filters) {
        currentFilters.Set(key, value);
    }
    currentSorts = sorts;
    if (!keepScrollPosition || !categoryCollectionScrollPositions) {
        categoryCollectionScrollPositions.emplace();
    }
    RefreshCollection(keepScrollPosition);
}

// Brings the filters back to the permanent ones alone. The highlight goes off here and is worked
// out again by whoever adds filters afterwards.
void CollectionController::ResetFilters() {
    currentFilters = ValueMap();
    for (const auto& [key, value] : permanentFilters) {
        currentFilters.Set(key, value);
    }
    collectionView->HighlightFilter(false);
}

void CollectionController::Clear() {
    // Emptied before ClearSearch, so that SearchEditEndHandler sees equal texts and does not start
    // a refresh in the middle of clearing.
    currentSearch.clear();
    collectionView->Clear();
    collectionView->ClearSearch();
    // The search bar's own notice finds nothing changed, so the search layout is left here.
    collectionView->SetIsSearch(false);
    // Closes the reuse path of Initialize and makes the next OnEnable load again if no new load
    // has finished by then.
    dataFetched = false;
}

// Frees the shown cards but keeps the filters, sorts and category, so a later refresh can rebuild
// the same view. The token is renewed first to stop work still running for those cards.
void CollectionController::ClearCollectibles() {
    RenewCancellation();
    collectionView->DestroyCollectibles();
    MemoryManager::UnloadUnusedAssets();
}

// After this, refreshes and the sort popup do nothing until Initialize runs again. Dropping the
// handler also releases whatever it captured.
void CollectionController::Reset() {
    onCollectibleTappedHandler = {};
    initialized = false;
}

// Swaps the card display data without asking for the category values again. False means the caller
// cannot rely on the swap; with no pages or no open page it is returned straight away.
bool CollectionController::TryUpdateCollectibleData(CollectibleCreationDataPtr creationData,
                                                    CollectibleDataController dataController) {
    if (!initialized || !currentListController || listControllers.isEmpty()) {
        return false;
    }
    // Each page is asked before the members change, so the stored creation data and data
    // controller are replaced only when no page has refused.
    for (CollectionListController* list : listControllers) {
        if (!list->UpdateCollectibleData(creationData)) {
            return false;
        }
    }
    collectibleCreationData = std::move(creationData);
    collectibleDataController = std::move(dataController);
    for (CollectionListController* list : listControllers) {
        list->UpdateDataController(collectibleDataController);
    }
    RefreshWithExistingData(true);
    return true;
}

Task<CollectibleModelPtr>
CollectionController::GetCollectibleModelAtIndex(int index, std::optional<CancellationToken> token) {
    if (!currentListController) {
        co_return nullptr;
    }
    co_return co_await currentListController->GetCollectibleModelAtIndex(index, token);
}

QList<CollectibleModelPtr> CollectionController::GetAllModels() const {
    return currentListController ? currentListController->GetAllModels() : QList<CollectibleModelPtr>();
}

void CollectionController::ScrollToTop() {
    if (currentListController) {
        currentListController->ScrollToTop();
    }
}

// Each sort is expected as a map with the sort name as its key; entries of another kind are
// skipped.
bool CollectionController::HasSort(const QString& sort) const {
    for (const Value& entry : currentSorts) {
        if (const ValueMap* map = entry.AsMap(); map && map->Contains(sort)) {
            return true;
        }
    }
    return false;
}

// Nothing before the first load or for an empty list. Callers that remember the page turn this
// into an empty text, which HandleGetIndicies reads as no page to look for.
std::optional<QString> CollectionController::CurrentCategoryFilterKey() const {
    if (currentCategoryIndex < 0 || currentCategoryIndex >= indicesList.size()) {
        return std::nullopt;
    }
    return indicesList[currentCategoryIndex];
}

// An assigned loading screen has priority. Otherwise one is requested from LoadingManager and
// held, so repeated calls before HideLoadingScreen do not stack more of them.
void CollectionController::ShowLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->ShowDefault(true);
        return;
    }
    if (!generatedLoadingScreen) {
        if (const auto manager = LoadingManager::Instance()) {
            // Covers the parent object when there is one, and this object itself at the top of the
            // scene.
            const Ref<SceneObject> holder = Object()->Parent();
            generatedLoadingScreen = manager->ShowTargetedLoadingScreen(
                Ref<QObject>(holder ? holder.Get() : Object().Get()), LoadingScreenType::Default);
        }
    }
}

void CollectionController::HideLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->Hide();
        return;
    }
    if (generatedLoadingScreen) {
        if (const auto manager = LoadingManager::Instance()) {
            manager->HideTargetedLoadingScreen(generatedLoadingScreen, LoadingScreenType::Default);
        }
        // Forgotten even when the manager is already gone, so the next ShowLoadingScreen asks for
        // a new one.
        generatedLoadingScreen = nullptr;
    }
}

// Pages

void CollectionController::CollectionViewOnCategoryCreated(const Ref<CollectionListController>& list,
                                                           int index) {
    if (!list) {
        return;
    }
    // The list is reset before it gets its new query and handlers, which follow below.
    list->Reset();
    // A copy, so that the value of this page stays out of currentFilters and out of the other
    // pages. If the category filters by "year" and the second value is "2023", page 1 asks for the
    // shared filters plus year 2023.
    ValueMap filters = currentFilters;
    const QString value = index >= 0 && index < indicesList.size() ? indicesList[index] : QString();
    if (!currentCategory.Filter.isEmpty() && !value.isEmpty()) {
        filters.Set(currentCategory.Filter, value);
    }
    const float position =
        categoryCollectionScrollPositions && categoryCollectionScrollPositions->contains(index)
            ? categoryCollectionScrollPositions->value(index)
            : NoScrollPosition;
    const CollectionHelperInitializationData query(filters, currentSorts, currentMode, currentSearch,
                                                   ProfileFor(filters), currentPageCount);
    const CollectionListInitializationData listData(currentProfileId, position, collectibleDetailMode);
    // Default creation data is made once and stored, so pages created later share it.
    if (!collectibleCreationData) {
        collectibleCreationData = std::make_shared<CollectibleCreationData>();
        collectibleCreationData->Size = Templates::TemplateSize::Small;
        collectibleCreationData->AllowRotation = true;
    }
    list->Init(query, collectibleCreationData, collectibleDataController, listData);
    list->SetCollectibleTappedHandler(onCollectibleTappedHandler);
    list->OnCollectibleCreated.Add(this, &CollectionController::OnListCollectibleCreated);
    list->OnCollectibleDestroyed.Add(this, &CollectionController::OnListCollectibleDestroyed);
    list->FlipEvent.Add(this, &CollectionController::FlipAllCollectibles);
    // These two events reach every open page at once. FlipAllCollectibles and OnToggleFlags also
    // use them to see whether any page is there to react.
    FlipCollectibles.Add(list.Get(), &CollectionListController::FlipAllCollectibles);
    ToggleFlags.Add(list.Get(), &CollectionListController::ToggleFlags);
    collectionView->SetFlipButtonInteractable(true);
    collectionView->SetToggleFlagsButtonInteractable(true);
    listControllers.insert(list.Get());
}

void CollectionController::CollectionViewOnCategoryRemoved(const Ref<CollectionListController>& list,
                                                           int index) {
    Q_UNUSED(index);
    if (!list) {
        return;
    }
    list->OnCollectibleCreated.RemoveAll(this);
    list->OnCollectibleDestroyed.RemoveAll(this);
    list->FlipEvent.RemoveAll(this);
    // Must be undone together with the entry in listControllers, which holds plain pointers; a
    // page left in any of them would still be called after its removal.
    FlipCollectibles.RemoveAll(list.Get());
    ToggleFlags.RemoveAll(list.Get());
    collectionView->SetFlipButtonInteractable(false);
    collectionView->SetToggleFlagsButtonInteractable(false);
    listControllers.remove(list.Get());
}

void CollectionController::CollectionViewOnCategorySelected(const Ref<CollectionListController>& list,
                                                            int index) {
    currentListController = list;
    if (index >= 0 && index < categoryQuickScrollData.size()) {
        collectionView->SetCategoryText(categoryQuickScrollData[index].Name);
    }
    // Set before OnCategoryChanged, which reads the value of the page from this index.
    currentCategoryIndex = index;
    // The same page can be selected more than once, so the check keeps a single registration.
    if (list &&
        !list->PositionUpdated.Contains(this, &CollectionController::OnListControllerPositionUpdated)) {
        list->PositionUpdated.Add(this, &CollectionController::OnListControllerPositionUpdated);
    }
    OnCategoryChanged();
}

void CollectionController::CollectionViewOnCategoryDeselected(const Ref<CollectionListController>& list,
                                                              int index) {
    Q_UNUSED(index);
    // Only the selected page may report its position, because OnListControllerPositionUpdated
    // files it under currentCategoryIndex.
    if (list) {
        list->PositionUpdated.Remove(this, &CollectionController::OnListControllerPositionUpdated);
    }
}

void CollectionController::OnListControllerPositionUpdated(float position) {
    // The two ends are not recorded, which leaves a position stored earlier for this page as it
    // is.
    if (position == 0 || position == 1) {
        return;
    }
    if (!categoryCollectionScrollPositions) {
        categoryCollectionScrollPositions.emplace();
    }
    categoryCollectionScrollPositions->insert(currentCategoryIndex, position);
}

// Controls

void CollectionController::SearchEditEndHandler(const QString& text) {
    // Stops a repeated notice with the same text, including the one caused by Clear, from loading
    // again.
    if (text == currentSearch) {
        return;
    }
    currentSearch = text;
    if (text.isEmpty()) {
        collectionView->SetIsSearch(false);
    } else {
        collectionView->SetIsSearch(true);
        // The names of the sorts in force go along with the tracked search, joined by spaces, or
        // "Default" when there are none.
        QStringList sortKeys;
        for (const Value& entry : currentSorts) {
            if (const ValueMap* map = entry.AsMap()) {
                sortKeys.append(map->Keys());
            }
        }
        AnalyticsManager::TrackSearch("Cards", text, false,
                                      sortKeys.isEmpty() ? QString("Default") : sortKeys.join(' '));
    }
    // Remembered before RefreshCollection(false) sets the index to 0, so the user stays on the
    // same category value if the search results still contain it.
    defaultCategoryFilterKey = CurrentCategoryFilterKey().value_or(QString());
    RefreshCollection(false);
    SearchEvent.Raise(text);
}

// Reached from the flip button and from a page's own FlipEvent. Without open pages nothing
// changes, not even the button picture.
void CollectionController::FlipAllCollectibles() {
    if (!FlipCollectibles.HasListeners()) {
        return;
    }
    // The shared flip state turns before the pages are told, so it is already up to date when they
    // react.
    if (collectibleDataController.instanceController) {
        collectibleDataController.instanceController->FlipAll();
    }
    collectionView->RotateFlipButtonImage();
    FlipCollectibles.Raise();
}

// With no open page the call ends before toggleFlags changes, and nothing is tracked.
void CollectionController::OnToggleFlags(bool toggle) {
    if (!ToggleFlags.HasListeners()) {
        return;
    }
    toggleFlags = toggle;
    collectionView->SwapToggleFlags(toggle);
    ToggleFlags.Raise(toggle);
    AnalyticsManager::ImmediateTrackEventMetadata("collection.toggle_tags_eyes_button",
                                                  AnalyticsMetadata{{"tags_on", toggle ? "True" : "False"}});
}

// Events

void CollectionController::OnRedemptionAcquired(const RedemptionAcquiredEvent& event) {
    // Only noted here; OnEnable acts on it, and any refresh clears it.
    if (!event.Collectibles.isEmpty()) {
        collectiblesAcquiredSinceRefresh = true;
    }
}

void CollectionController::OnMemoryUsageChanged(const MemoryManager::MemoryUsageChanged& event) {
    if (int(event.MemoryUsage) < int(MemoryUsage::High)) {
        return;
    }
    const bool critical = event.MemoryUsage == MemoryUsage::Critical;
    int cleared = 0;
    // Pages out of sight are cleared first and take the critical flag. The open page is handled
    // separately and gets false even at critical usage, so it is treated more mildly than the
    // others.
    for (CollectionListController* list : listControllers) {
        if (list != currentListController.Get()) {
            cleared += list->ClearCache(critical, event.PercentageToClear);
        }
    }
    if (currentListController) {
        cleared += currentListController->ClearCache(false, event.PercentageToClear);
    }
    if (cleared > 0) {
        // The share is a fraction: 0.25 is written as "25.0" and then cut to "25", while 0.125
        // stays "12.5".
        VELog::LogWarning(QString("Removed %1 items (%2%) form the %3 pool")
                              .arg(cleared)
                              .arg(QString::number(event.PercentageToClear * 100, 'f', 1)
                                       .remove(QRegularExpression("\\.0$")))
                              .arg("CollectionController"));
    }
}

// Sort and filter

void CollectionController::OnSortFilter() {
    if (!initialized || !sortFilterData || !SortFilter::SortFilterPopups::Show) {
        return;
    }
    // PreviewCustomOption compares against this and moves it along while the popup is open, so
    // each opening must start from the screen really shown.
    popupScreenType = currentScreen;
    SortFilter::SortFilterPopups::Show(sortFilterData,
                                       {this, &CollectionController::OnAcceptScreenBinderSettingsSortFilter});
}

// Gives the choice that the popup should show after a mode option was switched, with the saved
// preferences of that mode's screen. Null means there is nothing to swap: the position is invalid,
// the option is the tag option with its empty Meta, or the screen stays the same.
SortFilterDataPtr CollectionController::PreviewCustomOption(const SortFilterData& current, int position) {
    const auto& block = current.GetCustomBlockData();
    if (!block || position < 0 || position >= block->Options.size() ||
        block->Options[position]->Meta.isEmpty()) {
        return nullptr;
    }
    const SortFilter::CustomOptionPtr option = block->Options[position];
    QString screen = option->Meta;
    // Switching a mode off while a special screen is previewed leads back to a base screen, chosen
    // by whose cards are shown.
    if (!option->Active && !IsBaseCollectionScreen(popupScreenType)) {
        screen = OwnCards() ? ScreenTypes::MY_COLLECTION : ScreenTypes::OTHER_COLLECTION;
    }
    if (screen == popupScreenType) {
        return nullptr;
    }
    const auto settings = ScreenSettings(screen);
    const auto saved =
        SortFilterSettings::Instance()->GetSortFilterData(GetScreenTypeKey(screen, saveSortFilterFeatureKey),
                                                          settings ? settings->Mode : QString(), OwnCards());
    // Works on a copy, so the current choice is untouched.
    const SortFilterDataPtr preview = current.Clone<SortFilterData>();
    if (saved) {
        preview->LoadSortFilterDataPreferences(*saved);
    }
    // Done after loading the preferences, so the mode options match the click: switching one on
    // leaves just the entry with its Meta active, switching it off leaves none. The tag option is
    // skipped.
    if (const auto& previewBlock = preview->GetCustomBlockData()) {
        for (const SortFilter::CustomOptionPtr& entry : previewBlock->Options) {
            if (!entry->Meta.isEmpty()) {
                entry->Active = option->Active && entry->Meta == option->Meta;
            }
        }
    }
    // Moved last, so the next switch in the same popup is compared with the screen now previewed.
    popupScreenType = screen;
    return preview;
}

// The same object counts as changed, since comparing it with itself could not show edits made in
// place.
bool CollectionController::NeedsRefreshing(const SortFilterData* old, const SortFilterData& next) {
    if (!old || old == &next) {
        return true;
    }
    if (next.CompareKeys(*old) || !next.CompareKeysWithoutOptions(*old)) {
        return true;
    }
    // From here a reload is spared in one case: one side has no custom option key and the other
    // has exactly one with an empty text. No keys against (0, "") gives false; no keys against (1,
    // "mine") gives true.
    const QList<std::pair<int, QString>> before = old->GetCustomOptionKeys();
    const QList<std::pair<int, QString>> after = next.GetCustomOptionKeys();
    if (before.isEmpty() && after.size() == 1 && after.first().second.isEmpty()) {
        return false;
    }
    if (before.size() == 1 && before.first().second.isEmpty() && after.isEmpty()) {
        return false;
    }
    return true;
}

void CollectionController::OnAcceptScreenBinderSettingsSortFilter(const SortFilterDataPtr& data,
                                                                  bool unchanged) {
    if (unchanged || !data) {
        return;
    }
    ApplyScreenBinderSettingsSortFilter(data, false);
}

// Uses the same name, mode and ownership as the lookups in Initialize and PreviewCustomOption, so
// the choice is found again there.
void CollectionController::SaveChoice(const QString& screen, const SortFilterData& data) {
    const auto settings = ScreenSettings(screen);
    SortFilterSettings::Instance()->SaveSortFilterData(GetScreenTypeKey(screen, saveSortFilterFeatureKey),
                                                       settings ? settings->Mode : QString(), OwnCards(),
                                                       data.GenerateFilterDataPreferences());
}

void CollectionController::ApplyScreenBinderSettingsSortFilter(SortFilterDataPtr data,
                                                               bool keepScrollPosition) {
    // Compared before sortFilterData is replaced below, as the old choice is gone after that.
    const bool needsRefresh = NeedsRefreshing(sortFilterData.get(), *data);
    // Lets a reload return to the category value now shown, even if its position in the new list
    // differs.
    defaultCategoryFilterKey = CurrentCategoryFilterKey().value_or(QString());
    ResetFilters();
    sortFilterData = data;
    QString selectedScreen;
    const bool switched = CheckScreenSwitched(data, selectedScreen);
    const QList<ScreenCategoryDTO> categories = CategoriesOf(ScreenSettings(selectedScreen));
    if (const auto category = CategoryAt(categories, data->GetCategoryKey())) {
        currentCategory = *category;
    } else if (const auto first = CategoryAt(categories, 0)) {
        // The choice may carry the position of another screen's category.
        currentCategory = *first;
    }
    // Saved before ModeChanged is raised, so a listener that initializes the selected screen
    // already finds this choice.
    SaveChoice(selectedScreen, *data);
    // A switch to another screen is left to the listeners of ModeChanged; this grid does not load
    // here.
    if (switched) {
        ModeChanged.Raise(selectedScreen);
        return;
    }
    const SortFilter::ScreenSortFilter form =
        SortFilterHelper::GenerateScreenSortFilter(*data, selectedScreen);
    if (needsRefresh) {
        ApplySortFilter(data, form.sorts, form.filter, keepScrollPosition);
    } else {
        // Only the overlay flags changed: the shown choice stays in force for later pages and searches.
        for (const auto& [key, value] : form.filter) {
            currentFilters.Set(key, value);
        }
        currentSorts = form.sorts;
        collectionView->HighlightFilter(currentFilters.Count() != permanentFilters.size());
    }
}

void CollectionController::ApplySortFilter(SortFilterDataPtr data, const CategoryDTO& category,
                                           const ValueList& sorts, const ValueMap& filters) {
    // With the same category position the page index and scroll positions still fit and are kept.
    // Otherwise the shown value is remembered and looked up in the new list.
    const bool keep = sortFilterData && data && sortFilterData->CategoryIndex() == data->CategoryIndex();
    if (!keep) {
        defaultCategoryFilterKey = CurrentCategoryFilterKey().value_or(QString());
    }
    ResetFilters();
    sortFilterData = data;
    currentCategory = category;
    QString selectedScreen;
    const bool switched = CheckScreenSwitched(data, selectedScreen);
    if (data) {
        SaveChoice(selectedScreen, *data);
    }
    if (switched) {
        ModeChanged.Raise(selectedScreen);
        return;
    }
    // The shorter overload resets the filters again and starts the load, so the filters are passed
    // on instead of being set here.
    ApplySortFilter(data, sorts, filters, keep);
}

// Does two things: it carries out a change of the tag option, and it finds the screen the choice
// asks for. The result is true only when that screen differs from the current one; otherwise
// selectedScreen is set to the current screen, so callers can use it either way.
bool CollectionController::CheckScreenSwitched(const SortFilterDataPtr& data, QString& selectedScreen) {
    const auto& block = data ? data->GetCustomBlockData() : nullptr;
    if (data && GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle()) && block &&
        !block->Options.isEmpty()) {
        for (const SortFilter::CustomOptionPtr& option : block->Options) {
            if (option->Meta.isEmpty()) {
                // Compared with the shared layer setting, so an unchanged tag option does not
                // raise the event or get tracked again.
                if (option->Active != CollectibleLayerSettings::Instance()->GetAllFlagsEnabled()) {
                    OnToggleFlags(option->Active);
                }
                break;
            }
        }
        selectedScreen.clear();
        // The first active mode wins.
        for (const SortFilter::CustomOptionPtr& option : block->Options) {
            if (!option->Meta.isEmpty() && option->Active) {
                selectedScreen = option->Meta;
                break;
            }
        }
        // With no mode active, a special screen gives way to a base one. On a base screen the name
        // stays empty and no switch is reported.
        if (selectedScreen.isEmpty() && !IsBaseCollectionScreen(currentScreen)) {
            selectedScreen = OwnCards() ? ScreenTypes::MY_COLLECTION : ScreenTypes::OTHER_COLLECTION;
        }
        if (!selectedScreen.isEmpty() && selectedScreen != currentScreen) {
            return true;
        }
    }
    selectedScreen = currentScreen;
    return false;
}

} // namespace Vexlin::Collection
