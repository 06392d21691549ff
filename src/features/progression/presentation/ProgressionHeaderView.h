#pragma once

#include "core/config/FeatureState.h"
#include "engine/objects/Component.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
class SpriteTogglePropertyField;
class TextMaterialTogglePropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Progression {

class ProgressionProgressBarAnimation;

/// The season block of the profile bar: the level and the experience bar of the running season, the bonus
/// look in the bonus level, the no-data look without a season, nothing while the feature is off. A tap opens
/// the progression screen.
class ProgressionHeaderView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Redraws now, or as soon as the header shows again.
    void RefreshProgression(ProgressionModelPtr model);
    void ToggleFeatureState(FeatureState state);
    void Show(const ProgressionModelPtr& model, FeatureState state, bool initialization);
    void NavigateToProgressionScreen();

    bool Initialized() const { return initialized; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> TogglePropertyFields(bool bonusPurchased);

    AUTHORED_REF(Button, naivgateToProgressionScreenButton);
    AUTHORED_REQUIRED(ProgressionProgressBarAnimation, progressAnimation);
    AUTHORED_REQUIRED(SceneObject, hasDataRoot);
    AUTHORED_REQUIRED(SceneObject, noDataRoot);
    AUTHORED_REF(SceneObject, oldCollectionScoreRoot);
    AUTHORED_REF(LoadingScreenController, loadingScreenController);
    AUTHORED(bool, autoUpdate, true);
    AUTHORED_REF(Fields::SpriteTogglePropertyField, spriteToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, bonusObjectToggle);
    AUTHORED_REF(Fields::TextMaterialTogglePropertyField, bonusTextMaterialToggle);

    bool initialized = false;
    bool refreshOnShow = false;
    ProgressionModelPtr progressionModel;
};

} // namespace Vexlin::Progression
