#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "engine/tasks/Cancellation.h"
#include "features/missions/presentation/items/BaseMissionItemView.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableView;
} // namespace Vexlin::Redemption

namespace Vexlin::Missions {

/// One mission in a list: its title, what it asks, the progress counted so far and its deadline, its
/// reward with the cards and avatars it brings, and a claim button once done or a button that leads to where
/// it is done. Expanded, it tells the mission in full and lists what it asks for, each row open to
/// inspection; those rows load only while it is expanded.
class MissionItemView : public BaseMissionItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseMissionItemView::BaseMissionItemView;

    void Initialize(MissionPtr mission, QString collectiblesCacheTag, ClaimCallback claimCb,
                    const Ref<TabMissionItemDefinitionSO>& look = {}) override;
    const MissionPtr& GetMission() const { return mission; }
    /// A tapped set-token row that spends tokens: the upgrades screen on the set, or a popup that offers
    /// the set when there is nothing to spend them on. False lets the row open the set.
    Task<bool> SetTokenClickHandler(QString setId, std::optional<Store::UpgradingType> upgradingType);

    void SetStatus(Mission::MissionStatus status);
    /// Applies nothing once the item has been drawn again.
    Task<> SetAvatars(QStringList avatarIds);
    Task<> SetCollectibles(MissionPtr shown, QString cacheTag);
    int AvatarCount() const { return int(redeemableAvatars.size()); }
    int RewardCardCount() const { return int(collectibleControllers.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnMinimizeComplete() override { ClearCollectiblePanel(); }
    void OnMaximize() override { InitCollectiblePanel(); }
    void InitExpansionView(const Mission& shown) override;

private:
    void InitCollectiblePanel();
    void ClearCollectiblePanel();
    void OnDeeplinkClicked(const QString& deeplink) { FollowDeeplink(deeplink); }
    void ClearRewardCards();

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, description);
    AUTHORED_REQUIRED(SceneObject, redeemableAvatarRoot);
    AUTHORED_TEMPLATE(redeemableAvatar);
    AUTHORED_REQUIRED(Redemption::RedeemableView, redeemableView);
    AUTHORED_REQUIRED(ComplexMeter, progressMeter);
    AUTHORED_REF(TimerView, expirationTime);
    AUTHORED_REF(SceneObject, extendedDescriptionRoot);
    AUTHORED_REF(TextItem, extendedDescription);
    AUTHORED_REF(SceneObject, expansionDivider);
    AUTHORED_REF(Store::CollectibleCountPanel, collectibleCountPanel);
    AUTHORED_REQUIRED(SceneObject, viewRoot);
    AUTHORED_EXPECTED(DeepLinkSimpleButton, deeplinkButton);
    AUTHORED_REQUIRED(SceneObject, claimRoot);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REQUIRED(SceneObject, collectibleParentRectTransform);
    AUTHORED_TEMPLATE(collectibleRewardTemplate);

    MissionPtr mission;
    std::optional<CancellationSource> cancellationTokenSource;
    QList<Ref<SceneObject>> redeemableAvatars;
    QList<Ref<SceneObject>> collectibleRewardTemplates;
    /// Counts the item's drawings, so that a late load of an earlier one is dropped.
    int shownNumber = 0;
    Store::CollectibleCountPanel::SetTokenHandlerPtr setTokenHandler;
};

} // namespace Vexlin::Missions
