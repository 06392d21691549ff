/*
 * Fills the tray that lists a user's campaigns and lets them claim, restart or open one from
 * there. PCMController clears its list, loads the journeys and makes a CampaignPCMItem for each
 * one that has a campaign; an item builds its objective details when it is maximised and drops
 * them once it is minimised. A claim or restart ends in an event from the item that makes the
 * controller reload the whole list, so an item lives only until the next load. The popup and the
 * hub scene both drive such a controller and pass it their own cancellation tokens.
 */
#include "features/campaigns/presentation/tray/PCMTray.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Image.h"
#include "engine/controls/ScrollRect.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/activity/business/ActivityManager.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/CampaignPopups.h"
#include "features/campaigns/presentation/objectives/RequirementPanels.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/fields/ToggleFields.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/widgets/attach/ConfigurableAttachPanel.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Campaigns {
namespace {

void SetToggle(const AuthoredRef<Fields::ObjectTogglePropertyField>& toggle, bool on) {
    if (toggle) {
        toggle->SetValue(on);
    }
}

} // namespace

// --- PCMObjectivesController ---

void PCMObjectivesController::Show(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel,
                                   bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                                   bool /*refresh*/, ClaimCallback /*claimCallback*/,
                                   OwnedCallback<> /*productPurchasedCallback*/) {
    // Clearing also drops the cached reward panels. When the objective before made no requirement
    // rows nothing is cleared, and the lookup by objective id below can find a panel made earlier.
    if (!requirementsEntryCache.isEmpty()) {
        ClearRequirements();
    }
    for (const RequirementModelPtr& requirement : objectiveModel->Requirements.value_or(RequirementList())) {
        const Ref<RequirementComplexItem> item =
            requirementTemplate.Instantiate<RequirementComplexItem>(requirementsRoot.GetRef());
        if (!item) {
            continue;
        }
        item->Init(requirement, allowCollectiblesGrouping, collectiblesCacheTag);
        item->Object()->SetActive(true);
        requirementsEntryCache.append(item);
    }
    ConfigureRewardsAttachPanel(*tierModel);
    const QList<CampaignRedeemable> rewards = InitRedeemablePanel(*objectiveModel, *tierModel, true);
    // Moved to the end after the rows were added, which would otherwise follow the rewards if they
    // share a parent.
    if (rewardsRoot) {
        rewardsRoot->SetAsLastSibling();
    }
    rewardsRoot.SetActive(!rewards.isEmpty());
    // Reward panels are cached by objective id: value gives null for an id without one, and only
    // then is a panel built.
    Ref<JourneyRedeemablesView> panel = CachedRedeemablePanels().value(objectiveModel->ObjectiveId());
    if (!panel) {
        panel = ShowRewards(*objectiveModel, rewards, allowCollectiblesGrouping, collectiblesCacheTag,
                            OwnedCallback<int>(this, &PCMObjectivesController::HandleCollectibleTapped));
    }
    if (activeRewards && activeRewards != panel) {
        activeRewards->Object()->SetActive(false);
    }
    activeRewards = panel;
    if (panel) {
        panel->Object()->SetActive(true);
    }
    if (!tierModel->IsSingleObjective) {
        ConfigureBackground(*objectiveModel);
    }
}

// Destroys the rows and lets go of the reward panels. activeRewards is emptied with them, so that
// the next Show has no old panel to hide.
void PCMObjectivesController::ClearRequirements() {
    for (const Ref<RequirementComplexItem>& item : std::as_const(requirementsEntryCache)) {
        if (item) {
            item->Object()->SetActive(false);
            Destroy(item->Object());
        }
    }
    requirementsEntryCache.clear();
    DropRewardPanels();
    activeRewards = nullptr;
}

// Does nothing unless controlRewardsAttachPanel is set. A tier with several objectives hands the
// attach panel to the cached item panels; a tier with one takes it away by passing null.
void PCMObjectivesController::ConfigureRewardsAttachPanel(const TierModel& tierModel) {
    if (!controlRewardsAttachPanel) {
        return;
    }
    const bool several = !tierModel.IsSingleObjective;
    rewardsAttachPanel.SetActive(several);
    for (const Ref<JourneyRedeemablesView>& panel : CachedRedeemablePanels()) {
        if (panel && panel->RedeemableItemPanel()) {
            panel->RedeemableItemPanel()->SetAttachPanel(several ? rewardsAttachPanel.GetRef() : nullptr);
        }
    }
}

void PCMObjectivesController::ConfigureBackground(const ObjectiveModel& objectiveModel) {
    if (!backroundImage || backgroundColors.isEmpty()) {
        return;
    }
    // The sort key serves directly as an index, so key 1 takes the second colour. A key outside
    // the list leaves the image untouched.
    const int position = objectiveModel.SortKey();
    if (position < 0 || position >= backgroundColors.size()) {
        return;
    }
    backroundImage->SetActive(true);
    backroundImage->SetColor(backgroundColors[position]);
}

void PCMObjectivesController::HandleCollectibleTapped(int index) {
    // Gathered anew on each tap, as the cached panels may have changed since the last one. The
    // popup closes only when OpenRewardCard returns true.
    collectibleModels.clear();
    for (const Ref<JourneyRedeemablesView>& panel : CachedRedeemablePanels()) {
        if (panel && panel->RedeemableItemPanel()) {
            collectibleModels += panel->RedeemableItemPanel()->CollectibleModels();
        }
    }
    if (CampaignPopups::OpenRewardCard(collectibleModels, index)) {
        popupController->Close();
    }
}

// --- PCMTierController ---

void PCMTierController::Start() {
    // Hidden at the start because, given an attach point and a template, ShowObjective shows
    // copies instead. It switches this controller on only when one of the two is absent.
    objectivesController->Object()->SetActive(false);
}

// The tier must not be null. Copies from an earlier call are not removed here, so
// ResetCachedPanels has to run between two calls, or the objectives appear twice.
void PCMTierController::Show(const TierModelPtr& tier) {
    tierModel = tier;
    for (const ObjectiveModelPtr& objective : tier->Objectives.value_or(QList<ObjectiveModelPtr>())) {
        ShowObjective(objective);
    }
}

void PCMTierController::ShowObjective(const ObjectiveModelPtr& objectiveModel) {
    // A negative objective gets no panel in the tray, just as it gets no progress line in
    // CampaignPCMItem.
    if (objectiveModel->IsNegative()) {
        return;
    }
    Ref<PCMObjectivesController> controller = objectivesController.GetRef();
    if (objectiveAttachPoint && objectivesControllerTemplate) {
        controller =
            objectivesControllerTemplate.Instantiate<PCMObjectivesController>(objectiveAttachPoint.GetRef());
        if (!controller) {
            return;
        }
        objectivesControllerList.append(controller);
    }
    controller->Show(objectiveModel, tierModel, false, {}, false, {this, &PCMTierController::ClaimObjective},
                     {});
    controller->Object()->SetActive(true);
}

// The list holds only copies made from the template. The authored controller is not destroyed
// here, because ClaimObjective sends the claims through it.
void PCMTierController::ResetCachedPanels() {
    for (const Ref<PCMObjectivesController>& controller : std::as_const(objectivesControllerList)) {
        if (controller) {
            controller->Reset();
            Destroy(controller->Object());
        }
    }
    objectivesControllerList.clear();
}

void PCMTierController::ClaimObjective(const QString& objectiveId) {
    objectivesController->ClaimObjective(tierModel, objectiveId,
                                         {this, &PCMTierController::HandleTierClaimed});
}

// --- CampaignPCMItem ---

void CampaignPCMItem::Awake() {
    campaignButton->OnClick.Add(this, [this] { CampaignSelected.Raise(journeyModel); });
    enhanceablePanel->OnMaximize.Add(this, [this] {
        // Refresh() maximises an open item again; this test keeps that from building the details a
        // second time.
        if (!tierController->IsShowing()) {
            ShowObjectiveDetails();
        }
        SetToggle(spriteToggleOnExpanded, true);
    });
    // The top panel goes once the item is fully open and returns as closing starts, so it is
    // visible during both transitions. The details, in turn, last until closing has finished.
    enhanceablePanel->OnMaximizeComplete.Add(this, [this] { topPanel.SetActive(false); });
    enhanceablePanel->OnMinimize.Add(this, [this] { topPanel.SetActive(true); });
    enhanceablePanel->OnMinimizeComplete.Add(this, [this] {
        ResetObjectiveDetails();
        SetToggle(spriteToggleOnExpanded, false);
    });
    singleObjectiveProgressPanel->OnClaimAction.Add(this, &CampaignPCMItem::ClaimFirstObjective);
    singleObjectiveProgressPanel->OnRestartAction.Add(
        this, [this] { OnRestartClicked(journeyModel ? journeyModel->InProgressTier : nullptr); });
}

void CampaignPCMItem::Init(JourneyModelPtr journey) {
    journeyModel = std::move(journey);
    objectiveProgressRoot->SetActive(false);
    CampaignInfoViewBase::Init(journeyModel->CampaignModel);
    const QString progressText = Format(tierProgressTextTemplate, I2Loc::Get("Campaigns/TIER"),
                                        journeyModel->CompletedTierCount(), journeyModel->TierCount());
    journeyProgressText.SetText(progressText);
    // Refresh runs Init again on the same item; without the removal, one claim would call
    // OnClaimed once for every Init so far.
    tierController->TierClaimed.RemoveAll(this);
    tierController->TierClaimed.Add(this, &CampaignPCMItem::OnClaimed);
    // InComplete takes the expired look, and Complete shares the look of InProgress.
    SetToggle(objectsToggleOnExpired, journeyModel->Status == JourneyStatus::InComplete);
    SetToggle(objectsToggleOnInProgress, journeyModel->Status == JourneyStatus::InProgress ||
                                             journeyModel->Status == JourneyStatus::Complete);
    SetToggle(objectsToggleOnFailed, journeyModel->Status == JourneyStatus::Failed);
    const bool failed = journeyModel->Status == JourneyStatus::Failed;
    UpdateImageMaterial(failed && failedImageMaterial ? failedImageMaterial.GetRef() : Ref<Material>());
    // A journey without tiers has nothing to claim, and neither fails nor restarts here.
    const TierModelPtr& tier = journeyModel->InProgressTier;
    const bool claimable = tier && tier->HasClaimableObjective && !journeyModel->IsCompleted();
    activityRooster.SetActive(claimable);
    if (claimable) {
        if (const auto activity = Activity::ActivityManager::Instance()) {
            const std::optional<int> cached = activity->GetCachedActivityCount(ActivityType::Campaigns);
            // Something to claim counts as at least one activity: with no cached count, or with 0,
            // RefreshActivity is called with 1, while a cached 3 is left alone.
            if (!cached || *cached <= 0) {
                activity->RefreshActivity(ActivityType::Campaigns, 1, true);
            }
        }
    }
    if (tier && tier->ObjectiveCount() > 0) {
        tierController->SetActiveTierInfo(tier);
    }
    singleObjectiveProgressPanel->Configure(progressText,
                                            {journeyModel->CompletedTierCount(), journeyModel->TierCount()},
                                            tier && tier->HasClaimableObjective, *journeyModel);
    // Completion is tested first, so a finished journey does not unfold its objectives. Separate
    // lines need a tier with several objectives and a template to make them from.
    if (journeyModel->IsCompleted() && tier && tier->Status == TierStatus::Claimed) {
        SetJourneyComplete();
    } else if (tier && !tier->IsSingleObjective && objectiveProgressPanel) {
        ShowMultipleObjectivesProgress(true, *journeyModel);
    }
}

void CampaignPCMItem::SetJourneyComplete() {
    journeyProgressText.SetText(I2Loc::Get("Campaigns/CAMPAIGN_COMPLETE"));
    progressMeter.SetActive(false);
}

void CampaignPCMItem::ShowMultipleObjectivesProgress(bool enabled, const JourneyModel& journey) {
    // A restartable journey keeps the single panel, which has a restart action of its own, and
    // gets no lines.
    if (journey.JourneyRestartable()) {
        return;
    }
    singleObjectiveProgressPanel->Object()->SetActive(!enabled);
    progressMeter.SetActive(!enabled);
    objectiveProgressRoot->SetActive(enabled);
    if (!enabled || !journey.InProgressTier) {
        return;
    }
    for (const ObjectiveModelPtr& objective :
         journey.InProgressTier->Objectives.value_or(QList<ObjectiveModelPtr>())) {
        if (objective->IsNegative()) {
            continue;
        }
        // The divider goes on the line before when another follows, so the last one has none:
        // three objectives give two dividers. This relies on an empty list at the start, which
        // Refresh provides.
        if (!cachedProgressPanels.isEmpty()) {
            cachedProgressPanels.last()->ToggleDivider(true);
        }
        const Ref<ObjectiveProgressPanel> line =
            objectiveProgressPanel.Instantiate<ObjectiveProgressPanel>(objectiveProgressRoot.GetRef());
        if (!line) {
            return;
        }
        const QString instanceId = objective->InstanceId();
        line->OnClaimAction.Add(this, [this, instanceId] { OnClaimClicked(instanceId); });
        line->OnRestartAction.Add(this, [this] { OnRestartClicked(journeyModel->InProgressTier); });
        line->Configure(I2Loc::Get("Campaigns/OBJECTIVE_LINE", {objective->SortKey() + 1}),
                        objective->ObjectiveProgress(), objective->Claimable(), journey);
        line->Object()->SetActive(true);
        cachedProgressPanels.append(line);
    }
}

void CampaignPCMItem::ShowObjectiveDetails() {
    if (journeyModel && journeyModel->InProgressTier) {
        tierController->Show(journeyModel->InProgressTier);
    }
}

void CampaignPCMItem::ResetObjectiveDetails() {
    tierController->ResetCachedPanels();
}

// The old details and lines have to go before Init, which only adds lines and would append the new
// ones to the old.
void CampaignPCMItem::Refresh(JourneyModelPtr journey) {
    ResetObjectiveDetails();
    for (const Ref<ObjectiveProgressPanel>& line : std::as_const(cachedProgressPanels)) {
        if (line) {
            Destroy(line->Object());
        }
    }
    cachedProgressPanels.clear();
    Init(std::move(journey));
}

// Loads nothing, unlike the overload with a journey: an item that is visible and open is maximised
// again. RefreshHeight uses this after the popup itself has been maximised.
void CampaignPCMItem::Refresh() {
    if (Object()->IsActiveInTree() && !enhanceablePanel->Minimized()) {
        enhanceablePanel->Maximize();
    }
}

void CampaignPCMItem::OnClaimed(const JourneyModelPtr& journey) {
    Refresh(journey);
    // Raised last, because the listener in PCMController reloads the tray, and that destroys this
    // item.
    ClaimSelected.Raise();
}

// The single panel stands for the whole tier, so its claim goes to the first objective that is not
// negative. Without a tier or such an objective nothing happens.
void CampaignPCMItem::ClaimFirstObjective() {
    const TierModelPtr tier = journeyModel ? journeyModel->InProgressTier : nullptr;
    for (const ObjectiveModelPtr& objective :
         tier ? tier->Objectives.value_or(QList<ObjectiveModelPtr>()) : QList<ObjectiveModelPtr>()) {
        if (!objective->IsNegative()) {
            OnClaimClicked(objective->InstanceId());
            return;
        }
    }
}

void CampaignPCMItem::OnClaimClicked(const QString& objectiveId) {
    tierController->ClaimObjective(objectiveId);
}

void CampaignPCMItem::OnRestartClicked(TierModelPtr tierModel) {
    // A second tap while the restart runs would restart twice.
    if (!restarting) {
        RestartAsync(std::move(tierModel));
    }
}

Task<> CampaignPCMItem::RestartAsync(TierModelPtr tierModel) {
    restarting = true;
    const JourneyModelPtr restarted = co_await CampaignManager::Instance()->RestartJourneyAsync(
        journeyModel->JourneyDefinitionId(), journeyModel->CampaignId());
    // Cleared before the result is tested, so that a restart that returned null can be tried
    // again.
    restarting = false;
    if (!restarted) {
        co_return;
    }
    AnalyticsManager::TrackEventMetadata("campaigns.campaign_joined.restart_clicked",
                                         {{"campaign_id", restarted->CampaignId()},
                                          {"tier_id", tierModel ? tierModel->InstanceId() : QString()}});
    AnalyticsManager::TrackEvent("campaigns.campaign_joined.restart_clicked");
    ResetObjectiveDetails();
    RestartSelected.Raise();
}

// --- PCMView ---

void PCMView::Awake() {
    campaignHubButton->OnClick.Add(this, [this] { GoToCampaignSelected.Raise(); });
}

// --- PCMController ---

void PCMController::Awake() {
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, [this] { RefreshPCM(); });
    }
    pcmView->GoToCampaignSelected.Add(this, &PCMController::GoToCampaignHub);
}

void PCMController::OnEnable() {
    if (refreshOnEnable) {
        RefreshPCM();
    }
}

void PCMController::OnDestroy() {
    cancellationTokenSource.Cancel();
}

void PCMController::RefreshPCM() {
    RefreshPCM(cancellationTokenSource.Renew());
}

void PCMController::ShowLoading() {
    loadingScreenController->Show(true);
}

// Gives null when there is no manager, or when Enabled is false or has no value. The caller turns
// null into an empty list, which shows the same notice as a search without results.
Task<CampaignPCMModelPtr> PCMController::GetPCMCampaigns(CancellationToken token) {
    const auto campaigns = CampaignManager::Instance();
    if (!campaigns || !campaigns->Enabled().value_or(false)) {
        co_return nullptr;
    }
    co_return co_await campaigns->FindPCMAsync(token);
}

Task<> PCMController::RefreshPCMAsync(CancellationToken token) {
    // The loading screen goes up and the old items go away before the await, so nobody can act on
    // a stale journey while the new list is fetched.
    ShowLoading();
    Clear();
    CampaignPCMModelPtr loaded = co_await GetPCMCampaigns(token);
    // Tested right after the await and before any member is touched, since this controller may be
    // gone by now. A cancelled load leaves the model, the items and the loading screen as they
    // are.
    if (token.IsCancelled()) {
        co_return;
    }
    model = std::move(loaded);
    pcmJourneys = model ? model->Journeys() : QList<JourneyModelPtr>();
    loadingScreenController->Hide();
    QList<JourneyModelPtr> listed;
    for (const JourneyModelPtr& journey : std::as_const(pcmJourneys)) {
        // A journey without a campaign stays in pcmJourneys but gets no item, because an item's
        // Init hands the campaign to its base.
        if (journey->CampaignModel) {
            listed.append(journey);
        }
    }
    if (refreshPanel) {
        refreshPanel->Reset();
    }
    if (listed.isEmpty()) {
        noResultsFoundRoot->SetActive(true);
        co_return;
    }
    AddPCMCampaigns(listed, campaignItemRoot.GetRef());
    noResultsFoundRoot->SetActive(false);
}

void PCMController::AddPCMCampaigns(const QList<JourneyModelPtr>& journeyModels,
                                    const Ref<SceneObject>& attach) {
    attach->SetActive(!journeyModels.isEmpty());
    for (const JourneyModelPtr& journey : journeyModels) {
        CreateNewCampaignPCMItem(journey, attach);
    }
}

void PCMController::CreateNewCampaignPCMItem(const JourneyModelPtr& journey, const Ref<SceneObject>& attach) {
    const Ref<CampaignPCMItem> item = pcmItem.Instantiate<CampaignPCMItem>(attach);
    if (!item) {
        return;
    }
    item->Object()->SetActive(true);
    item->Init(journey);
    item->CampaignSelected.Add(this, &PCMController::GoToCampaignDetail);
    item->ClaimSelected.Add(this, [this] { RefreshPCM(); });
    item->RestartSelected.Add(this, [this] { RefreshPCM(); });
    campaignPCMItems.append(item);
}

void PCMController::Clear() {
    for (const Ref<CampaignPCMItem>& item : std::as_const(campaignPCMItems)) {
        if (item) {
            // Unsubscribed before Destroy, so an event that the item still raises afterwards does
            // not reach this controller and start another reload.
            item->CampaignSelected.RemoveAll(this);
            item->ClaimSelected.RemoveAll(this);
            item->RestartSelected.RemoveAll(this);
            Destroy(item->Object());
        }
    }
    campaignPCMItems.clear();
}

void PCMController::GoToCampaignDetail(const JourneyModelPtr& journey) {
    // An item clicked before its Init raises CampaignSelected with null.
    if (!journey) {
        return;
    }
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetCampaignJourneyScreen(journey->JourneyDefinitionId(), journey->HasFeed()));
    // The controller also serves outside a popup, where there is no tray to close.
    if (const Ref<PCMPopupController> tray = Object()->GetComponentInParent<PCMPopupController>()) {
        tray->Close();
    }
}

void PCMController::GoToCampaignHub() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetCampaignHubScreen());
    if (const Ref<PCMPopupController> tray = Object()->GetComponentInParent<PCMPopupController>()) {
        tray->Close();
    }
}

void PCMController::RefreshHeight() {
    for (const Ref<CampaignPCMItem>& item : std::as_const(campaignPCMItems)) {
        if (item) {
            item->Refresh();
        }
    }
}

// --- PCMPopupController ---

void PCMPopupController::Show() {
    ShowPopup(false, 0);
    // Set and stopped on each opening, so that neither the place nor the movement of the last
    // visit carries over.
    scrollRect->SetVerticalNormalizedPosition(1);
    scrollRect->StopMovement();
    pcmController->RefreshPCM(cancellationTokenSource.Renew());
}

void PCMPopupController::OnClosed() {
    // Cancelled before Clear, so that the load begun by Show, if it still waits, cannot add items
    // to the list just emptied.
    cancellationTokenSource.Cancel();
    pcmController->Clear();
}

void PCMPopupController::OnMaximized() {
    pcmController->RefreshHeight();
}

// --- PcmHubSceneController ---

void PcmHubSceneController::Awake() {
    Init(PopupManager::Instance());
}

Task<bool> PcmHubSceneController::UpdateDataAsync(CancellationToken token) {
    // Not awaited, so the true below says that a load was started and not that it has ended. The
    // controller itself shows the loading screen and the notice for an empty list.
    pcmController->RefreshPCM(token);
    co_return true;
}

void PcmHubSceneController::ShowDataLoading() {
    pcmController->ShowLoading();
}

} // namespace Vexlin::Campaigns
