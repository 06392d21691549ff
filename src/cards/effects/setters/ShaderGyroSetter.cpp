/*
 * Turns the phone's attitude into a vector and writes it under the setter's shader property.
 * Applying writes nothing and just checks that gyro updates are registered. The writing is done by
 * SetterUpdate, which takes either the measured tilt or a swing computed from the clock. Neither
 * source keeps state between calls.
 */
#include "cards/effects/setters/ShaderGyroSetter.h"

#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <cmath>
#include <numbers>

namespace Vexlin::Collectibles {
namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;

// fmod keeps the sign of its input, so a negative remainder is raised by a full turn: -30 gives
// 330, and 370 gives 10.
float Normalized(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

Task<TaskOutcome> ShaderGyroSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr,
                                          CancellationToken) {
    // The first write comes with the first update after the application.
    if (setterData->HasGyroUpdate()) {
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure("Failed to apply gyro: No Gyro Setter Update Type found.");
}

bool ShaderGyroSetter::SetterUpdate(const ShaderSetterData& setterData, const CollectibleVfxDataPtr&) {
    // Even the clock-driven swing waits for a snapshot, because isSupported is read from it.
    if (CheckTargets(setterData, {"", "", ""}) || !setterData.gyroData) {
        return false;
    }
    const GyroscopeData& gyro = *setterData.gyroData;
    const Vector3 offset =
        gyro.isSupported ? GyroOffset(Quaternion::Inverse(gyro.calculatedAttitude)) : FakeGyroOffset();
    const QVector4D vector(offset.x, offset.y, offset.z, 0);
    const QString& id = ShaderGyroProperty.Id();
    WriteTargets(setterData, [&](MaterialPropertyBlock& target) { target.SetVector(id, vector); });
    return true;
}

// Wrapping comes before the sign change on z: at speed 1, an angle of 90 gives about 1.571 on x
// but -1.571 on z.
Vector3 ShaderGyroSetter::GyroOffset(const Quaternion& attitude) const {
    const Vector3 angles = attitude.EulerAngles();
    const float gain = speed * DegreesToRadians;
    return {Normalized(angles.x) * gain, Normalized(angles.y) * gain, -(Normalized(angles.z) * gain)};
}

Vector3 ShaderGyroSetter::FakeGyroOffset() const {
    const float t = static_cast<float>(Clock::Time()) * timeGlobalScale;
    const float x = Lerp(-angleRange.x, angleRange.x, 0.5F + 0.5F * std::sin(t * oscillateSpeed.x));
    const float z = Lerp(-angleRange.y, angleRange.y, 0.5F + 0.5F * std::sin(t * oscillateSpeed.y));
    return {x, 0, z};
}

} // namespace Vexlin::Collectibles
