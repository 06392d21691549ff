/*
 * Carries out rotations through Qt's `QQuaternion`, converting on the way in and out. `Angle` and
 * the slerps share two helpers: `Difference` finds the turn between two rotations, and `AngleOf`
 * measures it in degrees. `SlerpUnclamped` scales that turn, and `Slerp` limits `t` before it
 * calls it.
 */
#include "engine/geometry/Quaternion.h"

namespace Vexlin {
namespace {

constexpr float FullTurn = 360;
/// Rounding errors below this are dropped, so that no turn at all does not read as almost a full one.
constexpr float AngleNoise = 1e-4F;

float NormalizeAngle(float degrees) {
    if (std::abs(degrees) < AngleNoise) {
        return 0;
    }
    return degrees < 0 ? degrees + FullTurn : degrees;
}

/// The turn from one rotation to another, the short way round.
QQuaternion Difference(Quaternion from, Quaternion to) {
    const QQuaternion turn = (Quaternion::Inverse(from) * to).ToQt().normalized();
    // A quaternion and its negative are the same rotation; the one whose scalar is at least 0
    // turns by 180 degrees or less.
    return turn.scalar() < 0 ? -turn : turn;
}

float AngleOf(const QQuaternion& turn) {
    return 2 * std::atan2(turn.vector().length(), turn.scalar()) * Maths::RadiansToDegrees;
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    return QQuaternion::fromEulerAngles(angles.ToQt());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    return axis == Vector3::Zero() ? QQuaternion()
                                   : QQuaternion::fromAxisAndAngle(axis.ToQt().normalized(), angle);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    return QQuaternion::fromDirection(forward.ToQt(), up.ToQt());
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    return QQuaternion::rotationTo(from.ToQt(), to.ToQt());
}

Vector3 Quaternion::EulerAngles() const {
    const QVector3D angles = ToQt().toEulerAngles();
    return {NormalizeAngle(angles.x()), NormalizeAngle(angles.y()), NormalizeAngle(angles.z())};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    return AngleOf(Difference(a, b));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return QQuaternion::nlerp(from.ToQt(), to.ToQt(), t);
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Maths::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const QQuaternion turn = Difference(from, to);
    // The turn is relative to `from`, so it is multiplied on the right. With 90 degrees between
    // the two, a `t` of 1.5 turns by 135. Equal rotations leave a zero axis, for which `AngleAxis`
    // gives no turn.
    return from * AngleAxis(AngleOf(turn) * t, turn.vector());
}

} // namespace Vexlin
