#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/missions/data/Mission.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"

namespace Vexlin {
class Button;
class ComplexMeter;
class DeepLinkSimpleButton;
class Enhanceable;
class EnhanceablePanel;
class LoadingScreenController;
class TabMissionItemDefinitionSO;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleModel;
} // namespace Vexlin::Collectibles

namespace Vexlin::DisplayableItems {
class DisplayableItemController;
} // namespace Vexlin::DisplayableItems

namespace Vexlin::Missions {

/// What every mission cell shares: the part that folds out, folded whenever the cell is made, started or
/// put away, its requirement rows, and the reward cards and avatars that open to inspection.
class BaseMissionItemView : public Component {
    Q_OBJECT

public:
    using ClaimCallback = OwnedCallback<MissionPtr>;

    static constexpr auto ANY_KEYWORD = "ANY";

    using Component::Component;

    /// One row for each id that each task tracks; set tokens never count beyond their total.
    static void InitRequirementsCountPanelData(QList<Store::CountPanelDataPtr>& rows, const Mission& mission);

    /// `look` is the cell's look on the mission tabs; other lists have none.
    virtual void Initialize(MissionPtr mission, QString collectiblesCacheTag, ClaimCallback claimCb,
                            const Ref<TabMissionItemDefinitionSO>& look) = 0;

    /// The local user's card detail over the reward's cards, the tapped one first in view.
    void OnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>& card);
    /// The avatar detail over the reward's avatars; nothing for none.
    void OnAvatarClicked(const Customization::AvatarDefinitionPtr& avatar);

    const QList<Store::CountPanelDataPtr>& RequirementRows() const { return requirementCountPanelData; }

    // The steps of a cell's head, which the mission tabs' head part shares.

    /// The meter at the count, held within 0 and the total.
    static void ShowProgress(ComplexMeter& meter, const Mission& mission);
    /// Counting down to the mission's deadline while it has one ahead and nothing to claim.
    static void ShowExpiry(TimerView* timer, const Mission& mission);
    /// The button's words from the link's route, pressable while the route's feature is on; hidden without
    /// words.
    static void ShowDeeplink(DeepLinkSimpleButton& button, const Mission& mission);
    /// The route's visit, then the way there.
    static void FollowDeeplink(const QString& deeplink);
    /// One claim for each time the cell is drawn: a second tap waits for the next, and the event goes as
    /// soon as the claim starts. `markDirty` has the manager fetch the missions again first.
    static void ArmClaim(Button& claimButton, QObject* owner, MissionPtr mission, ClaimCallback claimCb,
                         bool markDirty);
    /// A tapped set-token row that spends tokens: the upgrades screen on the set, or a popup that offers the
    /// set when there is nothing to spend them on (true stays, false lets the row open the set). `owner`
    /// holds the popup's answers.
    static Task<bool> AnswerSetTokenTap(Lifetime owner, QString setId,
                                        std::optional<Store::UpgradingType> upgradingType);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    virtual void OnMinimizeComplete() {}
    virtual void OnMaximize() {}
    virtual void InitExpansionView(const Mission& mission) = 0;

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(Enhanceable, transitionEnhanceable);
    /// The part that folds out; without it the requirement rows load at once.
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);
    /// The row that folds the cell out, shown while there is something to fold out.
    AUTHORED_REF(SceneObject, expansionFooter);

    QString collectiblesCacheTag;
    QString lastMissionId;
    QList<Customization::AvatarDefinitionPtr> avatarDefinitions;
    QList<Store::CountPanelDataPtr> requirementCountPanelData;
    QList<std::shared_ptr<Collectibles::CollectibleModel>> collectibleModels;
    QList<Ref<DisplayableItems::DisplayableItemController>> collectibleControllers;
};

} // namespace Vexlin::Missions
