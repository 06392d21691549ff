#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/missions/data/Mission.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"

namespace Vexlin {
class Button;
class EnhanceablePanel;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Missions {

/// One mission in a list: its title, what it asks, the progress counted so far, its reward, and a claim
/// button once done or a button that leads to where it is done. Expanded, it tells the mission in full and
/// lists what it asks for, each row open to inspection; those rows load only while it is expanded.
class MissionItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The words of the button that leads to where a mission is done, by the route of its link (lower
    /// case); empty for a route without words.
    static QString MissionDeepLinkText(const QString& route);
    /// One row for each id that each task tracks; set tokens never count beyond their total.
    static void InitRequirementsCountPanelData(QList<Store::CountPanelDataPtr>& rows, const Mission& mission);

    /// The rows' cards are fetched under `cacheTag`, the list's.
    void Show(MissionPtr mission, QString cacheTag = {});
    const MissionPtr& GetMission() const { return mission; }
    const QList<Store::CountPanelDataPtr>& RequirementRows() const { return requirementCountPanelData; }
    /// A tapped set-token row that spends tokens: the upgrades screen on the set, or a popup that offers
    /// the set when there is nothing to spend them on. False lets the row open the set.
    Task<bool> SetTokenClickHandler(QString setId, std::optional<Store::UpgradingType> upgradingType);

    OwnedCallback<MissionPtr> OnClaim;

    /// 0 to 1.
    OBSERVABLE(float, progress, Progress, 0);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Go();
    void InitExpansionView();
    void InitCollectiblePanel();
    void ClearCollectiblePanel();
    void OnMaximize();
    void OnMinimizeComplete();

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, description);
    AUTHORED_REQUIRED(TextItem, progressText);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REF(Button, goButton);
    AUTHORED_REF(TextItem, goButtonText);
    AUTHORED_REF(SceneObject, claimedMark);
    AUTHORED_REF(SceneObject, requirementsRoot);
    AUTHORED_REF(Redemption::RedeemableItemPanel, rewards);
    /// The part that folds out; without it the requirement rows load at once.
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REF(Store::CollectibleCountPanel, collectibleCountPanel);
    AUTHORED_REF(SceneObject, extendedDescriptionRoot);
    AUTHORED_REF(TextItem, extendedDescription);
    /// The row that folds the item out, shown while there is something to fold out.
    AUTHORED_REF(SceneObject, expansionFooter);
    AUTHORED_REF(SceneObject, expansionDivider);

    MissionPtr mission;
    QString lastMissionId;
    bool claimArmed = false;
    QString collectiblesCacheTag;
    QList<Store::CountPanelDataPtr> requirementCountPanelData;
    Store::CollectibleCountPanel::SetTokenHandlerPtr setTokenHandler;
};

} // namespace Vexlin::Missions
