/*
 * Turns the server's sorts and filters into a menu state, and the user's choice into requests for
 * the set list. Populate fetches the options, restores the saved choice and ends in
 * OnAcceptSortFilter, the same path that a choice from the popup takes. That method translates the
 * chosen indexes back into server values, saves the choice and raises the request. The indexes are
 * positions in allowedSorts and allowedFilters, so the state and these lists have to be built
 * together.
 */
#include "features/sets/presentation/collection/SortFilterMenuController.h"

#include "cards/sortfilter/SortFilterSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "features/sets/presentation/collection/SetsList.h"
#include "ui/sortfilter/SortFilterPopups.h"

#include <algorithm>

namespace Vexlin::SetCollection {
namespace {

using SortFilter::SortFilterData;
using SortFilter::SortFilterSettings;

QString EnglishOf(const std::optional<LegacyLabelData>& label) {
    return label ? label->English : QString();
}

/// By `Sort`, rising; equal ones keep the server's order.
template <class T>
QList<T> InServerSortOrder(QList<T> entries) {
    // An insertion sort: each entry moves left past strictly greater ones only. Sort values 3, 1,
    // 2 become 1, 3, 2 and then 1, 2, 3.
    for (qsizetype index = 1; index < entries.size(); ++index) {
        for (qsizetype at = index; at > 0 && entries[at - 1].Sort > entries[at].Sort; --at) {
            entries.swapItemsAt(at - 1, at);
        }
    }
    return entries;
}

} // namespace

void SortFilterMenuController::Awake() {
    listView->SortFilterEvent.Add(this, &SortFilterMenuController::OnSortFilter);
    // The popup is a replaceable function; while none is set, the button that would open it stays
    // hidden.
    listView->SetSortFilterButtonVisible(static_cast<bool>(SortFilter::SortFilterPopups::Show));
    Initialize();
}

void SortFilterMenuController::OnDestroy() {
    isInitialized = false;
}

void SortFilterMenuController::Initialize() {
    // Runs once per life of the component, so a second call cannot wipe the current choice;
    // OnDestroy clears the flag.
    if (isInitialized) {
        return;
    }
    categoriesData.clear();
    sortFilterData = std::make_shared<SortFilterData>();
    sortFilterContainerData = {};
    currentFilters = std::make_shared<ValueMap>();
    currentSorts = std::make_shared<ValueList>();
    isInitialized = true;
}

Task<> SortFilterMenuController::Populate(QString mode, QString search) {
    // Stored before the fetch, so mode and search hold the new values even when no context
    // arrives; options and choice then stay as they were and no request is raised.
    currentMode = mode;
    currentSearch = search;
    const std::optional<LegacySetCardMetadataData> context =
        co_await Sets::SetCollectionService::Instance()->FetchSortsFiltersAsync();
    if (!context) {
        co_return;
    }
    allowedSorts = InServerSortOrder(context->Sorts);
    allowedFilters.clear();
    for (const LegacyFilterData& filter : InServerSortOrder(context->Filters)) {
        // Filters without options are dropped before any index is given out. If the first of three
        // filters is empty, the second gets key 0 and the third key 1.
        if (!filter.FilterOptions.isEmpty()) {
            allowedFilters.append(filter);
        }
    }

    sortFilterContainerData = {allowedSorts, allowedFilters};
    sortFilterData = std::make_shared<SortFilterData>();
    for (int sort = 0; sort < allowedSorts.size(); ++sort) {
        // The first sort starts as the active one, and a saved choice loaded below may replace it.
        sortFilterData->AddSort(sort, allowedSorts[sort].Label, sort == 0);
    }
    for (int filter = 0; filter < allowedFilters.size(); ++filter) {
        const QList<LegacyFilterOptionData>& options = allowedFilters[filter].FilterOptions;
        for (int option = 0; option < options.size(); ++option) {
            sortFilterData->AddFilter(filter, option, EnglishOf(options[option].OptionLabel), false);
        }
    }
    // The single category sits at index 0, and it must be in place before OnAcceptSortFilter looks
    // up the category key.
    categoriesData = {sortFilterContainerData};
    if (const auto saved =
            SortFilterSettings::Instance()->GetSortFilterData(SCREEN_TYPE, currentMode, true)) {
        sortFilterData->LoadSortFilterDataPreferences(*saved);
    }
    // Passing false for `unchanged` makes the request go out even when nothing was saved for the
    // mode, which is how the first list gets its request.
    OnAcceptSortFilter(sortFilterData, false);
}

void SortFilterMenuController::OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged) {
    // A popup closed without a change skips saving and the request, and only the highlight below
    // is set again.
    if (!unchanged && data) {
        sortFilterData = data;
        const int categoryKey = data->GetCategoryKey();
        // A category key out of range gives an empty category, so every sort and filter index
        // fails its check and the request carries neither.
        const CategoryWithSortsFilters category = categoryKey >= 0 && categoryKey < categoriesData.size()
                                                      ? categoriesData[categoryKey]
                                                      : CategoryWithSortsFilters();
        // A context without sorts leaves no sort active (key −1): the request then has none.
        currentSorts = nullptr;
        const int sortKey = data->GetSortKey();
        if (sortKey >= 0 && sortKey < category.sorts.size()) {
            currentSorts = std::make_shared<ValueList>();
            // One sort can hold several orderings; each becomes its own map in the list, in the
            // order given by the server.
            for (const StringMap<bool>& order : category.sorts[sortKey].sortDictionaries) {
                ValueMap copy;
                for (const auto& [key, ascending] : order) {
                    copy.Set(key, ascending);
                }
                currentSorts->append(copy);
            }
        }
        currentFilters = std::make_shared<ValueMap>();
        const QList<int> keys = data->GetFilterKeys();
        const QList<int> subKeys = data->GetFilterSubKeys();
        // The two lists run in parallel: entry n of the keys names the filter, entry n of the
        // sub-keys its option. Pairs that point outside the current options are skipped.
        for (int index = 0; index < keys.size() && index < subKeys.size(); ++index) {
            if (keys[index] < 0 || keys[index] >= category.filters.size()) {
                continue;
            }
            const LegacyFilterData& filter = category.filters[keys[index]];
            if (subKeys[index] < 0 || subKeys[index] >= filter.FilterOptions.size()) {
                continue;
            }
            const Value option = filter.FilterOptions[subKeys[index]].Option;
            // Several options of one filter gather under one key. Choosing A, B and C stores A
            // alone at first, then the list A, B, and then appends C to it.
            Value* existing = currentFilters->Find(filter.Filter);
            if (!existing) {
                currentFilters->Set(filter.Filter, option);
            } else if (ValueList* values = existing->AsList()) {
                values->append(option);
            } else {
                *existing = ValueList{*existing, option};
            }
        }
        // Saved under the current mode, so "mine" and "all" each keep a choice of their own.
        SortFilterSettings::Instance()->SaveSortFilterData(SCREEN_TYPE, currentMode, true,
                                                           data->GenerateFilterDataPreferences());
        ShowFilterNames();
        UpdateSortFilter.Raise(CreateSetCollectionRequest(currentMode, currentSearch));
    }
    listView->HighlightFilter(currentFilters && !currentFilters->IsEmpty());
}

void SortFilterMenuController::ShowFilterNames() {
    // Names come from the state's active filters, joined by commas; with none active the text for
    // all is shown.
    QStringList names;
    for (const SortFilter::FilterDataPtr& filter : sortFilterData->Filters()) {
        if (filter->Active) {
            names.append(filter->Name);
        }
    }
    filterNameText.SetText(names.isEmpty() ? I2Loc::Get("Common/ALL") : names.join(", "));
}

void SortFilterMenuController::OnSortFilter() {
    // Checked again at the tap, since the popup function can differ from what it was when Awake
    // set the button's visibility.
    if (!isInitialized || !SortFilter::SortFilterPopups::Show) {
        return;
    }
    SortFilter::SortFilterPopups::Show(
        sortFilterData, {this, [this](const SortFilter::SortFilterDataPtr& chosen, bool unchanged) {
                             OnAcceptSortFilter(chosen, unchanged);
                         }});
}

std::shared_ptr<Sets::SetCollectionService::SetCollectionRequest>
SortFilterMenuController::CreateSetCollectionRequest(const QString& screenType, const QString& search) const {
    // The request shares the sort and filter objects instead of copying them. OnAcceptSortFilter
    // builds new objects for each choice, so a request already raised keeps its own values. Null
    // pointers are replaced by empty containers, so a reader finds both fields set.
    auto request = std::make_shared<Sets::SetCollectionService::SetCollectionRequest>();
    request->Page = 1;
    request->PageCount = SET_COLLECTION_PAGE_COUNT;
    request->Sorts = currentSorts ? currentSorts : std::make_shared<ValueList>();
    request->FilterFields = currentFilters ? currentFilters : std::make_shared<ValueMap>();
    request->mode = screenType;
    request->search = search;
    return request;
}

} // namespace Vexlin::SetCollection
