/*
 * Runs the screen of a joined campaign: its header, its row of tier buttons and the tier being
 * looked at. Fetches, refreshes and restarts all end in ShowJourney, which stores the journey,
 * picks the tier to show and updates the views. journeyModel and activeTierModel are the shared
 * state: the first is the journey last received, the second the tier on display, which need not be
 * the one in progress. Events from the tier and button controllers come back here to refresh,
 * switch tier or track. A small controller at the end hands a feed id to the feed.
 */
#include "features/campaigns/presentation/journey/JourneyController.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/controls/ScrollRect.h"
#include "engine/geometry/RectTransform.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/CampaignPopups.h"
#include "features/campaigns/presentation/hub/CampaignHubController.h"
#include "features/campaigns/presentation/hub/CampaignInfoViews.h"
#include "features/campaigns/presentation/tier/TierViews.h"
#include "features/feed/presentation/embedded/RegularFeedController.h"
#include "features/feed/presentation/panel/FeedController.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Campaigns {
namespace {

// Sends the event twice, first with its metadata and then by name alone.
void Track(const QString& event, const AnalyticsMetadata& metadata) {
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

// Appends and keeps duplicates: [a] and [a, b] give [a, a, b]. If no part has entries, the total
// stays unset instead of becoming an empty list.
template <class T>
void AddCopies(std::optional<QList<T>>& total, const std::optional<QList<T>>& part) {
    if (part && !part->isEmpty()) {
        total = total.value_or(QList<T>()) + *part;
    }
}

// Adds up counts by id: {a: 2} and {a: 1, b: 4} give {a: 3, b: 4}. As with the lists, an empty
// part leaves an unset total unset.
void AddCounts(std::optional<StringMap<int>>& total, const std::optional<StringMap<int>>& part) {
    if (!part || part->IsEmpty()) {
        return;
    }
    StringMap<int> merged = total.value_or(StringMap<int>());
    for (const auto& [id, count] : *part) {
        merged.Set(id, merged.Get(id, 0) + count);
    }
    total = std::move(merged);
}

} // namespace

// --- JourneyView ---

void JourneyView::Awake() {
    restartJourneyButton->OnClick.Add(this, [this] { RestartJourney.Raise(); });
}

void JourneyView::SetRestartJourneyButton(bool active) {
    restartJourneyButton->SetActive(active);
    restartJourneyButtonContainer.SetActive(active);
}

void JourneyView::SetJourneyCompleteText(bool active) {
    journeyCompleteText->SetActive(active);
}

void JourneyView::ResetScrollViewToTop() {
    if (scrollRect->Content()) {
        scrollRect->Content()->SetAnchoredPosition(Vector2(0, 0));
    }
}

// --- JourneyController ---

void JourneyController::Awake() {
    // A purchase reloads the journey and its current tier, whereas an expired tier reloads the
    // journey alone.
    tierController->TierClaimed.Add(this, &JourneyController::OnTierClaimed);
    tierController->ProductPurchased.Add(this, &JourneyController::RefreshCurrentTier);
    tierController->TierExpired.Add(this, &JourneyController::RefreshJourney);
    tierController->ObjectiveSelected.Add(this, &JourneyController::ObjectiveSelected);
    tierButtonController->RadioButtonSelected.Add(this, &JourneyController::OnTierButtonSelected);
    journeyView->RestartJourney.Add(this, &JourneyController::RestartJourney);
}

void JourneyController::OnEnable() {
    // Shown again after another screen: the current tier may have moved on meanwhile.
    if (initialized) {
        RefreshCurrentTier();
    }
}

Task<> JourneyController::FetchJourneyAsync(QString journeyId, bool refresh) {
    loadingScreenController->Show(true);
    const JourneyModelPtr journey = co_await CampaignManager::Instance()->GetJourneyInfoAsync(journeyId);
    // The panels are dropped once the new journey is here, so a failed refresh leaves the tier on
    // screen as it was.
    if (journey && refresh) {
        // The tier that expired shows afresh, its cached panels and claim buttons with it.
        tierController->ResetCachedPanels();
    }
    ShowJourney(journey, refresh);
    // Set after the first fetch has come back, so enabling the screen before then does not start a
    // second round of requests.
    initialized = true;
    loadingScreenController->Hide();
}

void JourneyController::RefreshJourney() {
    if (journeyModel) {
        FetchJourney(journeyModel->JourneyDefinitionId(), true);
    }
}

void JourneyController::ShowJourney(const JourneyModelPtr& model, bool refresh) {
    if (!model) {
        return;
    }
    journeyModel = model;
    TierModelPtr shown;
    // A refresh brings new tier objects, so the tier on display is found again by its definition
    // id. Someone looking at tier 1 while tier 3 is in progress stays on tier 1. Without a match,
    // or on a first load, the tier in progress is shown.
    if (refresh && activeTierModel && model->Tiers) {
        for (const TierModelPtr& tier : *model->Tiers) {
            if (tier->DefinitionId() == activeTierModel->DefinitionId()) {
                shown = tier;
                break;
            }
        }
    }
    SetActiveTier(shown ? shown : model->InProgressTier, refresh);
    journeyView->SetRestartJourneyButton(model->JourneyRestartable());
    journeyView->SetJourneyCompleteText(model->IsCompleted());
    campaignInfoView->Init(model->CampaignModel, model->Status == JourneyStatus::Failed,
                           model->HasNegativeCriteria, false);
    // Must follow Init, which sets the meter from the campaign's own progress or hides it. This
    // call shows it again with the journey's tiers, such as 2 of 5.
    campaignInfoView->InitProgressMeter(model->CompletedTierCount(), model->TierCount());
    // The callback reads journeyModel when the button is pressed, so after a refresh the popup
    // shows the newer journey.
    campaignInfoView->CampaignInfoOpened = {this, [this] { ShowCampaignInfoPopup(journeyModel); }};
    journeyView->ResetScrollViewToTop();
}

void JourneyController::SetActiveTier(const TierModelPtr& model, bool refresh) {
    // Returning here leaves the tier on display unchanged. The tier count is tested before the
    // tier list is dereferenced below.
    if (!journeyModel || journeyModel->TierCount() == 0 || !model) {
        return;
    }
    activeTierModel = model;
    tierButtonController->Init(*journeyModel->Tiers, journeyModel->IndexOf(model));
    tierController->Show(activeTierModel, true, CampaignHubController::CacheTag, refresh);
}

void JourneyController::OnTierButtonSelected(int tierIndex) {
    // With four tiers, 0 to 3 pass while -1 and 4 are dropped. The tier already on display is
    // dropped too, so pressing it again neither reloads nor tracks.
    if (!journeyModel || tierIndex < 0 || tierIndex >= journeyModel->TierCount() ||
        tierIndex == journeyModel->IndexOf(activeTierModel)) {
        return;
    }
    activeTierModel = journeyModel->Tiers->at(tierIndex);
    tierController->Show(activeTierModel, true, CampaignHubController::CacheTag, false);
    Track("campaigns.campaign_joined.tier_clicked",
          {{"campaign_id", journeyModel->CampaignId()}, {"tier_id", activeTierModel->InstanceId()}});
}

void JourneyController::ObjectiveSelected(const ObjectiveModelPtr& objectiveModel) {
    if (!objectiveModel || !journeyModel || !activeTierModel) {
        return;
    }
    Track("campaigns.campaign_joined.objective_clicked",
          {{"campaign_id", journeyModel->CampaignId()}, {"objective_id", objectiveModel->ObjectiveId()}});
}

Task<> JourneyController::RefreshCurrentTierAsync() {
    if (!journeyModel) {
        co_return;
    }
    loadingScreenController->Show(true);
    const QString journeyId = journeyModel->JourneyDefinitionId();
    // Both requests are made before the first wait, so the journey request does not have to wait
    // for the tier's answer.
    const Task<TierModelPtr> tierRequest = CampaignManager::Instance()->GetCurrentTierAsync(journeyId);
    const Task<JourneyModelPtr> journeyRequest = CampaignManager::Instance()->GetJourneyInfoAsync(journeyId);
    const TierModelPtr current = co_await tierRequest;
    const JourneyModelPtr journey = co_await journeyRequest;
    // Without a current tier nothing on screen changes. If the tier arrives but the journey does
    // not, ShowJourney returns early and the tier is put into the journey already held.
    if (current) {
        tierController->ResetCachedPanels();
        ShowJourney(journey, true);
        initialized = true;
        // Must follow ShowJourney, which replaces journeyModel: a tier put in earlier would be
        // lost with the old journey.
        journeyModel->UpdateTierModel(current);
        // The current tier is shown again if it is the one on display. A user looking at another
        // tier is not moved away from it.
        if (activeTierModel && current->InstanceId() == activeTierModel->InstanceId()) {
            SetActiveTier(current, true);
        }
        // Asked again because the journey has received a newer tier since ShowJourney set the
        // button.
        journeyView->SetRestartJourneyButton(journeyModel->JourneyRestartable());
    }
    loadingScreenController->Hide();
}

void JourneyController::RestartJourney() {
    // Further presses are ignored while a restart is running, so one restart is requested at a
    // time.
    if (!restarting) {
        RestartJourneyAsync();
    }
}

Task<> JourneyController::RestartJourneyAsync() {
    if (!journeyModel) {
        co_return;
    }
    // Set after the null check, because the early return above would otherwise leave it on and
    // block later restarts.
    restarting = true;
    loadingScreenController->Show(true);
    const JourneyModelPtr restarted = co_await CampaignManager::Instance()->RestartJourneyAsync(
        journeyModel->JourneyDefinitionId(), journeyModel->CampaignId());
    if (restarted) {
        Track("campaigns.campaign_joined.restart_clicked",
              {{"campaign_id", restarted->CampaignId()},
               {"tier_id", restarted->InProgressTier ? restarted->InProgressTier->InstanceId() : QString()}});
        tierController->ResetCachedPanels();
        // The old run's tier is forgotten first. If the restarted journey has no tier in progress,
        // SetActiveTier returns early and the old tier would otherwise remain the active one.
        activeTierModel = nullptr;
        ShowJourney(restarted, false);
    }
    loadingScreenController->Hide();
    restarting = false;
}

// Adds up the rewards of every objective in every tier, whatever its state: 50 coins in one tier
// and 30 in another give 80. The sum goes into a new object, so the models keep their own values.
// A journey without rewards gives an empty summary, not null.
Redemption::RedeemableDataPtr JourneyController::SumObjectiveRewards(const JourneyModel& model) {
    auto summary = std::make_shared<Redemption::RedeemableData>();
    for (const TierModelPtr& tier : model.Tiers.value_or(QList<TierModelPtr>())) {
        for (const ObjectiveModelPtr& objective : tier->Objectives.value_or(QList<ObjectiveModelPtr>())) {
            const Redemption::RedeemableDataPtr reward = objective->RedeemableData();
            if (!reward) {
                continue;
            }
            summary->XP += reward->XP;
            summary->Gems += reward->Gems;
            summary->Coins += reward->Coins;
            summary->Tickets += reward->Tickets;
            AddCopies(summary->ProfileTagsAdded, reward->ProfileTagsAdded);
            AddCopies(summary->ProfileTagsRemoved, reward->ProfileTagsRemoved);
            AddCopies(summary->TrophyDefinitionIDs, reward->TrophyDefinitionIDs);
            AddCounts(summary->Packs, reward->Packs);
            AddCounts(summary->Collectibles, reward->Collectibles);
            if (reward->CustomizationUnlocks && !reward->CustomizationUnlocks->IsEmpty()) {
                Redemption::CustomizationUnlockMap unlocks =
                    summary->CustomizationUnlocks.value_or(Redemption::CustomizationUnlockMap());
                for (const auto& [type, ids] : *reward->CustomizationUnlocks) {
                    // Ids are appended to those already held for the type: [a] and then [b] give
                    // [a, b]. A type without a list adds nothing to the ids but still gets its
                    // entry.
                    unlocks.Set(type,
                                unlocks.Get(type).value_or(QStringList()) + ids.value_or(QStringList()));
                }
                summary->CustomizationUnlocks = std::move(unlocks);
            }
        }
    }
    return summary;
}

void JourneyController::ShowCampaignInfoPopup(const JourneyModelPtr& model) {
    if (!model) {
        return;
    }
    // The rewards are summed at each opening and passed as a list with one element.
    CampaignPopups::InstantiateCampaignInfoPopup(model->CampaignModel, {SumObjectiveRewards(*model)}, true,
                                                 CampaignHubController::CacheTag, model->Deeplinks(), false,
                                                 false);
}

// --- CampaignFeedController ---

void CampaignFeedController::Initialize(const Value& initializerData) {
    campaignFeedId = initializerData.ToString();
    // Without an id the feed gets no source and no request is made. Otherwise the source is set
    // first, since the request depends on it.
    if (!campaignFeedId.isEmpty()) {
        feedController->InitializeWithSourceId(campaignFeedId);
        feedController->RequestFeed();
    }
}

void CampaignFeedController::RequestFeed() {
    // Relies on Initialize having given the feed its source.
    feedController->RequestFeed();
}

} // namespace Vexlin::Campaigns
