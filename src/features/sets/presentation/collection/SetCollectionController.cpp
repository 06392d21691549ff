/*
 * Runs the set collection screen by turning mode, search and sort-and-filter changes into list
 * loads. Mode and search changes go to the sort-and-filter menu, whose update event brings back
 * the request that OnSortFilter loads and remembers for later refreshes. Each load has its own
 * cancellation source, and starting a new one cancels the one before, so only the latest may hide
 * the list's loading screen. The awards panel is optional and has a separate overlay.
 */
#include "features/sets/presentation/collection/SetCollectionController.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "features/awards/business/AwardsManager.h"
#include "features/awards/presentation/ClaimableAwardsPanel.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/sets/presentation/collection/SetsList.h"
#include "features/sets/presentation/collection/SortFilterMenuController.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::SetCollection {

// Subscriptions are made before UpdateDataAsync first applies the mode, because that call relies
// on these handlers to lead to the first load.
void SetCollectionController::Awake() {
    ScreenControllerBase::Awake();
    sortFilterMenuController->UpdateSortFilter.Add(
        this, [this](const RequestPtr& request) { OnSortFilter(request); });
    setCollectionList->SearchEvent.Add(this, &SetCollectionController::OnSearch);
    setCollectionList->SetModeChanged.Add(this, &SetCollectionController::OnSetModeChanged);
    setCollectionList->SetSelectedEvent.Add(this, &SetCollectionController::OnSet);
    setCollectionList->DataCountUpdated.Add(this, &SetCollectionController::OnDataCountUpdated);
    LayoutContainer::TabSelectedEvent.Add(this, &SetCollectionController::HandleTabSelected);
    if (awardsPanel) {
        awardsPanel->OnClaim.Add(this, &SetCollectionController::RefreshList);
        awardsPanel->OnRefresh.Add(this, &SetCollectionController::OnAwardsRefresh);
        // The panel's answer takes the overlay away, so a screen without a panel never shows it.
        overallLoadingScreen->ShowDefault(true);
    }
    noSetsFound.SetActive(false);
}

void SetCollectionController::OnDestroy() {
    // A load still waiting sees its source cancelled when it resumes and leaves the loading screen
    // alone.
    CancelLoad();
    ScreenControllerBase::OnDestroy();
}

// Can be called repeatedly; without a current source it does nothing.
void SetCollectionController::CancelLoad() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
}

// Runs each time the screen shows: the visible tiles and the awards are fetched again, and the first time
// the mode is applied, which populates the sort-and-filter menu and shows the first request.
Task<bool> SetCollectionController::UpdateDataAsync(CancellationToken) {
    // Not awaited, so the screen's update does not wait for the tiles. Until a first request is
    // known, this call only refreshes the awards.
    RefreshListWithoutClear();
    if (awardsPanel) {
        awardsPanel->Refresh();
    }
    if (!setModeInitialized) {
        setModeInitialized = true;
        setCollectionList->InitSetMode(currentMode);
    }
    co_return true;
}

void SetCollectionController::StartAwardRefresh() {
    if (const auto awards = Awards::AwardsManager::Instance()) {
        awards->RefreshVariantsAndGetNumClaimableAwards(true);
    }
}

// Loads the remembered request again through OnSortFilter, and so through the list's Init;
// RefreshListWithoutClear uses the list's Refresh instead.
void SetCollectionController::RefreshList() {
    StartAwardRefresh();
    if (setRequest) {
        OnSortFilter(setRequest);
    }
}

Task<> SetCollectionController::RefreshListWithoutClear() {
    CancelLoad();
    StartAwardRefresh();
    if (!setRequest) {
        co_return;
    }
    setLoadingScreen->ShowDefault(true);
    // The local copy stands for this load. After the await the member may already hold the source
    // of a newer one, so the check below must use the local.
    const CancellationSource source;
    cancellationTokenSource = source;
    co_await setCollectionList->Refresh(setRequest, source.Token());
    if (!source.IsCancelled()) {
        setLoadingScreen->Hide();
    }
}

void SetCollectionController::HandleTabSelected(const UrlBuilderPtr& url) {
    // Tab events for other screens are ignored, as are those without a URL.
    if (!url || !url->Url().contains(Navigator::SetCollection) || !setCanvas) {
        return;
    }
    for (const Ref<TextureFetchAsync>& fetch : setCanvas->GetComponentsInChildren<TextureFetchAsync>()) {
        fetch->Fetch();
    }
}

void SetCollectionController::OnSetModeChanged(const QString& mode) {
    // The first mode change comes from applying the initial mode, so it is left out of the
    // analytics.
    if (initialSetModeApplied) {
        AnalyticsManager::ImmediateTrackEventMetadata("sets.filter", {{"set_filter", mode}});
    }
    initialSetModeApplied = true;
    currentMode = mode;
    sortFilterMenuController->Populate(currentMode, currentSearch);
}

void SetCollectionController::OnSearch(const QString& value) {
    // An unchanged text causes neither a new load nor another search event.
    if (value == currentSearch) {
        return;
    }
    currentSearch = value;
    sortFilterMenuController->Populate(currentMode, currentSearch);
    AnalyticsManager::ImmediateTrackEventMetadata("sets.search", {{"search_term", value}});
}

// Cancels the running load before starting its own, so that an older request finishing late cannot
// hide the loading screen of the newer one.
Task<> SetCollectionController::OnSortFilter(RequestPtr request) {
    if (cancellationTokenSource && !cancellationTokenSource->IsCancelled()) {
        cancellationTokenSource->Cancel();
    }
    const CancellationSource source;
    cancellationTokenSource = source;
    // Kept before the await, so a refresh during this load already uses the new request.
    setRequest = request;
    setLoadingScreen->ShowDefault(true);
    co_await setCollectionList->Init(request, source.Token());
    if (!source.IsCancelled()) {
        setLoadingScreen->Hide();
    }
}

// The wave and variant stay unset, so the detail screen is told of no particular one to show
// first.
void SetCollectionController::OnSet(const Sets::SetModelPtr& model) {
    Sets::SetDetailInitializationData data;
    data.Set = model;
    Sets::SetCollectionManager::OpenSetDetails(data, QString(), false);
}

void SetCollectionController::OnDataCountUpdated(int count) {
    // A count of 0 shows the notice and any other count hides it again.
    noSetsFound.SetActive(count == 0);
}

// Subscribed only when a panel exists, which is why the panel is used here without a check.
void SetCollectionController::OnAwardsRefresh(const QList<Awards::AwardModelPtr>& awards) {
    awardsPanel->Object()->SetActive(!awards.isEmpty());
    // Showing or hiding the panel changes the space its siblings get, so the parent is laid out
    // again at once.
    if (const Ref<SceneObject> parent = awardsPanel->Object()->Parent()) {
        LayoutRebuilder::ForceRebuild(parent.As<QObject>());
    }
    // Hidden for an empty award list too, since either answer ends the wait begun in Awake.
    overallLoadingScreen->Hide();
}

} // namespace Vexlin::SetCollection
