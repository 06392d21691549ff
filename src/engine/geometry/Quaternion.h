#pragma once

#include "engine/geometry/Vector3.h"

#include <QQuaternion>

namespace Vexlin {

/// A rotation in space. Angles are in degrees; Euler angles turn about z, then x, then y.
struct Quaternion {
    Q_GADGET

public:
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    Quaternion(const QQuaternion& q) : Quaternion(q.x(), q.y(), q.z(), q.scalar()) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The rotation that turns the forward axis to `forward`, keeping its top towards `up`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    QQuaternion ToQt() const { return {w, x, y, z}; }
    /// Each angle is at least 0 and below 360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const { return ToQt().normalized(); }

    static Quaternion Inverse(Quaternion q) { return q.ToQt().inverted(); }
    static float Dot(Quaternion a, Quaternion b) { return QQuaternion::dotProduct(a.ToQt(), b.ToQt()); }
    /// The smallest turn that leads from one rotation to the other.
    static float Angle(Quaternion a, Quaternion b);
    /// Along the shorter arc, with `t` limited to 0..1.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    /// Beyond 0..1 it keeps turning the same way, which lets an ease overshoot.
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
    /// `b` is applied first.
    friend Quaternion operator*(Quaternion a, Quaternion b) { return a.ToQt() * b.ToQt(); }
    friend Vector3 operator*(Quaternion q, Vector3 vector) { return q.ToQt().rotatedVector(vector.ToQt()); }
};

} // namespace Vexlin
