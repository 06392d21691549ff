#pragma once

#include "features/missions/presentation/items/BaseMissionItemView.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Missions {

/// The head of a mission tab's cell: title, what it asks, progress, deadline, the way to where it is done or
/// the claim, and the reward.
class TabMissionItemBaseView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const MissionPtr& mission, const QString& collectiblesCacheTag,
               BaseMissionItemView::ClaimCallback claimCb);
    void SetStatus(Mission::MissionStatus status);

protected:
    void Awake() override;

private:
    void OnDeeplinkClicked(const QString& deeplink) { BaseMissionItemView::FollowDeeplink(deeplink); }

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, description);
    AUTHORED_REQUIRED(ComplexMeter, progressMeter);
    AUTHORED_REF(TimerView, expirationTime);
    AUTHORED_REQUIRED(SceneObject, viewRoot);
    AUTHORED_EXPECTED(DeepLinkSimpleButton, deeplinkButton);
    AUTHORED_REQUIRED(SceneObject, claimRoot);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REF(Redemption::RedeemableItemPanel, redeemableItemPanel);
};

/// What a mission tab's cell folds out: the mission in full, its reward and what it asks for, row by row.
/// The rows load only while the cell is expanded.
class TabMissionExpansionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetUp(const MissionPtr& mission, const QString& collectiblesCacheTag);
    void OnMaximize() { InitCollectiblePanel(); }
    void OnMinimizeComplete() { ClearCollectiblePanel(); }
    void InitCollectiblePanel();
    void ClearCollectiblePanel();
    Task<bool> SetTokenClickHandler(QString setId, std::optional<Store::UpgradingType> upgradingType);

    const QList<Store::CountPanelDataPtr>& RequirementRows() const { return requirementCountPanelData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REF(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(TextItem, extendedDescription);
    AUTHORED_REF(Store::CollectibleCountPanel, collectibleCountPanel);

    QList<Store::CountPanelDataPtr> requirementCountPanelData;
    QString collectiblesCacheTag;
    Store::CollectibleCountPanel::SetTokenHandlerPtr setTokenHandler;
};

/// The foot of a mission tab's cell: the button that folds it out, and what moves with the fold.
class TabMissionFooterView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Ref<Enhanceable> RectTransformEnhanceable() const;
    Ref<Button> ExpansionButton() const;

private:
    AUTHORED_REF(Enhanceable, rectTransformEnhanceable);
    AUTHORED_REQUIRED(Button, expansionButton);
};

} // namespace Vexlin::Missions
