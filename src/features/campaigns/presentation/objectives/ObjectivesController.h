#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/campaigns/presentation/journey/JourneyRedeemablesView.h"

#include <QHash>

namespace Vexlin {
class TextItem;
}

namespace Vexlin::Campaigns {

class ObjectiveItem;
class RequirementsPanel;

/// The objectives area of one tier: what the chosen objective asks for and gives, and the claim of an
/// objective's reward. Without an objective template it shows requirement panels; with one, an item per
/// objective, each with its own claim button.
class ObjectivesController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using ClaimCallback = OwnedCallback<const QString&>;
    using ClaimedCallback = OwnedCallback<const JourneyModelPtr&>;

    virtual void Show(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel,
                      bool allowCollectiblesGrouping, QString collectiblesCacheTag, bool refresh,
                      ClaimCallback claimCallback, OwnedCallback<> productPurchasedCallback);
    virtual void Reset();
    void ShowObjectives(const QString& tierID);
    /// Runs on by itself; the claim and its delivery finish even when the screen closes.
    void ClaimObjective(TierModelPtr tierModel, QString objectiveId, ClaimedCallback claimCallback);
    static QList<CampaignRedeemable> InitRedeemablePanel(const ObjectiveModel& objectiveModel,
                                                         const TierModel& tierModel, bool addRequirements);
    void InitObjectivesHeaderText(const TierModel& model);

protected:
    Ref<JourneyRedeemablesView> ShowRewards(const ObjectiveModel& objectiveModel,
                                            const QList<CampaignRedeemable>& rewards,
                                            bool allowCollectiblesGrouping,
                                            const QString& collectiblesCacheTag,
                                            std::function<void(int)> onCollectibleTapped);
    void DropRewardPanels();
    const QHash<QString, Ref<JourneyRedeemablesView>>& CachedRedeemablePanels() const {
        return cachedRedeemablePanels;
    }

private:
    Task<> ClaimObjectiveAsync(TierModelPtr tierModel, QString objectiveId, ClaimedCallback claimCallback);

    AUTHORED_REF(SceneObject, objectivesAttachPoint);
    AUTHORED_TEMPLATE(objectiveTemplate);
    AUTHORED_TEMPLATE(requirementsPanelTemplate);
    AUTHORED_REF(SceneObject, requirementsAttachPoint);
    AUTHORED_TEMPLATE(redeemablePanelTemplate);
    AUTHORED_REF(SceneObject, redeemableAttachPoint);
    AUTHORED_REF(TextItem, objectivesPanelHeader);
    AUTHORED_REF(TextItem, objectivesPanelSubHeader);

    QHash<QString, Ref<RequirementsPanel>> cachedRequirementsPanels;
    QHash<QString, float> requirementsPanelHeightMap;
    QHash<QString, Ref<JourneyRedeemablesView>> cachedRedeemablePanels;
    QHash<QString, QHash<QString, Ref<ObjectiveItem>>> cachedObjectives;
    Ref<RequirementsPanel> activeRequirementsPanel;
    Ref<JourneyRedeemablesView> activeRedeemablePanel;
    QHash<QString, QList<Ref<ObjectiveItem>>> activeObjectives;
};

} // namespace Vexlin::Campaigns
