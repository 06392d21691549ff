#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"

#include <optional>

namespace Vexlin {
class Button;
class ComplexMeter;
class LoadingScreenController;
class RawImage;
class RoosterItem;
class TextItem;
class TextureFetchAsync;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
class PropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Progression {

class ProgressionProgressBarAnimation;

/// The running season as a home module: its title, level and bar, the next reward, the levels to claim and
/// the time left. It only draws; whoever hosts it fetches and hands over the season and what its buttons do.
class ProgressionSpotlightView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PROGRESS_BAR_SUFFIX_TEXT = "XP";

    using Component::Component;

    /// The full render with what the buttons do; without a season, or with an ended one, the no-data
    /// content. The purchase keeps what it did unless another is given. The other user's variant draws its
    /// own way, so hosts always call this one.
    virtual Task<> SetProgressionSummaryData(ProgressionModelPtr model,
                                             OwnedCallback<> premiumPassPurchaseCallback,
                                             OwnedCallback<> navigateCallback);
    /// The lighter redraw of a later update: the bar moves to the new figures, and the level line, status,
    /// next reward and looks follow; title, badge, buttons, picture and which content shows stay. Nothing
    /// without a season.
    Task<> RefreshProgressionSummaryData(ProgressionModelPtr model, OwnedCallback<> navigateCallback);
    /// Counts down to `end` under the season, and calls `expiredCallback` once when it is reached. The
    /// smallest and largest dates are no end: they stop the count.
    void SetProgressionTimer(DateTime end, OwnedCallback<> expiredCallback);
    /// The module's overlay, which hides what it lists while it shows.
    void ShowLoadingScreen();
    void HideLoadingScreen();
    void DisableSpotlightView() { moduleRoot->SetActive(false); }
    void SetModuleShown(bool shown) { moduleRoot->SetActive(shown); }
    /// The season's picture by its name; an empty name, or no picture to put it in, fetches nothing.
    Task<> FetchProgressionImage(QString url);
    /// The looks of the pass, the bonus level and the finished season, list by list, one field at a time.
    Routine TogglePropertyFields(bool bonusPurchased, bool isInBonusLevel, bool isSeasonComplete);
    /// The reward's looks: off only while it is the locked reward of a pass not bought.
    Routine ToggleRewardPropertyFields(bool hasBonus);

protected:
    void Awake() override;

    AUTHORED_REF(Button, navigateToProgressionScreen);

private:
    Task<> ShowNoData();
    /// The bar with its count, the level line and, at the top level, the status under the bar; in a refresh
    /// the bar always shows the level's progress.
    void ShowProgress(const ProgressionModel& model, bool refresh);
    /// The next free reward while the pass is not bought and there is one, else the pass's; a tap on it
    /// does what `navigateCallback` does.
    Task<> ShowNextReward(ProgressionModelPtr model, OwnedCallback<> navigateCallback);

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(SceneObject, noDataRoot);
    AUTHORED_REQUIRED(SceneObject, hasDataRoot);
    AUTHORED_REQUIRED(SceneObject, moduleRoot);
    AUTHORED_REF(Button, premiumPassPurchaseButton);
    AUTHORED_REF(TextItem, seasonTitle);
    AUTHORED_REF(TextItem, levelText);
    AUTHORED_REF(TextItem, xpText);
    AUTHORED_REF(RoosterItem, roosterItem);
    /// The level's count, "80 / 150 XP".
    AUTHORED_REF(ComplexMeter, progressBar);
    AUTHORED_REF(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(TimerView, timerView);
    AUTHORED_REF(ProgressionProgressBarAnimation, progressAnimation);
    AUTHORED_REF(RawImage, progressionImage);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_LIST(Fields::PropertyField, bonusObjectToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusSpriteToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusTextMaterialToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusLevelToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusLevelUpsellColorToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusLevelUpsellObjectToggles);
    AUTHORED_LIST(Fields::PropertyField, rewardObjectToggles);
    AUTHORED_LIST(Fields::PropertyField, rewardSpriteToggles);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, hasDataObjectToggle);

    OwnedCallback<> onNavigate;
    OwnedCallback<> onPurchasePass;
};

/// Another collector's running season on their profile: the module without purchase or way to the seasons,
/// with the level out of the season's top.
class ProgressionOPPSpotlightView : public ProgressionSpotlightView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProgressionSpotlightView::ProgressionSpotlightView;

    Task<> SetProgressionSummaryData(ProgressionModelPtr model, OwnedCallback<> premiumPassPurchaseCallback,
                                     OwnedCallback<> navigateCallback) override;

private:
    AUTHORED_REQUIRED(TextItem, levelOfText);
    AUTHORED_REQUIRED(TextItem, maxLevelOfText);
};

/// Hosts the season's home module: shows it while the module's features are on, follows the main
/// progression, and redraws in full whenever the season it shows changes.
class ProgressionSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void OnMainProgressionUpdate(ProgressionModelPtr model);

protected:
    void Start() override;
    void OnEnable() override;

private:
    /// The full render when the season shown changes, else the refresh; the timer starts with a full one.
    Task<> Show(bool forceFull);
    /// The summary fetched again behind the loading overlay, or the module as the features allow.
    Task<> FetchProgressionData();
    void OnTimerExpired();
    /// The seasons from the start, as the home screen's way in.
    void NavigateToProgressionPage();
    void OnPremiumPassPurchaseButtonClicked();
    static FeatureState GetFeatureState();
    /// The season drawn again with the pass bought.
    Task<> OnPremiumPassPurchased();

    AUTHORED_REQUIRED(ProgressionSpotlightView, view);

    ProgressionModelPtr progressionModel;
    /// The season last drawn in full: none, or its instance id.
    std::optional<QString> renderedSeason;
    bool initialized = false;
    bool refreshOnEnable = false;
};

} // namespace Vexlin::Progression
