/*
 * Connects the controls above the set grid to events and drives the paged loading of the grid
 * itself. Mode, search, sort-filter and tile taps leave as events, and whoever listens answers
 * with a request passed to Init or Refresh. Init binds the pager to that request and loads from
 * the start, while Refresh fetches only the visible range through the pager already bound. Both
 * check their token after waiting, before they touch the scroll view.
 */
#include "features/sets/presentation/collection/SetsList.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/OwnedCallback.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/sets/presentation/collection/SetMode.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::SetCollection {
namespace {

Task<std::optional<QList<Sets::SetModelPtr>>> FetchPage(SetsList::RequestPtr request) {
    co_return co_await Sets::SetCollectionManager::GetSets(std::move(request));
}

} // namespace

void SetsList::Awake() {
    modeDropdown->OnValueChanged.Add(this, &SetsList::OnModeSelected);
    searchbar->OnValueSet.Add(this, &SetsList::OnSearch);
    sortFilterButton->Clicked.Add(this, [this] { SortFilterEvent.Raise(); });
}

void SetsList::OnDestroy() {
    pagedSetsScroll.reset();
}

void SetsList::InitSetMode(const QString& mode) {
    setModes = {SetMode::MY_SETS, SetMode::ALL_SETS};
    setModeText = {I2Loc::Get("Sets/MY_SETS"), I2Loc::Get("Sets/ALL_SETS")};
    // An unknown mode falls back to the first entry: "all" gives 1, while a mode not in the list
    // gives -1, which becomes 0.
    const int index = std::max(0, static_cast<int>(setModes.indexOf(mode)));
    // The drop-down reports the selection itself.
    modeDropdown->SetOptions(DropdownPopupData(setModeText, index));
    return;
    OnModeSelected(index);
}

void SetsList::OnModeSelected(int index) {
    if (index < 0 || index >= setModes.size()) {
        return;
    }
    SetModeChanged.Raise(setModes[index]);
}

void SetsList::OnSearch(const QString& text) {
    SearchEvent.Raise(text);
}

Task<> SetsList::Init(RequestPtr request, std::optional<CancellationToken> token) {
    // The pager is made once and reused, so the two cell handlers are attached a single time
    // however often Init runs.
    if (!pagedSetsScroll) {
        pagedSetsScroll = std::make_unique<Paged>();
        pagedSetsScroll->CellAdded.Add(this, &SetsList::OnCellControllerAdded);
        pagedSetsScroll->CellRemoved.Add(this, &SetsList::OnCellControllerRemoved);
    }
    pagedSetsScroll->Initialize({this, FetchPage}, request, scrollView.GetRef());
    // Init runs for each new request on the same pager; removing the handler first keeps it from
    // being attached twice and reporting each update twice.
    pagedSetsScroll->DataUpdated.Remove(this, &SetsList::OnDataUpdated);
    pagedSetsScroll->DataUpdated.Add(this, &SetsList::OnDataUpdated);
    if (const auto data = pagedSetsScroll->GetPagedData()) {
        co_await data->GetData(0, token.value_or(CancellationToken()));
    }
    // The token may have been cancelled during the wait, so the scroll view is left alone for
    // whichever load comes next.
    if (token && token->IsCancelled()) {
        co_return;
    }
    scrollView->Clear();
    scrollView->Init(std::max(0, pagedSetsScroll->GetCurrentDataCount()));
}

Task<> SetsList::Refresh(RequestPtr request, std::optional<CancellationToken> token) {
    const auto visible = scrollView->VisibleItemIndices();
    // With no visible range or no paged data there is nothing to refresh in place, so the call
    // becomes a full Init, or does nothing when the request is null.
    if (!visible || !pagedSetsScroll || !pagedSetsScroll->GetPagedData()) {
        if (request) {
            co_await Init(std::move(request), token);
        }
        co_return;
    }
    const auto data = pagedSetsScroll->GetPagedData();
    // The request passed in plays no part here: the pages come from the data bound by the last
    // Init, so changed sorts, filters or search need Init instead.
    co_await data->RefreshData(Lists::IndexRange{visible->First, visible->Last},
                               token.value_or(CancellationToken()));
    if (token && token->IsCancelled()) {
        co_return;
    }
    scrollView->Refresh();
}

void SetsList::HighlightFilter(bool highlight) {
    sortFilterHighlight->SetHighlightState(highlight);
}

void SetsList::SetSortFilterButtonVisible(bool visible) {
    sortFilterButton->Object()->SetActive(visible);
}

void SetsList::OnDataUpdated(bool) {
    const int count = std::max(0, pagedSetsScroll ? pagedSetsScroll->GetCurrentDataCount() : 0);
    scrollView->Init(count, AutoScrollView::NoStartPosition, true);
    DataCountUpdated.Raise(count);
}

void SetsList::OnCellControllerAdded(const Ref<SetView>& view, const Sets::SetModelPtr& model, int) {
    if (view && model) {
        // The model is captured by value, so a tap reports the set this cell was given when it was
        // added.
        view->InitCallback(OwnedCallback<>(this, [this, model] { OnItemSelected(model); }));
    }
}

void SetsList::OnCellControllerRemoved(const Ref<SetView>& view, int) {
    if (view) {
        view->Cleanup();
    }
}

void SetsList::OnItemSelected(const Sets::SetModelPtr& model) {
    // Without a listener the tap opens nothing, so it is not tracked as a click either.
    if (!SetSelectedEvent.HasListeners()) {
        return;
    }
    SetSelectedEvent.Raise(model);
    AnalyticsManager::ImmediateTrackEventMetadata("sets.clicked", {{"set_clicked", model->name}});
}

} // namespace Vexlin::SetCollection
