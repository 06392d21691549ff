/*
 * Holds the space vector's longer operations. `Normalized` settles what happens to vectors too
 * short to have a direction, and clamping, stepping and projecting rely on it.
 */
#include "engine/geometry/Vector3.h"

namespace Vexlin {
namespace {

// A length in `Normalized`; `Approximately` squares it to compare with a squared distance.
constexpr float NegligibleLength = 1e-5F;

} // namespace

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > NegligibleLength ? *this / length : Zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return QVector3D::crossProduct(a.ToQt(), b.ToQt());
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return Vector3(Vector2::Min(a.XY(), b.XY()), std::min(a.z, b.z));
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return Vector3(Vector2::Max(a.XY(), b.XY()), std::max(a.z, b.z));
}

Vector3 Vector3::Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Maths::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    // (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0).
    return vector.Magnitude() > maxLength ? vector.Normalized() * maxLength : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    // The last step lands on the target exactly and never overshoots: 10 away with steps of 3, the
    // fourth call returns `target`.
    return Distance(current, target) <= maxStep ? target
                                                : current + (target - current).Normalized() * maxStep;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
    for (int index = 0; index < 3; ++index) {
        // `current` is a copy, while `velocity` is updated for the caller, one axis at a time.
        current[index] =
            Maths::SmoothDamp(current[index], target[index], velocity[index], smoothTime, deltaTime);
    }
    return current;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    // The normal may have any length: (1, 2, 3) against (0, 5, 0) gives (1, 0, 3). A zero normal
    // leaves the vector unchanged.
    const Vector3 normal = planeNormal.Normalized();
    return vector - normal * Dot(vector, normal);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Both arguments grow with the vectors' lengths alike, so neither needs normalizing.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Maths::RadiansToDegrees;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // From x to y the cross product points along z, so the angle is 90 about `Forward()` and -90
    // about `Back()`.
    return Angle(from, to) * Maths::Sign(Dot(axis, Cross(from, to)));
}

bool Vector3::Approximately(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < NegligibleLength * NegligibleLength;
}

} // namespace Vexlin
