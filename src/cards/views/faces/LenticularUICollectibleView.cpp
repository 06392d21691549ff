/*
 * Cross-fades three pictures by the sideways tilt of a card, writing the result as alphas on their
 * canvas groups. Build hides the static root, switches the groups on and starts with the centre
 * alone. Refresh then turns the gyroscope attitude, or a sine sway when SimulateGyro holds, into
 * one signed side value whose sign picks the left or the right picture. That value stays in
 * deltaDotSide between calls, so that the pictures can hold still while the card is turned away.
 */
#include "cards/views/faces/LenticularUICollectibleView.h"

#include "core/motion/GyroscopeManager.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/space/Transform.h"
#include "engine/time/Clock.h"
#include "ui/fields/PropertyField.h"

#include <cmath>

namespace Vexlin::Collectibles {

namespace {

Quaternion RotationOf(const Ref<SceneObject>& node) {
    return node ? Transform::Of(node)->Rotation() : Quaternion::Identity();
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
    }
}

} // namespace

// A missing manager counts as an unsupported gyroscope, so the sway also runs where there is none.
bool LenticularUICollectibleView::SimulateGyro() const {
    const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance();
    return Simulate() && UsesGyro() && !(gyroscope && gyroscope->Supported());
}

void LenticularUICollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                        const Templates::CreationDataPtr& creationData) {
    CollectibleSubView::Build(model, creationData);
    staticRoot.SetActive(false);
    for (const Ref<CanvasGroup>& group :
         {rightCanvasGroup.GetRef(), centerCanvasGroup.GetRef(), leftCanvasGroup.GetRef()}) {
        if (group) {
            group->Object()->SetActive(true);
        }
    }
    ResetEffect();
}

void LenticularUICollectibleView::ResetEffect() {
    SetAlpha(rightCanvasGroup.Get(), 0);
    SetAlpha(leftCanvasGroup.Get(), 0);
    SetAlpha(centerCanvasGroup.Get(), 1);
}

void LenticularUICollectibleView::OnBuildComplete(
    const Templates::TemplatableModelPtr& model,
    const DisplayableItems::DisplayableItemCreationDataPtr& creationData) {
    if (primaryImageField) {
        primaryImageField->SetEnabled(false);
    }
    CollectibleSubView::OnBuildComplete(model, creationData);
}

void LenticularUICollectibleView::Refresh(const GyroscopeData* gyroData, const Quaternion& angleFromCamera,
                                          const Ref<SceneObject>& orientationNode) {
    // Even the simulated sway needs gyroData: on null the alphas stay as they are.
    if (!gyroData) {
        return;
    }
    const float t = static_cast<float>(Clock::Time());
    const Quaternion attitude = SimulateGyro() ? Quaternion::Euler(0, std::sin(t) * maxSimulationAngle, 0)
                                               : gyroData->calculatedAttitude;
    const Quaternion combined = attitude * RotationOf(orientationNode);
    const Quaternion fromCamera = combined * Quaternion::Inverse(angleFromCamera);
    const Vector3 right = fromCamera * Vector3::Right();
    const Vector3 forward = fromCamera * Vector3::Forward();
    const Vector3 facing = combined * Vector3::Forward();

    const Quaternion orientation = RotationOf(orientationNode);
    const Vector3 orientationForward = orientation * Vector3::Forward();
    const Vector3 orientationUp = orientation * Vector3::Up();
    const float side = -Vector3::Dot(right, orientationForward) * tiltSpeed;
    const float front = -Vector3::Dot(forward, orientationForward);
    // This nears 1 as the card's facing lines up with the orientation's up axis, and both side
    // pictures fade out there. The inner min keeps rounding from handing Ease a value above 1.
    const float up = std::clamp(
        Ease::Get(std::min(std::abs(Vector3::Dot(orientationUp, facing)), 1.0F), Ease::Type::QuadraticInOut),
        0.0F, 1.0F);

    float value = side;
    float amount = std::abs(side);
    // When the card is turned away from the camera's angle but not by its own attitude, it snaps
    // to one full side picture. When both are turned away, the last stored value is held.
    if (front > 0 && -Vector3::Dot(facing, orientationForward) < 0) {
        value = side > 0 ? 1 : -1;
        amount = 1;
    } else if (front > 0) {
        value = deltaDotSide;
        amount = std::abs(value);
    }
    deltaDotSide = value;
    // With the default settings, a sideways turn of 30 degrees from rest gives an amount of 0.5,
    // so one side picture gets alpha 0.5 and the other 0.
    const float faded = Ease::Get(amount, crossfade);
    const float left = value > 0 ? faded : 0;
    const float rightShare = value < 0 ? faded : 0;
    SetAlpha(leftCanvasGroup.Get(), left * (1 - up));
    SetAlpha(rightCanvasGroup.Get(), rightShare * (1 - up));
    // Without fadeCenter the centre keeps the alpha of 1 that ResetEffect gave it.
    if (fadeCenter) {
        SetAlpha(centerCanvasGroup.Get(), Ease::Get(1 - amount, crossfade));
    }
}

} // namespace Vexlin::Collectibles
