/*
 * Fills and drives one objective's collapsible block. Initialize runs first: it sets the header
 * and the progress counts, subscribes the claim callback and then lets InitializeAsync build the
 * requirements, reward and store parts. The progress counts are shared state: the meter, the
 * completion toggle and the claim check read what InitProgressBar summed. Button taps enter
 * through the handlers that Awake connects, and leave as ClaimRewardsAction or ProductPurchased
 * for whoever owns the item.
 */
#include "features/campaigns/presentation/objectives/ObjectiveItem.h"

#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/presentation/journey/JourneyRedeemablesView.h"
#include "features/campaigns/presentation/objectives/RequirementPanels.h"
#include "features/campaigns/presentation/store/CampaignStorePanel.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Campaigns {

void ObjectiveItem::Awake() {
    ToggleAction.Add(this, &ObjectiveItem::TogglePanel);
    // The button raises the event instead of calling TogglePanel, so other subscribers hear the
    // tap too, and raising ToggleAction from elsewhere also toggles the block.
    expandButton->OnClick.Add(this, [this] { ToggleAction.Raise(); });
    claimButton->OnClick.Add(this, &ObjectiveItem::HandleClaimRewardsAction);
    storePanel->ProductPurchased.Add(this, &ObjectiveItem::OnProductPurchased);
}

void ObjectiveItem::Initialize(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel,
                               bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                               ClaimCallback claimCallback, bool singleObjective) {
    // Has to come before InitializeAsync, which compares the progress counts summed in here. The
    // models are also still needed at this point and are moved away only in the last call.
    InitHeader(*objectiveModel, *tierModel);
    if (claimCallback) {
        ClaimRewardsAction.Add(this, [claimCallback](const QString& id) { claimCallback(id); });
    }
    // This is the instance id, and the claim event carries it. ObjectivesController files its
    // items under ObjectiveId() instead, so the two are not interchangeable.
    objectiveId = objectiveModel->InstanceId();
    InitializeAsync(std::move(objectiveModel), std::move(tierModel), allowCollectiblesGrouping,
                    std::move(collectiblesCacheTag), singleObjective);
}

Task<> ObjectiveItem::InitializeAsync(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel,
                                      bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                                      bool singleObjective) {
    if (const Ref<RequirementsPanel> requirements =
            requirementsPanelTemplate.Instantiate<RequirementsPanel>(requirementsAttach.GetRef())) {
        // The last two arguments mean no refresh and no remembered height; ObjectivesController
        // also passes -1 when it has no stored height.
        requirements->Init(objectiveModel->Requirements.value_or(RequirementList()), tierModel->IsThreshold(),
                           allowCollectiblesGrouping, collectiblesCacheTag, false, -1);
        requirements->Object()->SetActive(true);
    }
    InitRedeemablePanel(*objectiveModel, singleObjective, allowCollectiblesGrouping, collectiblesCacheTag);
    // Items with an even sort key get the divider: of the keys 0, 1 and 2, the first and the last.
    // A single objective gets none.
    ToggleObjectivesDivider(!singleObjective && objectiveModel->SortKey() % 2 == 0);
    if (objectsToToggleOnComplete) {
        // An objective without requirements counts as complete here, since 0 >= 0 holds.
        objectsToToggleOnComplete->SetValue(currentProgress >= neededProgress);
    }
    // All three conditions are needed: a claimable objective shows no button once its tier is
    // claimed, or while the tier reports no claimable objective.
    claimButtonContainer.SetActive(objectiveModel->Claimable() && tierModel->Status != TierStatus::Claimed &&
                                   tierModel->HasClaimableObjective);
    ToggleExpandButtonVisibility(!singleObjective);
    // A single objective has no expand button, so it must start open; otherwise the user could not
    // open it. Both calls are immediate, so the first layout is not animated.
    if (singleObjective) {
        Maximize(true);
    } else {
        Minimize(true);
    }
    co_await InitStorePanel(objectiveModel, tierModel);
}

void ObjectiveItem::InitHeader(const ObjectiveModel& objectiveModel, const TierModel& tierModel) {
    const QString title = objectiveModel.Title();
    // Runs before the early return below, because the counts are needed even when the header stays
    // hidden.
    InitProgressBar(objectiveModel, tierModel);
    if (tierModel.IsSingleObjective && title.trimmed().isEmpty()) {
        titleText.SetActive(false);
        headerObject.SetActive(false);
        return;
    }
    // Sort keys start at 0 and the shown number at 1, so key 2 reads as objective 3. Without
    // definition data the number is 1.
    const int number = objectiveModel.definitionData ? objectiveModel.SortKey() + 1 : 1;
    titleText.SetText(!title.trimmed().isEmpty() ? title
                                                 : I2Loc::Get("Campaigns/OBJECTIVE_NUMBER", {number}));
    titleText.SetActive(true);
    headerObject.SetActive(true);
}

void ObjectiveItem::InitProgressBar(const ObjectiveModel& objectiveModel, const TierModel& tierModel) {
    for (const RequirementModelPtr& requirement : objectiveModel.Requirements.value_or(RequirementList())) {
        // Sums over all requirements: 2 of 3 and 1 of 4 give 3 of 7. The sums add onto the
        // members, so this must run only once per item; a second run would count everything twice.
        currentProgress += requirement->CompletedCount();
        neededProgress += requirement->RequiredCount();
    }
    objectiveMeter->SetProgress(currentProgress, neededProgress);
    objectiveMeter->SetActive(!tierModel.IsSingleObjective);
}

void ObjectiveItem::InitRedeemablePanel(const ObjectiveModel& objectiveModel, bool singleObjective,
                                        bool allowCollectiblesGrouping, const QString& collectiblesCacheTag) {
    const Redemption::Redeemable reward(objectiveModel.RedeemableData(), std::nullopt);
    // A single objective leaves its reward out here, because ObjectivesController lists it in its
    // own reward panel in that case.
    const bool shown = reward.HasAny() && !singleObjective;
    redeemablePanelObject.SetActive(shown);
    if (shown) {
        if (const Ref<JourneyRedeemablesView> view =
                redeemablePanelTemplate.Instantiate<JourneyRedeemablesView>(redeemableAttachPoint.GetRef())) {
            QList<CampaignRedeemable> rewards;
            if (objectiveModel.RedeemableData()) {
                rewards.append({objectiveModel.RedeemableData(),
                                CampaignRedeemable::RedeemableSourceType::Objective, 0});
            }
            view->ShowRedeemableListAsync(rewards, allowCollectiblesGrouping, collectiblesCacheTag, {});
        }
    }
    objectiveHeaderRedeemable.SetActive(reward.HasCollectibles());
    if (reward.HasCollectibles() && objectiveHeaderRedeemable) {
        // The header shows one card only: the first id of the map, with a count of 1 whatever the
        // reward's real amount is.
        objectiveHeaderRedeemable->Init({std::make_shared<Redemption::RedeemableItemViewData>(
                                            QString(), Redemption::RedeemableItemData::Type::Collectible,
                                            reward.Collectibles().Keys().value(0), 1)},
                                        false, {});
    }
}

Task<> ObjectiveItem::InitStorePanel(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel) {
    // Offers appear only while the tier is in progress. A claimable objective loses them as well
    // if the tier disables products for completed objectives.
    if (tierModel->Status != TierStatus::InProgress ||
        (objectiveModel->Claimable() && tierModel->DisabledCompletedProducts())) {
        storePanel->Hide();
        co_return;
    }
    const bool single = tierModel->IsSingleObjective;
    co_await storePanel->Show(tierModel, objectiveModel, OwnedCallback<>(this, [this, single] {
                                  // Captures the flag by value, since the lambda can run after
                                  // this coroutine's locals are gone. Only a single objective is
                                  // reset and opened again; others keep the state the user chose.
                                  if (single) {
                                      transitionEnhanceable->ResetTransition();
                                      Maximize(true);
                                  }
                              }));
}

void ObjectiveItem::Minimize(bool immediate) {
    // Position 0 of the transition is collapsed and 1 is expanded. The flag changes at once, even
    // when the transition is animated, so a quick second tap reverses the direction.
    transitionEnhanceable->Enhance(0, immediate);
    isMinimized = true;
}

void ObjectiveItem::Maximize(bool immediate) {
    transitionEnhanceable->Enhance(1, immediate);
    isMinimized = false;
}

void ObjectiveItem::TogglePanel() {
    if (isMinimized) {
        Maximize(false);
    } else {
        Minimize(false);
    }
}

void ObjectiveItem::ToggleExpandButtonVisibility(bool visible) {
    expandButton.SetInteractable(visible);
    expandButton.SetActive(visible);
}

void ObjectiveItem::HandleClaimRewardsAction() {
    // Checks the sums again, independent of the button's visibility: 3 of 7 raises nothing, 7 of 7
    // raises the claim.
    if (currentProgress < neededProgress) {
        return;
    }
    ClaimRewardsAction.Raise(objectiveId);
}

} // namespace Vexlin::Campaigns
