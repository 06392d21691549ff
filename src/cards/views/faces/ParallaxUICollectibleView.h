#pragma once

#include "cards/views/CollectibleSubView.h"
#include "engine/geometry/Vector2.h"

namespace Vexlin {
class Graphic;
} // namespace Vexlin

namespace Vexlin::Fields {
class PropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

/// A face whose background and middle layers slide against its foreground as the card is tilted, with
/// mirrored copies that take over when the card is seen from behind.
class ParallaxUICollectibleView : public CollectibleSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ParallaxOptions { X = 0, Y = 1, XY = 2 };
    Q_ENUM(ParallaxOptions)

    using CollectibleSubView::CollectibleSubView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Refresh(const GyroscopeData* gyroData, const Quaternion& angleFromCamera,
                 const Ref<SceneObject>& orientationNode) override;
    void ResetEffect();
    bool SimulateGyro() const;

    /// Wraps a value beyond twice the range back once, and mirrors it when the card is seen from behind.
    static float GetParallaxLoopValue(float value, float angle, bool isReversed);
    static float GetAlpha(float value, float angle);
    static Color GetUpdatedColor(Color color, float alpha, bool invert);
    /// The authored opacity curve, its points spread evenly over 0 to 1.
    float EvaluateAlphaCurve(float value) const;

protected:
    void Awake() override;
    void OnBuildComplete(const Templates::TemplatableModelPtr& model,
                         const DisplayableItems::DisplayableItemCreationDataPtr& creationData) override;

private:
    void SetOpacity(const Ref<Graphic>& graphic, float alpha, bool invert);

    AUTHORED_REF(SceneObject, staticRoot);
    AUTHORED_REF(Fields::PropertyField, primaryImageField);
    AUTHORED_LIST(Fields::PropertyField, effectImageFields);
    AUTHORED_REF(SceneObject, backgroundRect);
    AUTHORED_REF(SceneObject, midgroundRect);
    AUTHORED_REF(SceneObject, foregroundRect);
    AUTHORED_REF(Graphic, backgroundGraphic);
    AUTHORED_REF(Graphic, midgroundGraphic);
    AUTHORED_REF(SceneObject, reversedBackgroundRect);
    AUTHORED_REF(SceneObject, reversedMidgroundRect);
    AUTHORED_REF(Graphic, reversedBackgroundGraphic);
    AUTHORED_REF(Graphic, reversedMidgroundGraphic);
    AUTHORED(QList<qreal>, alphaCurve, {0, 1});
    AUTHORED(Vexlin::Vector2, parallaxSpeed, 1, 1);
    AUTHORED(float, paralaxRange, 180);
    AUTHORED(float, gyroscopeSensitivity, 1);
    AUTHORED(float, inspectRotationSensitivity, 1);
    AUTHORED(int, parallaxOptions, int(ParallaxOptions::Y));
    AUTHORED(Vexlin::Vector2, maxSimulationAngle);
    AUTHORED(Vexlin::Vector2, parallaxAngleInternalRange, 300, 300);

    float PARALLAX_SENSITIVITY = 1;
    float INSPECT_ROTATE_SENSITIVITY = 0.5F;
    float GYRO_ROTATE_SENSITIVITY = 1;
};

} // namespace Vexlin::Collectibles
