/*
 * Puts a search text, sorts and a filter on top of the paged card grid. The view relays the events
 * of its bar to the controller, which stores the criteria and reloads through ApplyFilteringAsync.
 * The base class's page requests then arrive in GetCollectiblesAsync, which picks the plain query
 * or the one with criteria. Page requests, the filter label and card taps all read the same stored
 * criteria, so these have to be set before a reload starts.
 */
#include "cards/grids/FilteredPagedRemovableCollectibles.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "ui/sortfilter/SortFilterPopups.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::Collectibles {

using SortFilter::FilterDataPtr;
using SortFilter::SortFilterDataPtr;

namespace {

/// While a cleared search reloads, the list stays where it is for at most this long.
constexpr Seconds RepositionPause = 0.1s;

} // namespace

// ---- The view
// ------------------------------------------------------------------------------------------------

void FilteredPagedRemovableCollectiblesView::Awake() {
    PagedRemovableCollectiblesView::Awake();
    // Without a bar nothing is relayed, and the setters below do nothing.
    if (sortFilterView) {
        sortFilterView->SortFilterEvent.Add(this, [this] { SortFilterEvent.Raise(); });
        sortFilterView->SearchEvent.Add(this, [this](const QString& value) { SearchEvent.Raise(value); });
    }
}

void FilteredPagedRemovableCollectiblesView::SetIsFiltered(bool search, bool filtered, int totalCount) {
    if (sortFilterView) {
        sortFilterView->SetIsFiltered(search, filtered, totalCount);
    }
}

void FilteredPagedRemovableCollectiblesView::SetFilterName(const QString& filterName) {
    if (sortFilterView) {
        sortFilterView->SetFilterName(filterName);
    }
}

void FilteredPagedRemovableCollectiblesView::ClearSearch() {
    if (sortFilterView) {
        sortFilterView->ClearSearch();
    }
}

// ---- The controller
// ------------------------------------------------------------------------------------------------

void FilteredPagedRemovableCollectiblesController::Awake() {
    PagedRemovableCollectiblesController::Awake();
    UpdateFilterView();
}

// Reached from the base Awake and again from Show and ShowAsync. The views are set up on the first
// pass; later passes just rewrite the label.
void FilteredPagedRemovableCollectiblesController::Init() {
    PagedRemovableCollectiblesController::Init();
    UpdateFilterView();
}

Ref<FilteredPagedRemovableCollectiblesView>
FilteredPagedRemovableCollectiblesController::FilteredView() const {
    // Gives null when the current view is a plain paged view, so callers test the result.
    return view.As<FilteredPagedRemovableCollectiblesView>();
}

bool FilteredPagedRemovableCollectiblesController::ShowingOriginalItemsOrder() const {
    // A missing value and an empty one count alike. The base class asks this before it puts ready
    // models or added cards into the page cache, because places in the id list match places on
    // screen only while no criteria are in force.
    return search.isEmpty() && (!sorts || sorts->isEmpty()) && (!filter || filter->IsEmpty());
}

bool FilteredPagedRemovableCollectiblesController::AnyFilterActive() const {
    if (!sortFilterData) {
        return false;
    }
    // Goes by the entries of the sort/filter data, not by the filter map. Sorts do not count, so a
    // grid that is merely sorted is not reported as filtered.
    const QList<FilterDataPtr> filters = sortFilterData->Filters();
    return std::ranges::any_of(filters, [](const FilterDataPtr& entry) { return entry->Active; });
}

void FilteredPagedRemovableCollectiblesController::ApplySortFilterData(
    const SortFilterDataPtr& data, const std::optional<ValueList>& newSorts,
    const std::optional<ValueMap>& newFilter) {
    sortFilterData = data;
    sorts = newSorts;
    filter = newFilter;
    // The reload needs the pages controller, which the first show creates. Until then the criteria
    // just wait, and Init writes the label at that show.
    if (initialized) {
        ApplyFilteringAsync();
    }
}

void FilteredPagedRemovableCollectiblesController::SetRepositionOnDirtyEnabled(bool enabled) {
    if (const auto filtered = FilteredView()) {
        filtered->SetRepositionOnDirtyEnabled(enabled);
    }
}

void FilteredPagedRemovableCollectiblesController::UpdateFilterView() {
    // With active entries "A" and "B" the label reads "A, B". A filter in force without an active
    // entry to name gets the general filter word.
    QString label;
    if (filter && !filter->IsEmpty()) {
        QStringList names;
        for (const FilterDataPtr& entry :
             sortFilterData ? sortFilterData->Filters() : QList<FilterDataPtr>()) {
            if (entry->Active) {
                names.append(entry->Name);
            }
        }
        label = names.isEmpty() ? I2Loc::Get("Common/Filter") : names.join(", ");
    } else {
        label = I2Loc::Get("Common/ALL");
    }
    if (const auto filtered = FilteredView()) {
        filtered->SetFilterName(label);
    }
}

void FilteredPagedRemovableCollectiblesController::OnSortFilterEvent() {
    if (!sortFilterData || !SortFilter::SortFilterPopups::Show) {
        return;
    }
    // Nothing is stored here: the criteria in force stay until ApplySortFilterData is called.
    SortFilter::SortFilterPopups::Show(sortFilterData,
                                       {this, [this](const SortFilterDataPtr& chosen, bool unchanged) {
                                            if (!unchanged) {
                                                SortFilterChangeSelected.Raise(chosen);
                                            }
                                        }});
}

Task<> FilteredPagedRemovableCollectiblesController::OnSearchEvent(QString value) {
    // Null marks a cleared search from here on, so an empty text is turned into it.
    if (value.isEmpty()) {
        value = QString();
    }
    // QString treats null and empty as equal, hence the extra test. Repeating the same text starts
    // no reload.
    if (value == search && value.isNull() == search.isNull()) {
        co_return;
    }
    search = value;
    if (!search.isNull()) {
        ApplyFilteringAsync();
        SearchChanged.Raise(search);
        co_return;
    }
    // Without a search the full list comes back; it keeps its place while the first pages arrive.
    SetRepositionOnDirtyEnabled(false);
    // The task is kept so that one load can be both timed and awaited. If it takes 0.4 s,
    // repositioning is back on after about 0.1 s, while SearchChanged still waits for the load.
    const Task<bool> run = ApplyFilteringAsync();
    co_await CompletesWithin(run, RepositionPause);
    SetRepositionOnDirtyEnabled(true);
    co_await UnlessCancelled(run);
    SearchChanged.Raise(QString());
}

Task<bool> FilteredPagedRemovableCollectiblesController::ApplyFilteringAsync() {
    cachedVisibleItemIndices.reset();
    if (view) {
        // New criteria make the old scroll place meaningless, so the first fetch covers the first
        // screen: room for 12 items gives the range {0, 12}. Without a view or a usable count the
        // range stays unset, and UpdateCollectiblesDataAsync asks the view instead.
        view->ResetLastScrollPosition();
        const int visible = view->MaxVisibleItemCount();
        if (visible >= 1) {
            cachedVisibleItemIndices = Lists::IndexRange{0, visible};
        }
    }
    UpdateFilterView();
    co_return co_await RefreshCollectiblesDataAsync(Token());
}

Task<FilteredPagedRemovableCollectiblesController::CardsAnswer>
FilteredPagedRemovableCollectiblesController::GetCollectiblesAsync(QStringList ids, int page, int pageCount,
                                                                   CancellationToken cancellationToken) {
    // Decided anew for each page request, so pages asked for after the criteria are cleared take
    // the plain query again.
    if (ShowingOriginalItemsOrder()) {
        co_return co_await PagedRemovableCollectiblesController::GetCollectiblesAsync(ids, page, pageCount,
                                                                                      cancellationToken);
    }
    const auto manager = CollectibleManager::Instance();
    if (ids.isEmpty() || !manager) {
        co_return CardsAnswer{std::nullopt, 0};
    }
    co_return co_await ReadCards(manager->GetCollectiblesByIdAsync(ids, profileId, cacheTag,
                                                                   cancellationToken, page, pageCount, search,
                                                                   sorts, filter),
                                 cancellationToken);
}

void FilteredPagedRemovableCollectiblesController::UpdateView() {
    const int known = pagesController ? pagesController->TotalCount().value_or(0) : 0;
    if (view) {
        // The owner's slot count applies only to the unfiltered list. With 60 slots and 45 known
        // cards the view gets Show(60, 45); once a search leaves 7 cards it gets 7 and no second
        // count.
        if (search.isEmpty() && !AnyFilterActive() && totalCount) {
            view->Show(*totalCount, known, collectibleCreationData);
        } else {
            view->Show(known, std::nullopt, collectibleCreationData);
        }
    }
    shown = true;
    if (const auto filtered = FilteredView()) {
        // The count passed is the size of the whole id list, not the number of matches; -1 means
        // there is no list.
        filtered->SetIsFiltered(!search.isEmpty(), AnyFilterActive(),
                                collectibleIdList ? static_cast<int>(collectibleIdList->size()) : -1);
    }
}

void FilteredPagedRemovableCollectiblesController::InitView(
    const Ref<PagedRemovableCollectiblesView>& newView, const Ref<PullRefreshPanel>& panel) {
    // The base call detaches the old view and sets the new one, so FilteredView has to be asked
    // after it.
    PagedRemovableCollectiblesController::InitView(newView, panel);
    if (const auto filtered = FilteredView()) {
        filtered->SortFilterEvent.Add(this, &FilteredPagedRemovableCollectiblesController::OnSortFilterEvent);
        filtered->SearchEvent.Add(this, [this](const QString& value) { OnSearchEvent(value); });
    }
}

void FilteredPagedRemovableCollectiblesController::ResetView() {
    if (const auto filtered = FilteredView()) {
        // A search being cleared may have turned repositioning off on this view. OnSearchEvent
        // turns it on again for whichever view is current by then, so an outgoing view has to get
        // it back here.
        filtered->SetRepositionOnDirtyEnabled(true);
        filtered->SortFilterEvent.RemoveAll(this);
        filtered->SearchEvent.RemoveAll(this);
    }
    PagedRemovableCollectiblesController::ResetView();
}

void FilteredPagedRemovableCollectiblesController::OnCollectibleClicked(const CollectibleModelPtr& model,
                                                                        int index) {
    PagedRemovableCollectiblesController::OnCollectibleClicked(model, index);
    if (model) {
        // The name means this class's event, which hides the base one. A listener on both hears
        // one tap twice.
        CollectibleClicked.Raise(model, index, search, sorts, filter);
    }
}

void FilteredPagedRemovableCollectiblesController::OnRemoveCollectibleSelected(
    const CollectibleModelPtr& model, int index) {
    PagedRemovableCollectiblesController::OnRemoveCollectibleSelected(model, index);
    if (model) {
        RemoveCollectibleSelected.Raise(model, index, search, sorts, filter);
    }
}

void FilteredPagedRemovableCollectiblesController::OnViewModeSwitched(
    ViewMode mode, const Ref<PagedRemovableCollectiblesView>& newView) {
    PagedRemovableCollectiblesController::OnViewModeSwitched(mode, newView);
    // The view now in use may have a bar of its own, which has not been given the label yet.
    UpdateFilterView();
}

} // namespace Vexlin::Collectibles
