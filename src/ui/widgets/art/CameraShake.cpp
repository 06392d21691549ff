#include "ui/widgets/art/CameraShake.h"

#include "engine/geometry/Maths.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <QQuickItem>

namespace Vexlin {

namespace {

constexpr float Magnitude = 2.5F;
constexpr float Roughness = 1;
constexpr float FadeInSeconds = 0.1F;
constexpr float FadeOutSeconds = 1;

/// Radians a second for each axis at a roughness of 1. They share no beat, so the path does not repeat.
constexpr Vector2 Frequencies(37, 29);
/// How far a magnitude of 1 moves things.
constexpr float UnitsInSpace = 0.04F;
constexpr float UnitsOnCanvas = 8;

} // namespace

void CameraShake::CallShake() {
    shaking.Stop();
    shaking = Shake().Detach();
}

Routine CameraShake::Shake() {
    for (float time = 0; time < FadeInSeconds + FadeOutSeconds; time += Clock::DeltaTime()) {
        const float strength = std::min(time / FadeInSeconds, 1 - (time - FadeInSeconds) / FadeOutSeconds);
        const Vector2 phase = Frequencies * (Roughness * time);
        Displace(Vector2(std::sin(phase.x), std::sin(phase.y)) * (Magnitude * strength));
        co_await NextFrame();
    }
    Displace({});
}

void CameraShake::Displace(Vector2 offset) {
    const Vector2 step = offset - std::exchange(displacement, offset);
    const Ref<SceneObject> object = target ? target.GetRef() : Object();
    if (const Ref<Transform> transform = object->GetComponent<Transform>()) {
        transform->SetLocalPosition(transform->LocalPosition() + Vector3(step * UnitsInSpace));
    } else {
        object->Item()->setPosition(object->Item()->position() + (step * UnitsOnCanvas).ToPoint());
    }
}

} // namespace Vexlin
