/*
 * Runs a paged, searchable list of award progress together with the claimable awards panel. Awake
 * wires the view, the pull gesture, the row callbacks and the panel; Start then calls Refresh,
 * while a search or a pull goes straight to GenerateList. GenerateList builds a new request, waits
 * for the first page and only then sizes the scroll view. An acquisition event just raises a flag,
 * which Update acts on when the canvas comes into view and Refresh clears.
 */
#include "features/awards/presentation/progress/SetAwardProgressController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "features/awards/business/AwardsManager.h"
#include "features/awards/presentation/ClaimableAwardsPanel.h"
#include "features/awards/presentation/progress/SetAwardProgressView.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/sortfilter/SortFilterPopups.h"

namespace Vexlin::Awards {
namespace {

// Vertical scroll positions are normalized, and this is the one a list gets when it starts over.
constexpr float Top = 1.0F;

// Without a manager the answer is nullopt and not an empty page, so the pager can tell the two
// apart.
Task<std::optional<QList<AwardProgressModelPtr>>>
FetchPage(std::shared_ptr<AwardsService::AwardProgressRequest> request) {
    if (!AwardsManager::Instance()) {
        co_return std::nullopt;
    }
    co_return co_await AwardsManager::Instance()->GetAwardProgressAsync(std::move(request));
}

} // namespace

void SetAwardProgressController::Awake() {
    view->OnSearch.Add(this, &SetAwardProgressController::OnSearch);
    view->OnSortFilter.Add(this, &SetAwardProgressController::OnSortFilter);
    view->OnShowTrophies.Add(this, &SetAwardProgressController::OnShowTrophies);
    // A port that nobody has set hides its button. The ports are read here once, so they have to
    // be set before this runs.
    view->SetButtonsAvailable(static_cast<bool>(SortFilter::SortFilterPopups::Show),
                              static_cast<bool>(FeatureScreens::Trophies));
    // A pull reloads the progress list alone; the awards panel and the acquisition flag stay as
    // they are.
    pullRefreshPanel->OnRefresh.Add(this, [this] { GenerateList(true); });
    pagedProgressScroll = std::make_unique<Paged>();
    pagedProgressScroll->CellAdded.Add(
        this, [this](const Ref<SetAwardProgressItem>& item, const AwardProgressModelPtr& model, int) {
            if (item && model) {
                // The closure captures the model and not the index, so a click opens the award
                // that came with this cell, and a row that is added again gets a new callback.
                item->SetCallbacks(OwnedCallback<>(this, [this, model] { OnClicked(model); }));
            }
        });
    if (awardsPanel) {
        awardsPanel->OnRefresh.Add(this, &SetAwardProgressController::OnAwardsRefresh);
    }
    sortFilterData = std::make_shared<SortFilter::SortFilterData>();
    GlobalEventDispatcher::Dispatcher().AddListener(this, &SetAwardProgressController::OnRedemptionAcquired);
    // An authored canvas wins over the lookup. If neither gives one, Update returns early and the
    // screen does not refresh on showing.
    if (!canvas) {
        canvas = Ref<Canvas>(Canvas::Around(Item()));
    }
}

void SetAwardProgressController::OnDestroy() {
    pagedProgressScroll.reset();
}

void SetAwardProgressController::OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent&) {
    // Several acquisitions cost one refresh, since the flag is only looked at when the screen next
    // goes from hidden to visible.
    redemptionAcquiredSinceLastRefresh = true;
}

// A hidden screen refreshes when it shows again after something was acquired elsewhere, and not otherwise.
void SetAwardProgressController::Update() {
    // Until the first list is there, the Refresh from Start is still at work and changes of
    // visibility are ignored.
    if (!isInit || !canvas) {
        return;
    }
    const bool enabled = canvas->CanvasEnabled();
    // Only a change counts: a stored false and a true read now mean the screen has just appeared,
    // while equal values end the method on every other frame.
    if (enabled == canvasVisible) {
        return;
    }
    canvasVisible = enabled;
    if (enabled && redemptionAcquiredSinceLastRefresh) {
        Refresh();
    }
}

void SetAwardProgressController::Refresh() {
    // Cleared before loading, so that an acquisition during the load is kept for the next time the
    // screen shows.
    redemptionAcquiredSinceLastRefresh = false;
    // The first call passes true and starts at the top; later ones pass false and keep the user's
    // place.
    GenerateList(!isInit);
    if (awardsPanel) {
        awardsPanel->Refresh();
    }
}

Task<> SetAwardProgressController::GenerateList(bool resetPosition) {
    loadingScreen->ShowDefault(true);
    float position = Top;
    // The position is taken before the scroll view is cleared, as it has to be handed back to Init
    // below.
    if (!resetPosition && scrollView) {
        position = scrollView->NormalizedPosition().y;
    }
    if (scrollView) {
        scrollView->Clear();
    }
    const auto request = std::make_shared<AwardsService::AwardProgressRequest>(searchTerm);
    pagedProgressScroll->Initialize({this, FetchPage}, request, scrollView.GetRef());
    if (const auto data = pagedProgressScroll->GetPagedData()) {
        // The count below sizes the scroll view and decides on the no-results notice, so it is
        // taken after page 0 has arrived.
        co_await data->GetData(0);
    }
    loadingScreen->Hide();
    // A negative count is taken as 0, so -1 would give an empty scroll view and the no-results
    // notice.
    const int count = std::max(0, pagedProgressScroll->GetCurrentDataCount());
    if (scrollView) {
        scrollView->Init(count, position);
    }
    view->UpdateView(count > 0);
    pullRefreshPanel->Reset();
    isInit = true;
    // Set along with isInit, so that the next Update does not take the state at the first load for
    // a change.
    canvasVisible = canvas && canvas->CanvasEnabled();
}

void SetAwardProgressController::OnSearch(const QString& term) {
    // A difference in case alone is no new search: after "Base", typing "base" leaves the list as
    // it is.
    if (term.compare(searchTerm, Qt::CaseInsensitive) == 0) {
        return;
    }
    // Emptying the search bar reloads the list but is not tracked as a search.
    if (!term.isEmpty()) {
        AnalyticsManager::ImmediateTrackEventMetadata("set_award_progress.search", {{"search_term", term}});
    }
    searchTerm = term;
    GenerateList(true);
}

void SetAwardProgressController::OnSortFilter() {
    if (!SortFilter::SortFilterPopups::Show) {
        return;
    }
    SortFilter::SortFilterPopups::Show(
        sortFilterData, {this, [this](const SortFilter::SortFilterDataPtr& data, bool unchanged) {
                             OnAcceptSortFilter(data, unchanged);
                         }});
}

void SetAwardProgressController::OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data,
                                                    bool unchanged) {
    if (unchanged) {
        return;
    }
    sortFilterData = data;
    GenerateList(true);
}

void SetAwardProgressController::OnShowTrophies() {
    if (!FeatureScreens::Trophies) {
        return;
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Trophies());
    AnalyticsManager::TrackEvent("sets.trophies_tab.Clicked");
}

void SetAwardProgressController::OnAwardsRefresh(const QList<AwardModelPtr>& awards) {
    // An empty list hides the whole panel object. The panel needs no null check here, because
    // Awake subscribes this handler only when there is one.
    awardsPanel->Object()->SetActive(!awards.isEmpty());
    // The panel has just appeared or gone, so the parent's layout is rebuilt for the new set of
    // children.
    if (const Ref<SceneObject> parent = awardsPanel->Object()->Parent()) {
        LayoutRebuilder::ForceRebuild(parent.As<QObject>());
    }
}

void SetAwardProgressController::OnClicked(const AwardProgressModelPtr& model) {
    // A model without an award is still tracked, with an empty id and name; the set, wave and
    // variant come from the model itself, so the row opens its set all the same.
    AnalyticsManager::ImmediateTrackEventMetadata(
        "set_award_progress.award_clicked",
        {{"award_id", model->Award ? model->Award->InstanceId() : QString()},
         {"set_id", model->SetId()},
         {"variant_id", model->VariantId()},
         {"set_name", model->Award ? model->Award->Title() : QString()}});
    Sets::SetDetailInitializationData data;
    data.WaveId = model->WaveId();
    data.VariantId = model->VariantId();
    Sets::SetCollectionManager::OpenSetDetails(data, model->SetId(), false);
}

} // namespace Vexlin::Awards
