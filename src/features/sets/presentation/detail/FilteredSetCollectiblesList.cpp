/*
 * Shows a variant's cards through a grid controller and remembers the sort and filter chosen for
 * each set id. Loading goes from the stored choice through StateFor to ApplySortFilterData, which
 * must reach the controller before ShowAsync starts the load. A change made in the grid is saved,
 * applied and tracked, and a tapped card opens the detail screen with the same ids, search and
 * conditions. The card ids, the creation data and the cancellation source are kept between calls,
 * so that a refresh can repeat the load.
 */
#include "features/sets/presentation/detail/FilteredSetCollectiblesList.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/grids/FilteredPagedRemovableCollectibles.h"
#include "cards/sortfilter/SortFilterHelper.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/prefs/AppSettings.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vexlin::Sets {

namespace {

/// Cards a page when the detail screen pages a variant's cards.
constexpr int DetailPageCount = 20;

using SortFilter::SortFilterData;
using SortFilter::SortFilterDataPtr;

constexpr auto AvailabilityKey = "availability";

// Default means both parts at once: the default sort with one filter still counts as a choice of
// the user's own.
bool IsDefaultChoice(const QString& sortName, const QStringList& filterNames) {
    return sortName == FilteredSetCollectiblesList::DefaultSortKey && filterNames.isEmpty();
}

} // namespace

PlayerPrefSettingsCache<FilteredSetCollectiblesList::Preference>&
FilteredSetCollectiblesList::GetCollectionsSortFilterCache() {
    // Built at the first call and shared by all lists, so the two counts are read from the
    // configuration once, at that moment.
    static PlayerPrefSettingsCache<Preference> cache(
        AppSettings::SetCollectiblesSortFilter,
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionOwnSortFilterKeepCount", 20),
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionOwnSortFilterSaveCount", 20));
    return cache;
}

bool FilteredSetCollectiblesList::Init() {
    const bool first = SetCollectiblesListBase::Init();
    // The base reports whether this is the first initialization. On later calls the handlers below
    // are already attached, and adding them again would run each one twice.
    if (!first) {
        return first;
    }
    // A variant's cards are a grid of their own cells, with no other view to switch to.
    collectiblesController->SetViewMode(Collectibles::ViewMode::GRID, std::nullopt);
    collectiblesController->RefreshSelected.Add(this, &FilteredSetCollectiblesList::RefreshAndScrollToTop);
    collectiblesController->SortFilterChangeSelected.Add(
        this, &FilteredSetCollectiblesList::OnSortFilterChangeSelected);
    collectiblesController->CollectibleDataUpdated.Add(
        this, &FilteredSetCollectiblesList::OnCollectibleDataUpdated);
    collectiblesController->CollectibleClicked.Add(this, &FilteredSetCollectiblesList::OnCollectibleClicked);
    return first;
}

void FilteredSetCollectiblesList::SetVisibility(bool visible) {
    SetCollectiblesListBase::SetVisibility(visible);
    // Only hiding is passed on; becoming visible does not start a load here.
    if (!visible) {
        collectiblesController->Hide();
    }
}

void FilteredSetCollectiblesList::SetLoading(bool isLoading) {
    SetCollectiblesListBase::SetLoading(isLoading);
    // Only the start of loading reaches the grid controller; the end is left to the base class.
    if (isLoading) {
        collectiblesController->ShowLoading();
    }
}

SortFilterDataPtr FilteredSetCollectiblesList::StateFor(const QString& sortKey,
                                                        const QStringList& filterKeys) {
    SortFilterDataPtr state = SortFilter::SortFilterHelper::GenerateScreenSortFilterData(
        sortKey, filterKeys, ScreenType, std::nullopt);
    if (!state) {
        return state;
    }
    // A stored sort is its shown name, which differs from the label that the state is built from in other
    // languages: find it by that name too.
    const QList<SortFilter::SortDataPtr> sorts = state->Sorts();
    // The search by shown name runs only when the helper activated no sort, so a match by label
    // takes precedence. If neither finds one, the state is returned with no active sort.
    const bool matched = std::ranges::any_of(sorts, [](const auto& sort) { return sort->Active; });
    if (!matched) {
        for (int index = 0; index < sorts.size(); ++index) {
            if (sorts[index]->Name == sortKey) {
                state->SetSortIndex(index);
                break;
            }
        }
    }
    return state;
}

std::pair<QString, QStringList> FilteredSetCollectiblesList::LoadSortFilterDataForSet(const QString& setId) {
    const std::optional<Preference> stored =
        GetCollectionsSortFilterCache().LoadSettings(setId, [](const Preference& preference) {
            return IsDefaultChoice(preference.sort, preference.filters.value_or(QList<QString>()));
        });
    if (!stored) {
        return {DefaultSortKey, {}};
    }
    return {stored->sort, stored->filters.value_or(QList<QString>())};
}

void FilteredSetCollectiblesList::SaveSortFilterDataForSet(const QString& setId, const SortFilterData& data) {
    const auto preference = data.GenerateFilterDataPreferences();
    Preference stored;
    stored.sort = preference.sortName.value_or(QString());
    stored.filters = preference.filterNames;
    // The filter test uses the state's keys, while the stored preference holds names.
    const bool isDefault = stored.sort == DefaultSortKey && data.GetFilterKeys().isEmpty();
    const bool saved = GetCollectionsSortFilterCache().SaveSettings(setId, stored, isDefault);
    // The format version is written after the first successful save of a run. The flag is static,
    // so one write serves all lists, and the explicit save puts the version into the preferences
    // at once.
    if (saved && !sortFilterDataVersionSaved) {
        AppSettings::SetsCollectiblesSortFilterVersion.SetValue(SortFilterDataVersion);
        sortFilterDataVersionSaved = true;
        PlayerPrefs::Save();
    }
}

Task<> FilteredSetCollectiblesList::Init(QString listSetId, QStringList listCollectibleIds, int totalCount,
                                         bool showNotOwnedTag) {
    // The base call comes first because the code below reads the members `setId` and
    // `collectibleIds`, not the parameters.
    co_await SetCollectiblesListBase::Init(listSetId, listCollectibleIds, totalCount, showNotOwnedTag);
    const auto [sortKey, filterKeys] = LoadSortFilterDataForSet(setId);
    ApplySortFilterData(StateFor(sortKey, filterKeys));
    // The earlier load is cancelled before its source is replaced; afterwards its token could no
    // longer be reached from here.
    CancelLoad();
    const CancellationSource source;
    cancellationTokenSource = source;
    // Built at the first load and kept, because RefreshAndScrollToTop passes the same object
    // again.
    if (!collectibleCreationData) {
        collectibleCreationData = std::make_shared<Collectibles::CollectibleCreationData>();
        // The mark needs both the caller's flag and the configuration, which counts as on when it
        // is not set.
        collectibleCreationData->ShowNotOwned =
            showNotOwnedTag &&
            ConfigManager::Get<bool>(ConfigSection::Config, "MarkSetUnownedCollectibles", true);
        collectibleCreationData->LayerTypes.append(DisplayableItems::LayerType::Type);
        collectibleCreationData->LayerTypes.append(DisplayableItems::LayerType::Count);
    }
    co_await collectiblesController->ShowAsync(collectibleIds, totalCount,
                                               Collectibles::CardPorts::ProfileId(), QString(),
                                               collectibleCreationData, source.Token(), true);
}

// Cards not yet out are never listed, whatever the chosen filters say of availability.
void FilteredSetCollectiblesList::ApplySortFilterData(const SortFilterDataPtr& data) {
    if (!data) {
        return;
    }
    SortFilter::ScreenSortFilter request =
        SortFilter::SortFilterHelper::GenerateScreenSortFilter(*data, ScreenType);
    // Added after the request is generated from the state, so the condition reaches the query
    // alone: the state handed to the controller, and with it the saved choice, does not contain
    // it.
    request.filter.Set(AvailabilityKey, ValueMap{{"ne", "coming_soon"}});
    collectiblesController->ApplySortFilterData(data, request.sorts, request.filter);
}

void FilteredSetCollectiblesList::OnSortFilterChangeSelected(const SortFilterDataPtr& data) {
    if (!data) {
        return;
    }
    // Saved under the set id before the grid reloads, so the next Init for this set finds the new
    // choice.
    SaveSortFilterDataForSet(setId, *data);
    ApplySortFilterData(data);
    QStringList filterKeys;
    for (const int key : data->GetFilterKeys()) {
        // Keys are sent as one text, so 1 and 3 become "1;3"; with no filter an empty value is
        // sent instead of an empty text.
        filterKeys.append(QString::number(key));
    }
    AnalyticsManager::ImmediateTrackEventMetadata(
        "set_collectibles.sort_filter",
        {{"filter_keys", filterKeys.isEmpty() ? Value() : Value(filterKeys.join(";"))},
         {"sorted_by", QString::number(data->GetSortKey())},
         {"sort_filter_version", QString::number(SortFilterDataVersion)}});
}

void FilteredSetCollectiblesList::OnCollectibleDataUpdated(int,
                                                           const Collectibles::CollectibleModelPtr& card) {
    // One card for sale is enough to show the store button, and later cards of another kind do not
    // hide it again.
    if (card && card->Availability() == "for_sale") {
        SetDynamicStoreButtonVisibility(true);
    }
}

void FilteredSetCollectiblesList::RefreshAndScrollToTop() {
    collectiblesController->ShowLoading();
    // The kept position is reset before the reload, so that the grid starts from the top and does
    // not return to where the user was.
    collectiblesController->ResetLastScrollPosition();
    // Repeats the load of Init with the kept ids and the current token, so a later CancelLoad also
    // reaches this refresh. The sort and filter stay those last applied to the controller.
    collectiblesController->ShowAsync(
        collectibleIds, viewableCount, Collectibles::CardPorts::ProfileId(), QString(),
        collectibleCreationData,
        cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken(), true);
}

void FilteredSetCollectiblesList::OnCollectibleClicked(const Collectibles::CollectibleModelPtr& card,
                                                       int index, const QString& search,
                                                       const std::optional<ValueList>& sort,
                                                       const std::optional<ValueMap>& filter) {
    // With no ids the detail screen would have no list to page through, so the tap is ignored.
    if (!card || collectibleIds.isEmpty()) {
        return;
    }
    // The detail screen pages the same cards, in the same order, search and filter.
    ValueList ids;
    for (const QString& id : collectibleIds) {
        ids.append(id);
    }
    ValueMap detailFilter;
    detailFilter.Set("id", ids);
    if (filter) {
        // The grid's conditions are added next to the id list, so the detail screen leaves out the
        // same cards; entries with an empty key are skipped.
        for (const auto& [key, value] : *filter) {
            if (!key.isEmpty()) {
                detailFilter.Set(key, value);
            }
        }
    }
    ValueList detailSort;
    // A chosen sort is passed on as it is. Without one, a single `ordered_ids` entry takes its
    // place, so the detail query still states an order.
    if (sort && !sort->isEmpty()) {
        detailSort = *sort;
    } else {
        ValueMap ordered;
        ordered.Set("ordered_ids", true);
        detailSort.append(ordered);
    }
    const QString profileId = Collectibles::CardPorts::ProfileId();
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(
        CollectibleDetail::CollectibleDetailModeData::Default);
    data->CollectionHelperData = Collection::CollectionHelperInitializationData(
        detailFilter, detailSort, "all", search, profileId, DetailPageCount);
    data->OwnerProfileId = profileId;
    // The index was counted in the grid, so it points to the tapped card only while ids, filter,
    // sort and search all match those of the grid.
    data->startIndex = index;
    CollectibleDetail::OpenLocalCollectibleDetail(data);
}

} // namespace Vexlin::Sets
