#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Button;
class ComplexMeter;
class LoadingScreenController;
class RawImage;
class TextureFetchAsync;
class RoosterItem;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
class PropertyField;
class SpriteTogglePropertyField;
class TextMaterialTogglePropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Progression {

/// One level of a season in full: its number or its progress, both rewards with their descriptions and
/// claimed marks, a sentence on its claim state, the points still needed, a claim button and, without the
/// pass, the way to buy it.
class ProgressionLevelDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PROGRESS_BAR_SUFFIX_TEXT = "XP";

    using Component::Component;

    Task<> Initialize(ProgressionModelPtr season, ProgressionLevelModelPtr level);
    void ShowRewardsAsClaimed(bool hasBonus);
    void SetRemainingBonusClaimableItems(int claimableItemsRemaining);
    static QString LevelDescription(const ProgressionLevelModel& level, const ProgressionModel& season);
    /// The season's picture by its name; an empty name, or no picture to put it in, fetches nothing.
    Task<> FetchProgressionImage(QString url);
    /// The looks of the pass, of a level reached and of the bonus level, list by list, one field at a time.
    Routine TogglePropertyFields(bool hasBonus, bool levelCompleted, bool isBonusLevel);

    OwnedCallback<> OnClaim;
    OwnedCallback<> OnUpsell;

protected:
    void Awake() override;

private:
    /// A design without a claim button only shows the level.
    void ShowClaimButton(bool shown);
    Task<> SetRewardsPanel(const Ref<Redemption::RedeemableItemPanel>& panel,
                           const Ref<SceneObject>& container,
                           std::shared_ptr<const Redemption::Redeemable> reward);
    void SetRewardDescriptionText(const Ref<TextItem>& text, const QString& description);

    AUTHORED_REF(RoosterItem, bonusClaimRooster);
    AUTHORED_REF(Button, claimButton);
    AUTHORED_REQUIRED(TextItem, inProgressText);
    AUTHORED_REF(TextItem, xpNeededText);
    AUTHORED_REF(SceneObject, xpNeededRoot);
    /// The season's picture, behind the level.
    AUTHORED_REF(RawImage, progressionImage);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REQUIRED(SceneObject, bonusRedeemableRoot);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, bonusRedeemableItemPanel);
    AUTHORED_REF(TextItem, bonusDescriptionText);
    AUTHORED_REF(SceneObject, bonusClaimedCheckIcon);
    AUTHORED_REF(Button, upsellBonusButton);
    AUTHORED_REF(SceneObject, upsellBonusSpacer);
    AUTHORED_REQUIRED(SceneObject, freeRedeemableRoot);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, freeRedeemableItemPanel);
    AUTHORED_REF(TextItem, freeDescriptionText);
    AUTHORED_REF(SceneObject, freeClaimedCheckIcon);
    AUTHORED_REF(SceneObject, inactiveLevelRoot);
    AUTHORED_REF(TextItem, inactiveLevelText);
    AUTHORED_REF(SceneObject, currentLevelProgressRoot);
    AUTHORED_REF(ComplexMeter, progressBar);
    AUTHORED_REF(TextItem, progressBarLevelText);
    AUTHORED_LIST(Fields::PropertyField, bonusToggles);
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusObjectToggles);
    AUTHORED_LIST(Fields::SpriteTogglePropertyField, bonusSpriteToggles);
    AUTHORED_LIST(Fields::TextMaterialTogglePropertyField, bonusTextMaterialToggles);
    AUTHORED_LIST(Fields::SpriteTogglePropertyField, levelCompleteSpriteToggles);
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusLevelObjectToggles);
};

/// The level detail screen: draws the level it is opened on, claims it, and sells the pass.
class ProgressionLevelDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    Task<> OnClaimButtonClicked();
    void OnUpsellBonusButtonClicked();
    Task<> OnSeasonProgressionPurchased();

private:
    Task<> InitializeView();

    AUTHORED_REQUIRED(ProgressionLevelDetailView, detailView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);

    ProgressionModelPtr progressionModel;
    ProgressionLevelModelPtr levelModel;
    int bonusLevelsClaimed = 0;
};

} // namespace Vexlin::Progression
