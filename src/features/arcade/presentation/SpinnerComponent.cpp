/*
 * Animates the wheel from its present angle to a chosen slot. Starting a spin stores its start,
 * target and duration, then each update advances it until the time is up and the prize index is
 * raised. The angle per slot is worked out once at start, from the view's slot count.
 */
#include "features/arcade/presentation/SpinnerComponent.h"

#include "core/logging/VELog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/time/Clock.h"
#include "features/arcade/presentation/PrizeWheelView.h"

#include <cmath>

namespace Vexlin::Arcade {

float SpinnerComponent::AngleFor(int slotCount) {
    return slotCount > 0 ? float(360 / slotCount) : 0.0F;
}

float SpinnerComponent::Evaluate(Ease::Type curve, float end, float progress) {
    // With an end of 0.8, a progress of 0.4 gives a share of 0.5, and anything past 0.8 stays at
    // 1. An end of 0 or less counts as finished, which avoids the division.
    const float share = end > 0 ? std::clamp(progress / end, 0.0F, 1.0F) : 1.0F;
    return Ease::Get(share, curve);
}

void SpinnerComponent::Start() {
    spinning = false;
    anglePerItem = AngleFor(prizeWheelView->GetNumberOfPrizes());
}

float SpinnerComponent::Curve(float progress) const {
    const auto type =
        animationCurves.size() > 1 ? static_cast<Ease::Type>(animationCurves[1]) : Ease::Type::QuadraticOut;
    const float end = curveEnds.size() > 1 ? float(curveEnds[1]) : 1.0F;
    return Evaluate(type, end, progress);
}

void SpinnerComponent::StartSpinWheel(int prizeIndex) {
    // The 1800 adds five full turns. With 8 slots and prize 3 this is 360 - 135 + 1800 = 2025.
    SpinTheWheel(TimeToSpinSeconds, (360 - anglePerItem * prizeIndex) + 1800, prizeIndex);
}

void SpinnerComponent::SpinTheWheel(float time, float maxAngle, int prizeIndex) {
    spinning = true;
    elapsed = 0;
    duration = time;
    prize = prizeIndex;
    const float current = std::fmod(RectTransform::Of(spinner.GetRef())->Rotation(), 360.0F);
    // fmod keeps the sign, so -2025 becomes -225 and then 135, which keeps the start within one
    // turn.
    startAngle = current < 0 ? current + 360.0F : current;
    target = startAngle + maxAngle;
    Step();
}

void SpinnerComponent::Update() {
    if (spinning) {
        Step();
    }
}

void SpinnerComponent::Step() {
    if (elapsed >= duration) {
        // Cleared before the event, so a listener that starts a new spin does not have it switched
        // off on return.
        spinning = false;
        WheelSpinComplete.Raise(prize);
        VELog::Log("Prize: " + QString::number(prize));
        return;
    }
    // Because target includes startAngle, the start cancels out at a curve value of 1. From 90
    // with 2025 to turn, 90 - 2115 = -2025, the same position as 135, or 3 slots of 45.
    RectTransform::Of(spinner.GetRef())->SetRotation(startAngle - target * Curve(elapsed / duration));
    elapsed += Clock::DeltaTime();
}

} // namespace Vexlin::Arcade
