/*
 * Holds the plane vector's longer operations. Those that depend on a length go through `Vector3`
 * with z at 0 and drop z again, so both types share one threshold.
 */
#include "engine/geometry/Vector2.h"

#include "engine/geometry/Vector3.h"

namespace Vexlin {

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}

Vector2 Vector2::Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Maths::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector3::ClampMagnitude(Vector3(vector), maxLength).XY();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxStep).XY();
}

// `velocity` carries the motion from one call to the next, so the caller must keep it between
// calls.
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime) {
    return {Maths::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Maths::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

// The cross product gives the sign: (1, 0) to (0, 1) is 90, the reverse -90. Neither vector needs
// length 1.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * Maths::RadiansToDegrees;
}

bool Vector2::Approximately(Vector2 a, Vector2 b) {
    return Vector3::Approximately(Vector3(a), Vector3(b));
}

} // namespace Vexlin
