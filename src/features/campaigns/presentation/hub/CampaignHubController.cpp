/*
 * Fills the campaign hub with one entry per campaign, those with an active journey under one
 * heading and the rest under another. Enabling the screen, a pull and an unjoin all lead to the
 * same reload, which clears the old entries, awaits the list and builds new ones. The entries
 * raise events that come back here, to open a screen or to leave a campaign. Reloads may overlap,
 * so a counter decides which of them fills the hub.
 */
#include "features/campaigns/presentation/hub/CampaignHubController.h"

#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/hub/CampaignInfoViews.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Campaigns {

void CampaignHubController::Awake() {
    pullRefreshPanel->OnRefresh.Add(this, &CampaignHubController::RefreshCampaignHub);
}

void CampaignHubController::OnEnable() {
    RefreshCampaignHub();
}

void CampaignHubController::Clear() {
    for (const Ref<CampaignHubItem>& item : std::as_const(campaignHubItems)) {
        if (item) {
            // The handlers come off before the object goes, so an entry on its way out cannot call
            // back into the hub.
            item->CampaignSelected.RemoveAll(this);
            item->CampaignUnjoin.RemoveAll(this);
            Destroy(item->Object());
        }
    }
    campaignHubItems.clear();
    activeCampaigns.reset();
}

Task<> CampaignHubController::RefreshCampaignHubAsync() {
    // If load 2 starts while load 1 still waits, loadNumber is 2 when load 1 resumes with 1. Load
    // 1 then leaves at once and touches neither the entries nor the loading screen, which load 2
    // hides.
    const int load = ++loadNumber;
    loadingScreenController->Show(true);
    Clear();
    std::optional<QList<CampaignModelPtr>> campaigns =
        co_await CampaignManager::Instance()->FindCampaignHubAsync();
    if (load != loadNumber) {
        co_return;
    }
    activeCampaigns = std::move(campaigns);
    // A missing list and an empty one are treated alike: both headings hide and the no-results
    // note shows.
    if (activeCampaigns && !activeCampaigns->isEmpty()) {
        QList<CampaignModelPtr> joined;
        QList<CampaignModelPtr> others;
        for (const CampaignModelPtr& campaign : std::as_const(*activeCampaigns)) {
            (campaign->HasActiveJourney() ? joined : others).append(campaign);
        }
        AddCampaigns(joined, myEventTextRoot.GetRef(), myEventAttach.GetRef());
        AddCampaigns(others, allEventTextRoot.GetRef(), allEventAttach.GetRef());
        noResultsFoundRoot->SetActive(false);
    } else {
        myEventTextRoot->SetActive(false);
        allEventTextRoot->SetActive(false);
        noResultsFoundRoot->SetActive(true);
    }
    pullRefreshPanel->Reset();
    loadingScreenController->Hide();
}

void CampaignHubController::AddCampaigns(const QList<CampaignModelPtr>& campaignModels,
                                         const Ref<SceneObject>& textRoot, const Ref<SceneObject>& attach) {
    for (const CampaignModelPtr& campaign : campaignModels) {
        CreateNewCampaignHubItem(campaign, attach);
    }
    // With three joined campaigns and no others, the second call hides its heading and its
    // container together.
    textRoot->SetActive(!campaignModels.isEmpty());
    attach->SetActive(!campaignModels.isEmpty());
}

void CampaignHubController::CreateNewCampaignHubItem(const CampaignModelPtr& model,
                                                     const Ref<SceneObject>& attach) {
    const Ref<CampaignHubItem> item = campaignHubItemTemplate.Instantiate<CampaignHubItem>(attach);
    if (!item) {
        return;
    }
    item->Object()->SetActive(true);
    item->Init(model, model->JoinedJourneyStatus() == JourneyStatus::Failed, false, false);
    item->CampaignSelected.Add(this, &CampaignHubController::GoToCampaignDetail);
    item->CampaignUnjoin.Add(this, &CampaignHubController::UnjoinCampaign);
    campaignHubItems.append(item);
}

void CampaignHubController::GoToCampaignDetail(const CampaignModelPtr& model) {
    const LayoutTemplateDataPtr screen =
        model->HasActiveJourney()
            ? LayoutDefinitions::GetCampaignJourneyScreen(model->JoinedJourneyId(), model->HasFeed())
            : LayoutDefinitions::GetCampaignJoinScreen(model->CampaignId());
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
}

Task<> CampaignHubController::UnjoinCampaignAsync(CampaignModelPtr model) {
    // The result is not read: the hub reloads and shows what the next fetch returns.
    co_await CampaignManager::Instance()->UnJoinCampaignAsync(model->JoinedJourneyId(), model->CampaignId());
    RefreshCampaignHub();
}

} // namespace Vexlin::Campaigns
