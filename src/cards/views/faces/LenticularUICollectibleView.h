#pragma once

#include "cards/views/CollectibleSubView.h"
#include "engine/animation/Ease.h"

namespace Vexlin {
class CanvasGroup;
} // namespace Vexlin

namespace Vexlin::Fields {
class PropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

/// A face like a lenticular print: a left, a centre and a right picture that cross-fade as the card is
/// tilted sideways. Without a gyroscope it sways by itself when its view simulates the tilt.
class LenticularUICollectibleView : public CollectibleSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleSubView::CollectibleSubView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Refresh(const GyroscopeData* gyroData, const Quaternion& angleFromCamera,
                 const Ref<SceneObject>& orientationNode) override;
    void ResetEffect();
    bool SimulateGyro() const;

protected:
    void OnBuildComplete(const Templates::TemplatableModelPtr& model,
                         const DisplayableItems::DisplayableItemCreationDataPtr& creationData) override;

private:
    AUTHORED_REF(SceneObject, staticRoot);
    AUTHORED_REF(Fields::PropertyField, primaryImageField);
    AUTHORED_REF(CanvasGroup, rightCanvasGroup);
    AUTHORED_REF(CanvasGroup, centerCanvasGroup);
    AUTHORED_REF(CanvasGroup, leftCanvasGroup);
    AUTHORED(Vexlin::Ease::Type, crossfade, Ease::Type::Linear);
    AUTHORED(bool, fadeCenter, false);
    AUTHORED(float, tiltSpeed, 1);
    AUTHORED(float, maxSimulationAngle, 90);

    float deltaDotSide = 0;
};

} // namespace Vexlin::Collectibles
