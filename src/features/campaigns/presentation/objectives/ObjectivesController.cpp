/*
 * Shows a tier's objectives and rewards, and runs the claim of an objective. Show creates panels
 * on first use, keeps them in caches keyed by objective id, and afterwards only switches which one
 * is active; item blocks are also grouped by tier id, which ShowObjectives uses to swap whole
 * tiers. Cached views are not filled again, so new model data reaches them only after Reset has
 * destroyed them. A successful claim therefore resets everything before it reports the new
 * journey.
 */
#include "features/campaigns/presentation/objectives/ObjectivesController.h"

#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/objectives/ObjectiveItem.h"
#include "features/campaigns/presentation/objectives/RequirementPanels.h"

namespace Vexlin::Campaigns {

void ObjectivesController::Show(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel,
                                bool allowCollectiblesGrouping, QString collectiblesCacheTag, bool refresh,
                                ClaimCallback claimCallback, OwnedCallback<> productPurchasedCallback) {
    // On a missing model or a negative objective nothing changes, so whatever was shown before
    // stays visible.
    if (!objectiveModel || !tierModel || objectiveModel->IsNegative()) {
        return;
    }
    const QString objectiveId = objectiveModel->ObjectiveId();
    // Whether an objective template is set picks the mode: requirement panels that replace one
    // another, or item blocks that stand side by side.
    const bool requirementsMode = !objectiveTemplate;
    if (requirementsMode) {
        Ref<RequirementsPanel> panel = cachedRequirementsPanels.value(objectiveId);
        if (!panel && requirementsPanelTemplate) {
            panel =
                requirementsPanelTemplate.Instantiate<RequirementsPanel>(requirementsAttachPoint.GetRef());
            // Reset stores the height of each panel it destroys. A panel that was 240 high is
            // rebuilt with 240 as its last height; an objective with no stored height gets -1.
            const float lastHeight = requirementsPanelHeightMap.value(objectiveId, -1);
            panel->Init(objectiveModel->Requirements.value_or(RequirementList()), tierModel->IsThreshold(),
                        allowCollectiblesGrouping, collectiblesCacheTag, refresh, lastHeight);
            cachedRequirementsPanels.insert(objectiveId, panel);
        }
        // The comparison keeps a panel that is shown again from being switched off first.
        if (activeRequirementsPanel && activeRequirementsPanel != panel) {
            activeRequirementsPanel->Object()->SetActive(false);
        }
        activeRequirementsPanel = panel;
        if (panel) {
            panel->Object()->SetActive(true);
        }
    } else {
        // The index operator adds an empty entry for a new tier, and the reference lets the insert
        // below reach the cache itself.
        QHash<QString, Ref<ObjectiveItem>>& items = cachedObjectives[tierModel->DefinitionId()];
        // An item is initialized and subscribed only when it is created. Later calls for the same
        // objective keep its first models and callbacks until Reset, and a repeated Show cannot
        // add a second purchase handler.
        if (!items.contains(objectiveId)) {
            const Ref<ObjectiveItem> item =
                objectiveTemplate.Instantiate<ObjectiveItem>(objectivesAttachPoint.GetRef());
            if (item) {
                item->Initialize(objectiveModel, tierModel, allowCollectiblesGrouping, collectiblesCacheTag,
                                 claimCallback, tierModel->IsSingleObjective);
                items.insert(objectiveId, item);
                item->Show();
                if (productPurchasedCallback) {
                    item->ProductPurchased.Add(this,
                                               [productPurchasedCallback] { productPurchasedCallback(); });
                }
            }
        }
    }
    if (!cachedRedeemablePanels.contains(objectiveId) && redeemablePanelTemplate) {
        // With several item blocks, each block shows its own objective's reward, so the shared
        // panel lists only the tier's. In the other cases it has to list the objective and
        // requirement rewards too.
        const bool addRequirements = tierModel->IsSingleObjective || requirementsMode;
        ShowRewards(*objectiveModel, InitRedeemablePanel(*objectiveModel, *tierModel, addRequirements),
                    allowCollectiblesGrouping, collectiblesCacheTag, {});
    }
    // Gives null when no panel exists for the objective; the previous panel is then hidden and
    // none is active.
    const Ref<JourneyRedeemablesView> rewards = cachedRedeemablePanels.value(objectiveId);
    if (activeRedeemablePanel && activeRedeemablePanel != rewards) {
        activeRedeemablePanel->Object()->SetActive(false);
    }
    activeRedeemablePanel = rewards;
    if (rewards) {
        rewards->Object()->SetActive(true);
    }
    InitObjectivesHeaderText(*tierModel);
}

// Creates, fills and caches one reward panel. If the template yields none, nothing is cached, so
// the next Show for this objective tries again.
Ref<JourneyRedeemablesView> ObjectivesController::ShowRewards(const ObjectiveModel& objectiveModel,
                                                              const QList<CampaignRedeemable>& rewards,
                                                              bool allowCollectiblesGrouping,
                                                              const QString& collectiblesCacheTag,
                                                              std::function<void(int)> onCollectibleTapped) {
    const Ref<JourneyRedeemablesView> panel =
        redeemablePanelTemplate.Instantiate<JourneyRedeemablesView>(redeemableAttachPoint.GetRef());
    if (!panel) {
        return nullptr;
    }
    panel->ShowRedeemableListAsync(rewards, allowCollectiblesGrouping, collectiblesCacheTag,
                                   std::move(onCollectibleTapped));
    cachedRedeemablePanels.insert(objectiveModel.ObjectiveId(), panel);
    return panel;
}

QList<CampaignRedeemable> ObjectivesController::InitRedeemablePanel(const ObjectiveModel& objectiveModel,
                                                                    const TierModel& tierModel,
                                                                    bool addRequirements) {
    using Source = CampaignRedeemable::RedeemableSourceType;
    QList<CampaignRedeemable> rewards;
    if (addRequirements && objectiveModel.RedeemableData()) {
        rewards.append({objectiveModel.RedeemableData(), Source::Objective, 0});
    }
    if (tierModel.RedeemableData()) {
        rewards.append({tierModel.RedeemableData(), Source::Tier, 0});
    }
    if (addRequirements) {
        int position = 0;
        for (const RequirementModelPtr& requirement :
             objectiveModel.Requirements.value_or(RequirementList())) {
            // Counts before the reward test, so that the number is the requirement's place in the
            // list and not among the rewarded ones. If only the first and third of three
            // requirements have a reward, the entries carry 1 and 3.
            ++position;
            if (requirement->RedeemableData()) {
                rewards.append({requirement->RedeemableData(), Source::Requirement, position});
            }
        }
    }
    return rewards;
}

void ObjectivesController::InitObjectivesHeaderText(const TierModel& model) {
    // The two texts change together or not at all, so a layout with just one of them keeps its
    // authored text.
    if (!objectivesPanelHeader || !objectivesPanelSubHeader) {
        return;
    }
    if (model.IsSingleObjective) {
        objectivesPanelSubHeader->SetActive(false);
        objectivesPanelHeader->SetText(I2Loc::Get("Campaigns/COMPLETE_OBJECTIVE_SINGLE"));
        return;
    }
    objectivesPanelSubHeader->SetActive(true);
    objectivesPanelHeader->SetText(I2Loc::Get("Campaigns/COMPLETE_OBJECTIVE"));
    objectivesPanelSubHeader->SetText(I2Loc::Get("Campaigns/ONLY_ONE_REWARD"));
}

// Hides the tier shown before and then shows the cached items of tierID. Only items that Show has
// already created can appear; for a tier without any, the call ends with nothing active.
void ObjectivesController::ShowObjectives(const QString& tierID) {
    for (const QList<Ref<ObjectiveItem>>& items : std::as_const(activeObjectives)) {
        for (const Ref<ObjectiveItem>& item : items) {
            if (item) {
                item->Hide();
            }
        }
    }
    activeObjectives.clear();
    // constFind leaves the cache unchanged for an unknown tier, where the index operator would add
    // an empty entry.
    const auto tier = cachedObjectives.constFind(tierID);
    if (tier == cachedObjectives.constEnd()) {
        return;
    }
    QList<Ref<ObjectiveItem>> shown;
    for (const Ref<ObjectiveItem>& item : *tier) {
        if (item) {
            item->Show();
            shown.append(item);
        }
    }
    activeObjectives.insert(tierID, shown);
}

void ObjectivesController::DropRewardPanels() {
    for (const Ref<JourneyRedeemablesView>& panel : std::as_const(cachedRedeemablePanels)) {
        if (panel) {
            Destroy(panel->Object());
        }
    }
    cachedRedeemablePanels.clear();
    // Cleared along with the cache, as it refers to one of the destroyed panels and Show would
    // otherwise still try to deactivate it.
    activeRedeemablePanel = nullptr;
}

void ObjectivesController::Reset() {
    DropRewardPanels();
    // Uses iterators because the key is needed as well: the height is filed under the objective
    // id, and must be read before the panel is destroyed. The height map itself survives the
    // reset.
    for (auto panel = cachedRequirementsPanels.constBegin(); panel != cachedRequirementsPanels.constEnd();
         ++panel) {
        if (*panel) {
            requirementsPanelHeightMap.insert(panel.key(), (*panel)->Height());
            Destroy((*panel)->Object());
        }
    }
    cachedRequirementsPanels.clear();
    activeRequirementsPanel = nullptr;
    for (const QHash<QString, Ref<ObjectiveItem>>& items : std::as_const(cachedObjectives)) {
        for (const Ref<ObjectiveItem>& item : items) {
            if (item) {
                Destroy(item->Object());
            }
        }
    }
    // Both containers refer to the same items, so they are emptied together.
    activeObjectives.clear();
    cachedObjectives.clear();
}

void ObjectivesController::ClaimObjective(TierModelPtr tierModel, QString objectiveId,
                                          ClaimedCallback claimCallback) {
    ClaimObjectiveAsync(std::move(tierModel), std::move(objectiveId), std::move(claimCallback));
}

// Takes its arguments by value, since it can still be suspended when the caller of ClaimObjective
// has long returned.
Task<> ObjectivesController::ClaimObjectiveAsync(TierModelPtr tierModel, QString objectiveId,
                                                 ClaimedCallback claimCallback) {
    // The manager runs the claim with its delivery and refreshes; this screen only follows it, if it lasts.
    const JourneyModelPtr journey =
        co_await CampaignManager::Instance()->ClaimObjectiveAsync(tierModel, objectiveId);
    // Without a journey the views stay as they are and the callback is not called, so the caller
    // gets no signal from here.
    if (!journey) {
        co_return;
    }
    // Must come before the callback: a receiver that shows the new journey then builds fresh
    // views. In the reverse order, the reset would destroy what the callback had just shown.
    Reset();
    if (claimCallback) {
        claimCallback(journey);
    }
}

} // namespace Vexlin::Campaigns
