/*
 * Slides the background and middle layers of a card face as it tilts, and cross-fades them with
 * mirrored copies. Awake derives the sensitivities, Build shows the layers and centres them, and
 * Refresh does the work from then on. It combines the gyroscope or simulated turn with the camera
 * angle, measures the tilt with dot products against the orientation node, and turns that into one
 * offset and one opacity. The static helpers hold the arithmetic, and the foreground layer is not
 * moved at all.
 */
#include "cards/views/faces/ParallaxUICollectibleView.h"

#include "core/motion/GyroscopeManager.h"
#include "engine/controls/Graphic.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Transform.h"
#include "engine/time/Clock.h"
#include "ui/fields/PropertyField.h"
#include "ui/utility/TransformExtensions.h"

#include <cmath>

namespace Vexlin::Collectibles {

namespace {

// Scales a dot product of unit axes, -1 to 1, to the range -360 to 360, which is then compared
// with parallaxAngleInternalRange.
constexpr float FULL_TURN = 360;
/// A face tilted about its horizontal axis rests this far below its reset place when it faces the camera.
constexpr float X_REST_OFFSET = 90;

Quaternion RotationOf(const Ref<SceneObject>& node) {
    return node ? Transform::Of(node)->Rotation() : Quaternion::Identity();
}

void Place(const Ref<SceneObject>& rect, Vector2 position) {
    if (rect) {
        RectTransform::Of(rect)->SetLocalPosition(position);
    }
}

} // namespace

// The sensitivities are worked out once here, so a later change of the authored values has no
// effect on them. A paralaxRange of 180 gives a base of 1, and 90 gives 2; it must not be 0, since
// it divides.
void ParallaxUICollectibleView::Awake() {
    CollectibleSubView::Awake();
    PARALLAX_SENSITIVITY = 180 / paralaxRange;
    INSPECT_ROTATE_SENSITIVITY = PARALLAX_SENSITIVITY * inspectRotationSensitivity * 0.5F;
    GYRO_ROTATE_SENSITIVITY = PARALLAX_SENSITIVITY * gyroscopeSensitivity;
}

bool ParallaxUICollectibleView::SimulateGyro() const {
    const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance();
    return Simulate() && UsesGyro() && !(gyroscope && gyroscope->Supported());
}

void ParallaxUICollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                      const Templates::CreationDataPtr& creationData) {
    CollectibleSubView::Build(model, creationData);
    staticRoot.SetActive(false);
    for (const Ref<SceneObject>& layer :
         {backgroundRect.GetRef(), midgroundRect.GetRef(), foregroundRect.GetRef()}) {
        if (layer) {
            layer->SetActive(true);
        }
    }
    ResetEffect();
}

// The mirrored copies and the opacities keep their last values until a Refresh that has gyro data
// writes them again.
void ParallaxUICollectibleView::ResetEffect() {
    Place(backgroundRect.Get(), {});
    Place(midgroundRect.Get(), {});
}

void ParallaxUICollectibleView::OnBuildComplete(
    const Templates::TemplatableModelPtr& model,
    const DisplayableItems::DisplayableItemCreationDataPtr& creationData) {
    if (primaryImageField) {
        primaryImageField->SetEnabled(false);
    }
    for (const Ref<Fields::PropertyField>& field : effectImageFields) {
        if (field) {
            field->SetEnabled(true);
        }
    }
    CollectibleSubView::OnBuildComplete(model, creationData);
}

void ParallaxUICollectibleView::Refresh(const GyroscopeData* gyroData, const Quaternion& angleFromCamera,
                                        const Ref<SceneObject>& orientationNode) {
    if (!gyroData) {
        return;
    }
    const float t = static_cast<float>(Clock::Time());
    const Quaternion camera = QuaternionExtentions::Multiply(angleFromCamera, INSPECT_ROTATE_SENSITIVITY);
    const Quaternion orientation = RotationOf(orientationNode);
    // The simulated tilt swings about the horizontal axis twice as fast as about the vertical one,
    // which draws a figure of eight. maxSimulationAngle.y limits the first swing and
    // maxSimulationAngle.x the second.
    const Quaternion gyro =
        SimulateGyro()
            ? Quaternion::Euler(maxSimulationAngle.y * std::sin(2 * t), maxSimulationAngle.x * std::sin(t), 0)
            : Quaternion::Inverse(
                  QuaternionExtentions::Multiply(gyroData->calculatedAttitude, GYRO_ROTATE_SENSITIVITY)) *
                  orientation;
    const Quaternion turned = gyro * camera;
    const Vector3 orientationForward = orientation * Vector3::Forward();
    const Vector3 forward = turned * Vector3::Forward();
    const Vector3 up = turned * Vector3::Up();
    const Vector3 right = turned * Vector3::Right();
    // A negative dot product means the card has turned more than 90 degrees away from the
    // orientation node, so its back is showing.
    const bool reversed = Vector3::Dot(orientationForward, forward) < 0;

    const Vector2 range = parallaxAngleInternalRange;
    Vector2 position;
    float alpha = 1;
    // An option outside the enum matches no case: the layers then stay centred, with the front
    // graphics opaque and the mirrored ones clear.
    switch (static_cast<ParallaxOptions>(parallaxOptions)) {
    case ParallaxOptions::X: {
        const float vx = -Vector3::Dot(orientationForward, up) * FULL_TURN;
        position.y = parallaxSpeed.x * GetParallaxLoopValue(vx, range.x, reversed) - X_REST_OFFSET;
        alpha = EvaluateAlphaCurve(GetAlpha(vx, range.x));
        break;
    }
    // A dot product of -0.5 gives vy 180. With the default range of 300 that is below the wrap at
    // 600, so x becomes 180 when not reversed, and GetAlpha returns (144 + 300) / 600 = 0.74.
    case ParallaxOptions::Y: {
        const float vy = -Vector3::Dot(orientationForward, right) * FULL_TURN;
        position.x = parallaxSpeed.y * GetParallaxLoopValue(vy, range.y, reversed);
        alpha = EvaluateAlphaCurve(GetAlpha(vy, range.y));
        break;
    }
    case ParallaxOptions::XY: {
        const float vx = parallaxSpeed.x * -Vector3::Dot(orientationForward, up) * FULL_TURN;
        const float vy = parallaxSpeed.y * -Vector3::Dot(orientationForward, right) * FULL_TURN;
        position.y = parallaxSpeed.x * GetParallaxLoopValue(vx, range.x, reversed) - X_REST_OFFSET;
        position.x = parallaxSpeed.y * GetParallaxLoopValue(vy, range.y, reversed);
        // The two opacities multiply, so a low value on either axis is enough to fade the front
        // layers.
        alpha = EvaluateAlphaCurve(GetAlpha(vx, range.x)) * EvaluateAlphaCurve(GetAlpha(vy, range.y));
        break;
    }
    }
    Place(backgroundRect.Get(), position);
    // The middle layer moves half as far as the background, which makes it look nearer to the
    // foreground.
    Place(midgroundRect.Get(), position * 0.5F);
    Place(reversedBackgroundRect.Get(), -position);
    Place(reversedMidgroundRect.Get(), position * -0.5F);
    // Mirrored graphics get the complement of the front opacity: at 0.74 in front they are drawn
    // at 0.26.
    SetOpacity(reversedMidgroundGraphic.Get(), alpha, true);
    SetOpacity(reversedBackgroundGraphic.Get(), alpha, true);
    SetOpacity(midgroundGraphic.Get(), alpha, false);
    SetOpacity(backgroundGraphic.Get(), alpha, false);
}

void ParallaxUICollectibleView::SetOpacity(const Ref<Graphic>& graphic, float alpha, bool invert) {
    if (graphic) {
        graphic->SetColor(GetUpdatedColor(graphic->GetColor(), alpha, invert));
    }
}

// With an angle of 100 the wrap is 200, so 250 becomes 50 and -250 becomes -50. Only one wrap is
// taken off: 450 becomes 250, still beyond it.
float ParallaxUICollectibleView::GetParallaxLoopValue(float value, float angle, bool isReversed) {
    const float wrap = 2 * angle;
    if (std::abs(value) > wrap) {
        value = value < 0 ? value + wrap : value - wrap;
    }
    return isReversed ? -value : value;
}

// An angle of 0 would divide by zero, so it counts as fully opaque. Otherwise a value of 0 gives
// 0.5, and the fmod starts again from 0 once the ratio reaches 1.
float ParallaxUICollectibleView::GetAlpha(float value, float angle) {
    if (angle == 0) {
        return 1;
    }
    return std::min(std::fmod(std::abs((value * 0.8F + angle) / (2 * angle)), 1.0F), 1.0F);
}

// The clamp is needed because authored curve points may lie outside 0 to 1.
Color ParallaxUICollectibleView::GetUpdatedColor(Color color, float alpha, bool invert) {
    return color.WithAlpha(std::clamp(invert ? 1 - alpha : alpha, 0.0F, 1.0F));
}

float ParallaxUICollectibleView::EvaluateAlphaCurve(float value) const {
    if (alphaCurve.isEmpty()) {
        return value;
    }
    if (alphaCurve.size() == 1) {
        return static_cast<float>(alphaCurve.first());
    }
    const float place = std::clamp(value, 0.0F, 1.0F) * static_cast<float>(alphaCurve.size() - 1);
    // Stopping at the last pair keeps below + 1 inside the list when the value is 1. For the
    // points 0, 1, 0 a value of 0.75 gives place 1.5, the pair 1 and 0, and a result of 0.5.
    const int below = std::min(static_cast<int>(place), static_cast<int>(alphaCurve.size()) - 2);
    const float share = place - static_cast<float>(below);
    return static_cast<float>(alphaCurve[below] + (alphaCurve[below + 1] - alphaCurve[below]) * share);
}

} // namespace Vexlin::Collectibles
