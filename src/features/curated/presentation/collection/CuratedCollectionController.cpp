/*
 * Runs the screen of one curated collection: it loads the collection, keeps an editable copy and
 * feeds both the header and the card grid from that copy. Initialize takes the ids and restores
 * the view mode and sort choice; UpdateDataAsync then fetches the collection, rebuilds the copy
 * and shows the header before the cards. Events connected in Awake lead to handlers that store
 * preferences, open card details or reload. Card ids are read from the copy, so pending edits
 * appear in the grid and in the details before they are saved.
 */
#include "features/curated/presentation/collection/CuratedCollectionController.h"

#include "cards/grids/FilteredPagedRemovableCollectibles.h"
#include "cards/sortfilter/SortFilterHelper.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/localization/TextHighlights.h"
#include "core/prefs/AppSettings.h"
#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/curated/presentation/CuratedCollectionErrors.h"
#include "features/curated/presentation/collection/CuratedCollectionDetailsView.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/navigation/Navigator.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Curated {
namespace {

using CollectibleDetail::CollectibleDetailModeData;
using Profile::ProfileManager;
using SortFilter::SortFilterDataPtr;

constexpr auto TypeName = "CuratedCollectionController";

QString OwnId() {
    return ProfileManager::Instance()->ProfileId();
}

// Returns the first problem found, or nullopt when the text passes. Blank text is tested first, so
// whitespace alone gets the plain warning. The tag warning gets the offending tag in quotes only
// if the localized template has a {0} slot; otherwise the template is returned as it is.
std::optional<QString> CheckText(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return I2Loc::Get("CuratedCollections/COLLECTION_NAME_INVALID");
    }
    if (const std::optional<QString> tag = UIUtility::TryGetInvalidRichText(text)) {
        QString warning = I2Loc::Get("CuratedCollections/COLLECTION_NAME_INVALID_TAG_TEMPLATE");
        if (!warning.isEmpty() && warning.contains("{0}")) {
            warning.replace("{0}", '\'' + *tag + '\'');
        }
        return warning;
    }
    return std::nullopt;
}

} // namespace

QString CuratedCollectionController::TrimCollectionName(const QString& name) {
    return RichText::Escape(name);
}

std::optional<QString> CuratedCollectionController::CheckCollectionName(const QString& collectionName) {
    if (std::optional<QString> warning = CheckText(collectionName)) {
        return warning;
    }
    // The second pass looks at what remains once the markup is gone, so a name made of nothing but
    // tags is refused as blank even if each tag is acceptable in itself.
    return CheckText(TextHighlights::RemoveHtmlTags(collectionName));
}

QString CuratedCollectionController::TrimSpaces(const QString& name) {
    // The range from first up to, but not including, last shrinks from both ends. For two spaces,
    // "a b" and one more space, the size is 6, first stops at 2 and last at 5, so mid(2, 3) gives
    // "a b". A name of spaces alone ends with first equal to last and yields an empty string.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first] == u' ') {
        ++first;
    }
    while (last > first && name[last - 1] == u' ') {
        --last;
    }
    return name.mid(first, last - first);
}

void CuratedCollectionController::Awake() {
    ScreenControllerBase::Awake();
    const Ref<CuratedCollectionDetailsView> header = collectionDetailsView;
    header->ChangeFeaturedCollectibleSelected.Add(
        this, &CuratedCollectionController::OnChangeFeaturedCollectibleSelected);
    header->FeaturedCollectibleClicked.Add(this, &CuratedCollectionController::OnFeaturedCollectibleClicked);
    header->RenameSelected.Add(this, &CuratedCollectionController::OnRenameSelected);
    header->AddCollectibleSelected.Add(this, &CuratedCollectionController::OnAddCollectibleSelected);
    header->CompleteEditingSelected.Add(this, &CuratedCollectionController::OnCompleteEditingSelected);
    header->EditSelected.Add(this, &CuratedCollectionController::OnEditSelected);
    header->DuplicateSelected.Add(this, &CuratedCollectionController::OnDuplicateSelected);
    // The delete and like handlers are coroutines, so lambdas call them and drop the returned
    // task. Nothing here awaits them or sees their result.
    header->DeleteSelected.Add(
        this, [this](const CollectionDetailedInfoPtr& collection) { OnDeleteSelected(collection); });
    header->LikeClicked.Add(this, [this](const CollectionDetailedInfoPtr& collection, bool isLiked) {
        OnLikeClicked(collection, isLiked);
    });
    header->LikeCounterClicked.Add(
        this, [this](const CollectionDetailedInfoPtr& collection) { OnLikeCounterClicked(collection); });
    const Ref<Collectibles::FilteredPagedRemovableCollectiblesController> cards = collectiblesController;
    cards->CollectibleClicked.Add(this, &CuratedCollectionController::OnCollectibleClicked);
    cards->RemoveCollectibleSelected.Add(
        this,
        [this](const CollectibleModelPtr& card, int index, const QString&, const std::optional<ValueList>&,
               const std::optional<ValueMap>&) { OnRemoveCollectibleSelected(card, index); });
    cards->RefreshSelected.Add(this, &CuratedCollectionController::RefreshAndScrollToTop);
    cards->SortFilterChangeSelected.Add(this, &CuratedCollectionController::OnSortFilterChangeSelected);
    cards->SearchChanged.Add(this, &CuratedCollectionController::OnSearchChanged);
    cards->SwitchViewModeSelected.Add(this, &CuratedCollectionController::OnSwitchViewModeSelected);
    initialUpdateOnCanvasBecomeVisible = updateOnCanvasBecomeVisible;
}

void CuratedCollectionController::OnDestroy() {
    likersRequest.Cancel();
    if (selectCollectiblesPopupCancellationTokenSource) {
        selectCollectiblesPopupCancellationTokenSource->Cancel();
    }
    ScreenControllerBase::OnDestroy();
}

// The ids have to be set before the sort and filter are restored, because the preference cache is
// picked by profile and looked up by collection id. A payload of another type clears both ids
// rather than keeping those of the previous collection, and a mode other than the edit one opens
// as VIEW.
void CuratedCollectionController::Initialize(const Value& initializerData) {
    if (const auto* screen = initializerData.Unbox<CuratedCollectionScreenData>()) {
        profileId = screen->profileId;
        collectionId = screen->collectionId;
        initMode = screen->initMode == static_cast<int>(InitMode::EDIT_CURATED_COLLECTIBLE)
                       ? InitMode::EDIT_CURATED_COLLECTIBLE
                       : InitMode::VIEW;
    } else {
        profileId = QString();
        collectionId = QString();
        initMode = InitMode::VIEW;
    }
    const int stored = AppSettings::CuratedCollectionViewMode.Value();
    // The stored number is cast only if it lies between 0 and ICONS; a value such as -1 falls back
    // to LIST. A mode numbered above ICONS would also be read back as LIST until this bound is
    // moved.
    viewMode = stored >= 0 && stored <= static_cast<int>(ViewMode::ICONS) ? static_cast<ViewMode>(stored)
                                                                          : ViewMode::LIST;
    InitCollectiblesControllerSortFilterData();
    Track("curated_collections.collection_details_shown", {{"profile_id", AnalyticsProfileId()},
                                                           {"view_mode", ViewModeName()},
                                                           {"collection_id", collectionId}});
}

// An empty profile id stands for the signed-in user, so a screen opened without one counts as the
// user's own.
bool CuratedCollectionController::IsOwnCollection() const {
    return profileId.isEmpty() || profileId == OwnId();
}

CollectibleDetail::CollectibleDetailModeDataPtr CuratedCollectionController::DetailMode() const {
    return IsOwnCollection() ? CollectibleDetailModeData::CuratedCollections
                             : CollectibleDetailModeData::OthersCuratedCollections;
}

QString CuratedCollectionController::AnalyticsProfileId() const {
    return IsOwnCollection() ? QString() : profileId;
}

QString CuratedCollectionController::ViewModeName() const {
    return EnumName(viewMode);
}

// Each event goes out twice under the same name, once with its metadata and once bare.
void CuratedCollectionController::Track(const QString& event, ValueMap metadata) const {
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

CancellationToken CuratedCollectionController::RefreshToken() const {
    return GetCancellationToken().value_or(CancellationToken());
}

void CuratedCollectionController::OnCanvasVisible() {
    if (!profileId.isEmpty() && profileId != OwnId()) {
        ProfileManager::Instance()->SetProfileHeader(profileId);
    }
}

void CuratedCollectionController::OnCanvasInvisible() {
    // A likers request still under way is dropped when the canvas is hidden, as it is in
    // OnDestroy.
    likersRequest.Cancel();
}

void CuratedCollectionController::ShowDataLoading() {
    collectionDetailsView->ShowLoading(profileId);
}

Task<bool> CuratedCollectionController::UpdateDataAsync(CancellationToken token) {
    const auto result =
        co_await CuratedCollectionsService::Instance()->GetCollectionsDetailedInfo({collectionId}, token);
    if (!CheckLoadError(result.Code, result.Error)) {
        // A failed load gives up the request to pick a featured card, but a cancelled one keeps
        // it, so the next load can still act on it.
        if (!token.IsCancelled()) {
            initMode = InitMode::VIEW;
        }
        co_return false;
    }
    // A missing or empty answer leaves data null. The editable copy is still created around that
    // null and replaces the previous one, along with any edits it held.
    data = result.Value && !result.Value->isEmpty() ? result.Value->first() : nullptr;
    editableData = std::make_shared<EditableCollectionDetailedInfo>(data);
    // Only the header is refreshed here. The cards follow at the end of the method, where they are
    // awaited with the caller's token.
    UpdateView(false);
    if (data && initMode == InitMode::EDIT_CURATED_COLLECTIBLE) {
        // The mode is reset before the picker opens, so a later reload of this screen does not
        // open it again.
        initMode = InitMode::VIEW;
        OnChangeFeaturedCollectibleSelected(editableData);
    }
    co_return co_await ShowCollectiblesAsync(token, true);
}

bool CuratedCollectionController::CheckLoadError(GetCollectionsResultCode code, const QString& message) {
    return CuratedCollectionErrors::CheckLoad(*this, TypeName, code, message,
                                              {this, &CuratedCollectionController::OnNavigateBack});
}

// Showing the cards.

void CuratedCollectionController::UpdateView(bool refreshCollectibles) {
    collectionDetailsView->Show(editableData, editableData && editableData->HasChanges(), CacheTag);
    if (refreshCollectibles) {
        // The task is not awaited and gets a fresh token, so cancelling a screen load does not
        // stop it. Callers that need the result pass false and await ShowCollectiblesAsync
        // themselves.
        ShowCollectiblesAsync({}, true);
    }
}

// Sets the view mode on the grid before showing cards, because the creation data passed along is
// chosen for that same mode. Without an editable copy, or with a copy that has no id list, the
// grid is given an empty list.
Task<bool> CuratedCollectionController::ShowCollectiblesAsync(CancellationToken token, bool refreshData) {
    collectiblesController->SetViewMode(viewMode,
                                        QList<ViewMode>{ViewMode::GRID, ViewMode::LIST, ViewMode::ICONS});
    const QStringList ids =
        editableData ? editableData->CollectibleIdList().value_or(QStringList()) : QStringList();
    co_return co_await collectiblesController->ShowAsync(
        ids, std::nullopt, profileId, CacheTag, GetCollectibleCreationData(isEditing), token, refreshData);
}

// Shows the header at once, then waits for the cards. True means that cards were shown; a
// cancelled token returns false before any fallback starts. Outside editing, a failure starts a
// full reload and still returns false, since that reload is not awaited.
Task<bool> CuratedCollectionController::RefreshView(CancellationToken token) {
    UpdateView(false);
    collectiblesController->ShowRefreshing();
    const bool cardsShown = co_await ShowCollectiblesAsync(token, true);
    if (token.IsCancelled()) {
        co_return false;
    }
    if (cardsShown) {
        co_return true;
    }
    // While editing, a reload from the server would drop the buffer: the cards come from it again instead.
    if (isEditing) {
        co_return co_await UpdateCollectiblesControllerAsync(token);
    }
    RefreshAndScrollToTop();
    co_return false;
}

// Shows the cards twice, with repositioning turned off at the start of the first pass. It comes
// back on when that pass ends or after 100 ms, whichever is sooner: a pass of 30 ms restores it at
// 30, one of 400 ms at 100, and the remaining 300 ms are then awaited. The second pass starts only
// after the first has finished, and its result alone is returned.
Task<bool> CuratedCollectionController::UpdateCollectiblesControllerAsync(CancellationToken token) {
    collectiblesController->SetRepositionOnDirtyEnabled(false);
    Task<bool> first = ShowCollectiblesAsync(token, true);
    co_await WhenAny(first, Delay(std::chrono::milliseconds(100), token));
    collectiblesController->SetRepositionOnDirtyEnabled(true);
    if (!first.IsCompleted()) {
        co_await first;
    }
    const bool shown = co_await ShowCollectiblesAsync(token, true);
    collectiblesController->SetRepositionOnDirtyEnabled(true);
    co_return shown;
}

void CuratedCollectionController::RefreshAndScrollToTop() {
    collectiblesController->ShowLoading();
    // The saved scroll position is cleared before the reload starts, so the new cards do not
    // return to the old place.
    collectiblesController->ResetLastScrollPosition();
    ShowDataLoading();
    StartUpdateData();
}

Collectibles::CollectibleCreationDataPtr
CuratedCollectionController::GetCollectibleCreationData(bool editing) {
    // Creation data is built once per view mode and editing state and kept in static maps, so
    // every instance of this screen shares the same objects. Changing a returned object would
    // affect them all, and a config value that changes later does not reach entries already built.
    auto& map = editing ? editingCollectibleCreationDataMap : collectibleCreationDataMap;
    if (const auto found = map.find(viewMode); found != map.end()) {
        return found->second;
    }
    using DisplayableItems::LayerType;
    auto created = std::make_shared<Collectibles::CollectibleCreationData>();
    created->ShowNotOwned =
        ConfigManager::Get<bool>(ConfigSection::Config, "MarkUnownedCuratedCollectionCollectibles", true);
    // Layers are added to whatever the new object already holds. GRID outside editing gets Count,
    // Need, Status and Type; GRID while editing gets the last three; LIST or ICONS gets Count
    // outside editing and nothing extra while editing.
    if (!editing) {
        created->LayerTypes.append(LayerType::Count);
    }
    if (viewMode == ViewMode::GRID) {
        created->LayerTypes.append({LayerType::Need, LayerType::Status, LayerType::Type});
    }
    map[viewMode] = created;
    return created;
}

void CuratedCollectionController::OnSwitchViewModeSelected(ViewMode mode) {
    // The field must change first: showing the cards, choosing the creation data and naming the
    // mode for analytics all read it.
    viewMode = mode;
    AppSettings::CuratedCollectionViewMode.SetValue(static_cast<int>(mode));
    PlayerPrefs::Save();
    collectiblesController->SetViewMode(mode,
                                        QList<ViewMode>{ViewMode::GRID, ViewMode::ICONS, ViewMode::LIST});
    ShowCollectiblesAsync({}, false);
    if (isEditing) {
        // The grid is put into editing again because its editing creation data belongs to one view
        // mode and would otherwise still be that of the previous mode.
        collectiblesController->SetEditing(true, GetCollectibleCreationData(true));
    }
    Track("curated_collections.collection.view_ode_switched",
          {{"view_mode", ViewModeName()}, {"collection_editing", isEditing ? "True" : "False"}});
}

PlayerPrefSettingsCache<CuratedCollectionController::Preference>&
CuratedCollectionController::SortFilterCache() const {
    // These caches are function statics, so the keep and save counts are read from the config on
    // the first call only, and every instance of the screen shares them.
    static PlayerPrefSettingsCache<Preference> own(
        AppSettings::OwnCuratedCollectionSortFilter,
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionOwnSortFilterKeepCount", 20),
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionOwnSortFilterSaveCount", 20));
    static PlayerPrefSettingsCache<Preference> others(
        AppSettings::OthersCuratedCollectionSortFilter,
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionOthersSortFilterKeepCount", 20),
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionOthersSortFilterSaveCount", 20));
    return !profileId.isEmpty() && profileId == OwnId() ? own : others;
}

void CuratedCollectionController::InitCollectiblesControllerSortFilterData() {
    const std::optional<Preference> stored =
        SortFilterCache().LoadSettings(collectionId, [](const Preference& preference) {
            // A preference counts as default when it has the default sort and no filters; an
            // absent filter list is treated like an empty one.
            return preference.sort == DefaultCollectionsSortKey &&
                   preference.filters.value_or(QList<QString>()).isEmpty();
        });
    const QString sort = stored ? stored->sort : QString(DefaultCollectionsSortKey);
    const QStringList filters = stored ? stored->filters.value_or(QList<QString>()) : QStringList();
    const SortFilterDataPtr state =
        SortFilter::SortFilterHelper::GenerateScreenSortFilterData(sort, filters, ScreenType, std::nullopt);
    if (!state) {
        // If no state can be generated from the names, the grid keeps the sort and filter it
        // already has.
        return;
    }
    const SortFilter::ScreenSortFilter request =
        SortFilter::SortFilterHelper::GenerateScreenSortFilter(*state, ScreenType);
    collectiblesController->ApplySortFilterData(state, request.sorts, request.filter);
}

void CuratedCollectionController::OnSortFilterChangeSelected(const SortFilterDataPtr& choice) {
    if (!choice) {
        return;
    }
    const SortFilter::ScreenSortFilter request =
        SortFilter::SortFilterHelper::GenerateScreenSortFilter(*choice, ScreenType);
    const auto stored = choice->GenerateFilterDataPreferences();
    Preference preference;
    preference.sort = stored.sortName.value_or(QString());
    preference.filters = stored.filterNames;
    const bool isDefault = preference.sort == DefaultCollectionsSortKey && choice->GetFilterKeys().isEmpty();
    // The version is written at most once per run, after the first save that reports success. The
    // flag is static, so reopening the screen does not write it again.
    if (SortFilterCache().SaveSettings(collectionId, preference, isDefault) &&
        !collectionsSortFilterDataVersionSaved) {
        collectionsSortFilterDataVersionSaved = true;
        AppSettings::CuratedCollectionSortFilterVersion.SetValue(CollectiblesSortFilterDataVersion);
        PlayerPrefs::Save();
    }
    collectiblesController->ApplySortFilterData(choice, request.sorts, request.filter);
    QStringList keys;
    // Keys are sent as one text joined by semicolons, so 3 and 7 become "3;7".
    for (const int key : choice->GetFilterKeys()) {
        keys.append(QString::number(key));
    }
    Track("curated_collection.sort_filter",
          {{"profile_id", AnalyticsProfileId()},
           {"collection_id", collectionId},
           {"view_mode", ViewModeName()},
           {"filter_keys", keys.join(";")},
           {"sorted_by", QString::number(choice->GetSortKey())},
           {"sort_filter_version", QString::number(CollectiblesSortFilterDataVersion)}});
}

void CuratedCollectionController::OnSearchChanged(const QString& text) {
    Track("curated_collection.search", {{"profile_id", AnalyticsProfileId()},
                                        {"collection_id", collectionId},
                                        {"view_mode", ViewModeName()},
                                        {"search_term", text}});
}

void CuratedCollectionController::OnCollectibleClicked(const CollectibleModelPtr& card, int index,
                                                       const QString& search,
                                                       const std::optional<ValueList>& sort,
                                                       const std::optional<ValueMap>& filter) {
    if (!card || !editableData) {
        return;
    }
    const QStringList ids = editableData->CollectibleIdList().value_or(QStringList());
    // With a search, sort or filter active, the clicked index is passed on together with those
    // criteria, as it need not match a place in the unfiltered id list.
    if (!search.isEmpty() || (sort && !sort->isEmpty()) || (filter && !filter->IsEmpty())) {
        CollectibleDetail::CollectibleDetailsOpener::ShowCollectibleDetails(
            ids, index, DetailMode(), search, sort, filter.value_or(ValueMap()));
        return;
    }
    // Without criteria the index is ignored and the card is looked up by id. A card missing from
    // the list gives -1 and is opened alone at position 0, so no negative position reaches the
    // details.
    const qsizetype position = ids.indexOf(card->Id());
    if (position < 0) {
        CollectibleDetail::CollectibleDetailsOpener::ShowCollectibleDetailsAsync(
            {card->Id()}, 0, DetailMode(), CacheTag, RenewCollectibleDetailsToken());
    } else if (ids.size() > pageCount) {
        CollectibleDetail::CollectibleDetailsOpener::ShowCollectibleDetails(ids, static_cast<int>(position),
                                                                            DetailMode());
    } else {
        CollectibleDetail::CollectibleDetailsOpener::ShowCollectibleDetailsAsync(
            ids, static_cast<int>(position), DetailMode(), CacheTag, RenewCollectibleDetailsToken());
    }
}

// The featured card is opened as a list of one, so the details do not receive the collection's
// other cards.
void CuratedCollectionController::OnFeaturedCollectibleClicked(const CollectionDetailedInfoPtr& collection,
                                                               const CollectibleModelPtr& card) {
    if (collection && card) {
        CollectibleDetail::CollectibleDetailsOpener::ShowCollectibleDetailsAsync(
            {card->Id()}, 0, DetailMode(), CacheTag, RenewCollectibleDetailsToken());
    }
}

// Takes back one layer at a time. The screen is left only when no popup is visible; otherwise a
// pending card selection is cancelled first, then the popup is asked to step back, and it is
// closed only if it cannot.
void CuratedCollectionController::OnNavigateBack() {
    if (!Navigator::IsPopupVisible()) {
        NavigateBack();
        return;
    }
    if (selectCollectiblesPopupCancellationTokenSource) {
        selectCollectiblesPopupCancellationTokenSource->Cancel();
        // Clearing the source lets the next call go on to the popup's own navigation instead of
        // cancelling the same selection again.
        selectCollectiblesPopupCancellationTokenSource.reset();
        return;
    }
    if (!Navigator::NavigatePopupBack()) {
        Navigator::ClosePopup();
    }
}

} // namespace Vexlin::Curated
