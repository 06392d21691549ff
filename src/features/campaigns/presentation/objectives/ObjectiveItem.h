/*
 * Declares the block for one objective, which its owner instantiates, initializes once and then
 * shows or hides. The owner passes the models and a claim callback to Initialize and can subscribe
 * to the events for purchases and claims. The item performs no claim itself; it only reports the
 * objective's id. Expanding and collapsing stay inside the item and do not affect Show and Hide,
 * which switch the whole object.
 */
#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"

namespace Vexlin {
class ButtonPresenter;
class ComplexMeter;
class TextItem;
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
}

namespace Vexlin::Redemption {
class RedeemableItemPanel;
}

namespace Vexlin::Campaigns {

class CampaignStorePanel;

/// One objective of a tier as a block that collapses: title, meter, requirements, reward, a header card,
/// its store offers and its claim button.
class ObjectiveItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using ClaimCallback = OwnedCallback<const QString&>;

    // Passes on the store panel's event of the same name, so that owners need not know the panel.
    Event<> ProductPurchased;
    Event<> ToggleAction;
    // Carries the objective's instance id, and is raised by the claim button only when the
    // progress has reached the needed count.
    Event<const QString&> ClaimRewardsAction;

    // Call once per instance: progress is added up and the claim callback subscribed anew on each
    // call. An empty claimCallback is allowed and is then not subscribed.
    void Initialize(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel, bool allowCollectiblesGrouping,
                    QString collectiblesCacheTag, ClaimCallback claimCallback, bool singleObjective);
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }
    void Minimize(bool immediate);
    void Maximize(bool immediate);
    void TogglePanel();
    void ToggleExpandButtonVisibility(bool visible);
    void ToggleObjectivesDivider(bool toggle) { objectivesDividerObject.SetActive(toggle); }

    void InitHeader(const ObjectiveModel& objectiveModel, const TierModel& tierModel);
    // Also fills the two progress counts, so it is more than a display step.
    void InitProgressBar(const ObjectiveModel& objectiveModel, const TierModel& tierModel);
    void InitRedeemablePanel(const ObjectiveModel& objectiveModel, bool singleObjective,
                             bool allowCollectiblesGrouping, const QString& collectiblesCacheTag);
    Task<> InitStorePanel(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel);

    void HandleClaimRewardsAction();
    void OnProductPurchased() { ProductPurchased.Raise(); }

protected:
    void Awake() override;

private:
    Task<> InitializeAsync(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel,
                           bool allowCollectiblesGrouping, QString collectiblesCacheTag,
                           bool singleObjective);

    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(SceneObject, headerObject);
    AUTHORED_REQUIRED(SceneObject, requirementsAttach);
    AUTHORED_TEMPLATE(requirementsPanelTemplate);
    AUTHORED_TEMPLATE(redeemablePanelTemplate);
    AUTHORED_REF(SceneObject, redeemableAttachPoint);
    AUTHORED_REF(SceneObject, redeemablePanelObject);
    AUTHORED_REF(Redemption::RedeemableItemPanel, objectiveHeaderRedeemable);
    AUTHORED_REQUIRED(CampaignStorePanel, storePanel);
    AUTHORED_REQUIRED(ComplexMeter, objectiveMeter);
    AUTHORED_REQUIRED(ButtonPresenter, expandButton);
    AUTHORED_REQUIRED(TransitionEnhanceable, transitionEnhanceable);
    AUTHORED_REF(SceneObject, objectivesDividerObject);
    // Optional, so the code tests it before use; the required fields are used without a test.
    AUTHORED_REF(Fields::ObjectTogglePropertyField, objectsToToggleOnComplete);
    AUTHORED_REF(SceneObject, claimButtonContainer);
    AUTHORED_REQUIRED(ButtonPresenter, claimButton);

    // Follows the last Minimize or Maximize call and decides which way TogglePanel goes.
    bool isMinimized = false;
    // Sums over the objective's requirements, not the number of finished requirements.
    int currentProgress = 0;
    int neededProgress = 0;
    // Empty until Initialize sets it.
    QString objectiveId = QStringLiteral("");
};

} // namespace Vexlin::Campaigns
