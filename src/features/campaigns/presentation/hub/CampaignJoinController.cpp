/*
 * Runs the screen on which a user looks at a campaign and joins it. Initialize receives the
 * campaign id, fetches the overview and fills the header, the description, the status blocks and
 * the rewards from it. The view passes a press of the join button on as an event, and the
 * controller then asks the manager to join and opens the journey screen. The fetched model is
 * shared by these steps, so joining does nothing until it has arrived. A failed fetch or join
 * shows the server error popup, whose callback leads back.
 */
#include "features/campaigns/presentation/hub/CampaignJoinController.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/hub/CampaignHubController.h"
#include "features/campaigns/presentation/hub/CampaignInfoViews.h"
#include "features/campaigns/presentation/journey/JourneyRedeemablesView.h"
#include "features/login/business/LoginNavigation.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"

namespace Vexlin::Campaigns {

void JoinCampaignView::Awake() {
    if (joinJourneyButton) {
        joinJourneyButton->OnClick.Add(this, &JoinCampaignView::OnJoinCampaign);
    }
}

void JoinCampaignView::SetJourneyJoinButton(bool active) {
    if (joinJourneyButton) {
        joinJourneyButton->SetActive(active);
    }
}

void JoinCampaignView::SetCampaignDescriptionText(const QString& text) {
    campaignDescriptionText->SetText(text);
}

void CampaignJoinController::Awake() {
    // The screen hides the block on every opening; a layout without it is told.
    joinCampaignView->JoinCampaignJourney.Add(this, &CampaignJoinController::JoinCampaignJourney);
    for (const Ref<DeepLinkButtonPanel>& panel : deepLinkButtonPanels) {
        if (panel) {
            panel->DeeplinkClicked.Add(this, &CampaignJoinController::OnDeeplinkClicked);
        }
    }
}

Task<> CampaignJoinController::InitializeAsync(QString campaignId) {
    loadingScreenController->Show(true);
    // The result goes straight into the member, so a failed fetch also drops an earlier campaign
    // and a later join stops at its null check.
    campaignModel = co_await CampaignManager::Instance()->GetCampaignOverviewAsync(campaignId);
    if (!campaignModel) {
        PopupManager::Instance()->DisplayServerErrorPopup({this, &CampaignJoinController::NavigateBack});
        co_return;
    }
    campaignInfoView->Init(campaignModel);
    joinCampaignView->SetCampaignDescriptionText(campaignModel->Description());
    SetButtonsForCampaignStatus();
    interactWithPanelRoot.SetActive(false);
    SetRedeemablesView(true, CampaignHubController::CacheTag);
    loadingScreenController->Hide();
}

void CampaignJoinController::SetButtonsForCampaignStatus() {
    // Each call sets all three blocks, with one of them on, so nothing from an earlier status
    // stays visible beside the new one.
    const auto apply = [this](bool comingSoon, bool completed, bool join) {
        joinCampaignView->SetComingSoon(comingSoon);
        joinCampaignView->SetJourneyCompleted(completed);
        joinCampaignView->SetJourneyJoinButton(join);
    };
    // Preview is tested before the status: a live campaign in preview shows as coming soon,
    // without a join button.
    if (campaignModel->IsPreviewMode()) {
        apply(true, false, false);
        return;
    }
    // A missing status becomes -1 to reach the default branch, which leaves the blocks as they
    // are.
    switch (campaignModel->Status().value_or(CampaignStatus(-1))) {
    case CampaignStatus::ComingSoon:
        apply(true, false, false);
        break;
    case CampaignStatus::Live:
        apply(false, false, true);
        break;
    case CampaignStatus::Expired:
    case CampaignStatus::Completed:
        apply(false, true, false);
        break;
    default:
        break;
    }
}

void CampaignJoinController::SetRedeemablesView(bool allowCollectiblesGrouping,
                                                const QString& collectiblesCacheTag) {
    const Redemption::RedeemableDataPtr rewards = campaignModel->JourneyAggregateRedeemables();
    // In preview, or without rewards, the whole block hides and no list is requested.
    if (campaignModel->IsPreviewMode() || !rewards) {
        redeemablesViewRoot->SetActive(false);
        return;
    }
    redeemablesView->ShowRedeemableListAsync(QList<Redemption::RedeemableDataPtr>{rewards},
                                             allowCollectiblesGrouping, collectiblesCacheTag, {});
}

Task<> CampaignJoinController::JoinCampaignJourneyAsync() {
    if (!campaignModel) {
        co_return;
    }
    loadingScreenController->Show(true);
    // The id is kept across the wait, so the screen opened afterwards belongs to the journey that
    // was asked for, even if Initialize has replaced the model meanwhile.
    const QString journeyId = campaignModel->JourneyToJoinId();
    const auto [guestGated, journey] =
        co_await CampaignManager::Instance()->JoinJourneyAsync(journeyId, campaignModel->CampaignId());
    // Tested before the journey, so a guest who is held back sees the guest popup and not the
    // server error.
    if (guestGated) {
        Login::LoginNavigationHandler::ShowGuestPopup({});
        NavigateBack();
        co_return;
    }
    if (journey) {
        // Clearing the stack keeps the join screen from being what the user returns to after
        // joining.
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            LayoutDefinitions::GetCampaignJourneyScreen(journeyId, journey->HasFeed()), {.clearStack = true});
        AnalyticsManager::TrackEventMetadata("campaigns.details.join_clicked",
                                             {{"campaign_id", journey->CampaignId()}});
        AnalyticsManager::TrackEvent("campaigns.details.join_clicked");
        co_return;
    }
    // Reached when the user was not held back as a guest and yet no journey came back.
    PopupManager::Instance()->DisplayServerErrorPopup({this, &CampaignJoinController::NavigateBack});
}

void CampaignJoinController::OnDeeplinkClicked(const QString& deeplink) {
    // Tracked before navigating, since the link may lead away from this screen.
    AnalyticsManager::TrackEventMetadata("campaigns.link_clicked", {{"link", deeplink}});
    AnalyticsManager::TrackEvent("campaigns.link_clicked");
    DeepLinkManager::Navigate(deeplink, DeepLinkSource::CAMPAIGNS);
}

void CampaignJoinController::NavigateBack() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // With no earlier screen to return to, the user goes home instead. Without a navigation
    // manager nothing happens.
    if (navigation && navigation->CanNavigateBack()) {
        Navigator::NavigateBack();
    } else if (navigation) {
        navigation->NavigateHome(false);
    }
}

} // namespace Vexlin::Campaigns
