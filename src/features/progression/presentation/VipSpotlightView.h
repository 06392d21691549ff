#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/progression/business/ProgressionModel.h"
#include "features/redemption/data/Redeemable.h"

#include <functional>

namespace Vexlin {
class Button;
class ButtonPresenter;
class ComplexMeter;
class LoadingScreenController;
class RoosterItem;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Progression {

/// One day of the login streak: passed, today, or to come.
class VipStreakItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(int itemLevel, int currentLevel);
    void ToggleObjects(int itemLevel, int currentLevel);

private:
    AUTHORED_REF(TextItem, tierLevelText);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, pastStreakToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, currentStreakToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, futureStreakToggle);
};

/// The VIP ladder of a profile page: the tier, the login streak as seven day markers, the way to the next
/// tier, the reward of the tier to claim, and its claim, one tier at a time. The page's module fetches and
/// hands over the ladder; after a claim it fetches again.
class VipSpotlightView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto VIP_COLLECTIBLE_CACHE_TAG = "VipCache";
    static constexpr int MAX_STREAK_DAY_CAP = 7;

    /// The host's own refetch after a claim, which it starts and does not await.
    using ClaimedCallback = OwnedCallback<>;

    /// Opens the floating preview of a reward beside `target`; filled where the preview is built.
    static inline std::function<void(std::shared_ptr<const Redemption::Redeemable> redeemable,
                                     const Ref<SceneObject>& target, bool groupCollectibles,
                                     const QString& collectibleCacheTag)>
        InstantiateFusionRewardsPopup;

    using Component::Component;

    Task<> SetVipSummaryData(VipProgressionModelPtr model, ClaimedCallback claimCallback);
    /// Remembers the tier only while it can be claimed.
    void SetUnclaimedRewards(ProgressionLevelModelPtr level);
    void SetProgressionTimer(DateTime end, std::function<void()> expiredCallback);
    void ShowLoadingScreen();
    void HideLoadingScreen();
    Task<> ClaimRewards();
    /// The reward panel's tap: the remembered tier's reward in the floating preview.
    void ShowRedeemablePopup();
    void CleanUp();
    void HandleClaimedRewards();

    const ProgressionLevelModelPtr& LastUnclaimedLevel() const { return lastUnclaimedLevel; }
    const QList<Ref<VipStreakItemView>>& StreakItems() const { return cachedStreakItems; }

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(SceneObject, noDataRoot);
    AUTHORED_REQUIRED(SceneObject, hasDataRoot);
    AUTHORED_TEMPLATE(streakItemTemplate);
    AUTHORED_REQUIRED(SceneObject, streakContainer);
    AUTHORED_REQUIRED(SceneObject, readyToClaimObject);
    AUTHORED_REQUIRED(SceneObject, claimedObject);
    AUTHORED_REF(TextItem, tierLabel);
    AUTHORED_REF(TextItem, rewardTierLabel);
    AUTHORED_REF(TextItem, streakText);
    AUTHORED(QString, streakTemplate, "{0}d");
    AUTHORED_REF(RoosterItem, roosterItem);
    AUTHORED_REF(ComplexMeter, progressBar);
    AUTHORED_REF(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(Button, claimRewardsButton);
    AUTHORED_REF(TextItem, claimRewardsButtonText);
    AUTHORED_REF(ButtonPresenter, claimRewardsButtonPresenter);
    AUTHORED_REF(TimerView, timerView);

    QList<Ref<VipStreakItemView>> cachedStreakItems;
    ProgressionLevelModelPtr lastUnclaimedLevel;
    ClaimedCallback OnClaimedRewards;
};

} // namespace Vexlin::Progression
