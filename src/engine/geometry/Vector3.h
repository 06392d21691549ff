#pragma once

#include "engine/geometry/Vector2.h"

#include <QVector3D>

namespace Vexlin {

/// A point, a scale or a direction in space: x right, y up, z away from the viewer. QML writes one as
/// `Qt.vector3d(x, y, z)`. Conversions to and from Qt's type copy the numbers and do not change handedness.
struct Vector3 {
    Q_GADGET
    Q_PROPERTY(float x MEMBER x)
    Q_PROPERTY(float y MEMBER y)
    Q_PROPERTY(float z MEMBER z)

public:
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(Arithmetic auto x, Arithmetic auto y, Arithmetic auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    constexpr Vector3(QVector3D vector) : Vector3(vector.x(), vector.y(), vector.z()) {}
    constexpr explicit Vector3(Vector2 xy, float z = 0) : Vector3(xy.x, xy.y, z) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr QVector3D ToQt() const { return {x, y, z}; }
    constexpr Vector2 XY() const { return {x, y}; }

    /// 0 is x, 1 is y and 2 is z.
    constexpr float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    constexpr float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The direction at length 1; zero for a vector no longer than 1e-5.
    Vector3 Normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 from, Vector3 to, float t);
    static Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    /// The angle between two directions, in degrees from 0 to 180.
    static float Angle(Vector3 from, Vector3 to);
    /// The same angle, negative when the turn goes against `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// Whether the squared distance is below 1e-10. `==` is exact.
    static bool Approximately(Vector3 a, Vector3 b);

    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float by) { return {a.x * by, a.y * by, a.z * by}; }
    friend constexpr Vector3 operator*(float by, Vector3 a) { return a * by; }
    friend constexpr Vector3 operator/(Vector3 a, float by) { return {a.x / by, a.y / by, a.z / by}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
};

} // namespace Vexlin
