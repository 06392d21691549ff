/*
 * Moves and turns scene objects frame by frame: graph bars and a compass that wander at random,
 * steady spins, a slide into place and an upright orbit marker. The bars and the compass share one
 * scheme, in which a random walk moves a target and a limited momentum pushes the shown value
 * towards it, so the motion lags and can overshoot. `GraphRandomizer` builds its bars once and
 * moves them while playing. The slide is a coroutine that ends by itself.
 */
#include "ui/art/RandomMotion.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Image.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Random.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

#include <algorithm>

namespace Vexlin {
namespace {

/// The lower end for a value below it, else the smaller of the value and the upper end.
float ClampTo(float value, float low, float high) {
    // Unlike `std::clamp`, this is defined for reversed ends too: 3 with low 2 and high 1 gives 1.
    return value < low ? low : std::min(value, high);
}

float Grown(Vector2 scale, bool vertical) {
    return vertical ? scale.y : scale.x;
}

} // namespace

void GraphRandomizer::Awake() {
    Build();
    if (playOnAwake) {
        Play();
    }
}

Vector2 GraphRandomizer::ScaleStart(float sign) const {
    return vertical ? Vector2(1, sign * startValue) : Vector2(sign * startValue, 1);
}

void GraphRandomizer::Build() {
    if (!barTemplate || count < 1) {
        return;
    }
    // Centres the row on zero: 4 bars with a spacing of 10 stand at -15, -5, 5 and 15.
    float place = spacing * float(count - 1) * -0.5F;
    // Bars are lined up across the axis they grow along.
    const Vector2 offset = vertical ? Vector2(1, 0) : Vector2(0, 1);
    for (int index = 1; index <= count; ++index) {
        const Ref<SceneObject> bar = barTemplate.Instantiate<SceneObject>(Object());
        bar->SetName(Format("Bar{0}", index));
        const Ref<RectTransform> rect = RectTransform::Of(bar);
        rect->SetLocalScale(ScaleStart(1));
        rect->SetAnchoredPosition(offset * place);
        bars.append({rect});
        if (doubleSided) {
            const Ref<SceneObject> twin = barTemplate.Instantiate<SceneObject>(Object());
            twin->SetName("Inverse" + bar->Name());
            const Ref<RectTransform> twinRect = RectTransform::Of(twin);
            twinRect->SetLocalScale(ScaleStart(-1));
            twinRect->SetAnchoredPosition(offset * place);
            inverseBars.append({twinRect});
        }
        place += spacing;
    }
}

void GraphRandomizer::Play() {
    Guarded([&] {
        // `Build` appends, so it is run here just when there are no bars yet.
        if (bars.isEmpty()) {
            Build();
        }
        ResetMovement();
        isPlaying = true;
    });
}

void GraphRandomizer::Stop() {
    Guarded([&] {
        isPlaying = false;
        ResetMovement();
    });
}

void GraphRandomizer::ResetMovement() {
    for (BarData& bar : bars) {
        bar.Transform->SetLocalScale(ScaleStart(1));
        bar.Momentum = bar.Target = 0;
    }
    for (BarData& bar : inverseBars) {
        bar.Transform->SetLocalScale(ScaleStart(-1));
        bar.Momentum = bar.Target = 0;
    }
}

void GraphRandomizer::Update() {
    if (!isPlaying) {
        return;
    }
    const float targetStep = targetChange * Clock::DeltaTime();
    const float momentumStep = momentumAcceleration * Clock::DeltaTime();
    for (BarData& bar : bars) {
        UpdateBar(bar, minMaxValue.x, minMaxValue.y, targetStep, momentumStep);
    }
    for (BarData& bar : inverseBars) {
        // The range of the twins is mirrored, so the ends swap as well as change sign: 1 to 3
        // becomes -3 to -1.
        UpdateBar(bar, -minMaxValue.y, -minMaxValue.x, targetStep, momentumStep);
    }
}

// The target wanders by at most `targetStep`, then the momentum changes by `momentumStep` towards
// it and is added to the scale once a frame. From 0.5 with candidate 0.7, momentum 0.02 and step
// 0.01, momentum becomes 0.03 and the scale 0.53, if within the limits.
void GraphRandomizer::UpdateBar(BarData& bar, float low, float high, float targetStep,
                                float momentumStep) const {
    const float candidate = bar.Target + Random::Range(-targetStep, targetStep);
    bar.Target = ClampTo(candidate, low, high);
    Vector2 scale = bar.Transform->LocalScale();
    const float current = Grown(scale, vertical);
    // The unclamped candidate steers here; the clamped one is what the next frame starts from.
    // `momentumThreshold` must not be negative, or `std::clamp` has no defined result.
    bar.Momentum = std::clamp(bar.Momentum + (current < candidate ? momentumStep : -momentumStep),
                              -momentumThreshold, momentumThreshold);
    const float grown = ClampTo(current + bar.Momentum, low, high);
    (vertical ? scale.y : scale.x) = grown;
    bar.Transform->SetLocalScale(scale);
}

void RectCompassRandomizer::Awake() {
    rt = RectTransform::Of(Object());
    // Kept here and written back whole each frame, so turns made elsewhere on this rect are
    // overwritten.
    rotation = rt->LocalEulerAngles();
}

void RectCompassRandomizer::Update() {
    const float low = targetAngle - 89;
    const float high = targetAngle + 89;
    const float swing = targetChange * Clock::DeltaTime();
    // At an end of the range the step can go just inwards; a `targetAngle` of 90 keeps the target
    // within 1 to 179. The rotation itself is not clamped and may swing past.
    target = ClampTo(target + Random::Range(target > low ? -swing : 0, target < high ? swing : 0), low, high);
    const float push = momentumAcceleration * Clock::DeltaTime();
    momentum =
        std::clamp(momentum + (rotation.z < target ? push : -push), -momentumThreshold, momentumThreshold);
    rotation.z += momentum;
    rt->SetLocalEulerAngles(rotation);
}

void RectSpinner::Update() {
    const Ref<RectTransform> rt = RectTransform::Of(Object());
    Vector3 angles = rt->LocalEulerAngles();
    // `rotationTime` acts as a speed: 90 adds 9 in a frame of 0.1 seconds, so a larger value turns
    // faster.
    angles.z += (clockwise ? -rotationTime : rotationTime) * Clock::DeltaTime();
    rt->SetLocalEulerAngles(angles);
}

void RotationAnimation::Update() {
    const float angle = speed * Clock::DeltaTime();
    if (const Ref<Transform> transform = GetComponent<Transform>()) {
        transform->Rotate(Vector3(0, 0, clockwise ? -1 : 1), angle);
        return;
    }
    const Ref<RectTransform> rt = RectTransform::Of(Object());
    Vector3 angles = rt->LocalEulerAngles();
    angles.z += clockwise ? -angle : angle;
    rt->SetLocalEulerAngles(angles);
}

void SlideInAnimation::Start() {
    Slide();
}

Routine SlideInAnimation::Slide() {
    const Ref<RectTransform> rect = RectTransform::Of(Object());
    const Vector2 size = rect->Size();
    Vector2 offset;
    switch (side) {
    case Side::Bottom:
        offset = {0, -size.y};
        break;
    case Side::Top:
        offset = {0, size.y};
        break;
    case Side::Left:
        offset = {-size.x, 0};
        break;
    case Side::Right:
        offset = {size.x, 0};
        break;
    default:
        EngineLog::Error(Format("Invalid side ({0}) provided!", int(side)));
        co_return;
    }
    // Read before the object is moved, as this is where the slide must end.
    const Vector2 home = rect->LocalPosition();
    const Vector2 start = home + offset;
    rect->SetLocalPosition(start);
    while (step < 1) {
        co_await EndOfFrame();
        // Without a positive duration the slide ends after one frame, which also avoids dividing
        // by zero.
        step += duration > 0 ? Clock::DeltaTime() / duration : 1;
        // The clamp lands on `home` when the last step overshoots, as 0.95 plus 0.1 does.
        rect->SetLocalPosition(start + (home - start) * std::clamp(step, 0.0F, 1.0F));
    }
}

void FollowOrbitDisplay::Start() {
    if (orbitAnimator) {
        orbitAnimator->SetEnabled(false);
    }
    if (trackedObjectNameField) {
        trackedObjectNameField->SetText(trackedObjectName);
        trackedObjectNameField->SetColor(displayColor);
    }
    if (trackedObjectNumberField) {
        trackedObjectNumberField->SetText(QString::number(trackedObjectNumber));
        trackedObjectNumberField->SetColor(displayColor);
    }
    if (trackedObjectImage) {
        trackedObjectImage->SetColor(displayColor);
    }
    if (orbitPathImage) {
        orbitPathImage->SetColor(Color(displayColor).WithAlpha(0.5F));
    }
    if (orbitAnimator) {
        orbitAnimator->SetEnabled(true);
        orbitAnimator->SetFloat("Direction", trackedObjectSpeed);
    }
}

void FollowOrbitDisplay::Update() {
    if (!trackedObjectRoot) {
        return;
    }
    // Upright whatever the orbit's turn.
    if (const Ref<Transform> transform = trackedObjectRoot->GetComponent<Transform>()) {
        transform->SetRotation(Quaternion::Identity());
    } else {
        const Ref<RectTransform> rect = RectTransform::Of(trackedObjectRoot);
        // Cancels the parent's turn: with the parent at 30 this gets -30, which adds up to
        // upright.
        rect->SetLocalEulerAngles(-RectTransform::Of(trackedObjectRoot->Parent())->LocalEulerAngles());
    }
}

} // namespace Vexlin
