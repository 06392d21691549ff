/*
 * Defines the two-dimensional float vector and the axis that picks one of its coordinates.
 * Conversions from Qt's types come in through the constructors and go out through `ToQt` and
 * `ToPoint`. Arithmetic works coordinate by coordinate and returns new values, and the compound
 * assignments are built on it.
 */
#pragma once

#include "engine/geometry/Maths.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVector2D>

namespace Vexlin {

/// One of the two directions of the screen. It indexes a `Vector2`.
enum class Axis { Horizontal = 0, Vertical = 1 };

// Horizontal comes first, so a loop over this handles x before y.
inline constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr Axis OtherAxis(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// A point, a size or a direction in the plane. QML writes one as `Qt.vector2d(x, y)`.
struct Vector2 {
    // The macro ends in a private section, so the `public:` below is needed even in a struct.
    Q_GADGET
    Q_PROPERTY(float x MEMBER x)
    Q_PROPERTY(float y MEMBER y)

public:
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    // Each coordinate may have its own number type. The casts let doubles and integers in without
    // a narrowing error, at float precision.
    constexpr Vector2(Arithmetic auto x, Arithmetic auto y)
        : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
    constexpr Vector2(QVector2D vector) : Vector2(vector.x(), vector.y()) {}
    // Qt's points and sizes usually hold doubles, so these two conversions can lose precision and
    // must be written out; the one from `QVector2D` is implicit.
    constexpr explicit Vector2(QPointF point) : Vector2(point.x(), point.y()) {}
    constexpr explicit Vector2(QSizeF size) : Vector2(size.width(), size.height()) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    constexpr QVector2D ToQt() const { return {x, y}; }
    constexpr QPointF ToPoint() const { return {x, y}; }

    // Returns a reference, so `v[Axis::Vertical] = 3` sets y.
    constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
    constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }

    // Spares the square root where lengths are only compared: (3, 4) gives 25, and its `Magnitude`
    // is 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The direction at length 1; zero for a vector too short to have one.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Taken per coordinate, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    static Vector2 Lerp(Vector2 from, Vector2 to, float t);
    static Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime);
    /// The turn from one direction to another in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Lies from 0 to 180, since the signed angle stays within 180 either way.
    static float Angle(Vector2 from, Vector2 to) { return std::abs(SignedAngle(from, to)); }
    /// Whether the squared distance is below 1e-10. `==` is exact.
    static bool Approximately(Vector2 a, Vector2 b);

    // A vector that holds NaN is unequal even to itself.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Scales each coordinate by its counterpart and is not `Dot`: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // A zero in the divisor is not caught: (1, 0) / (0, 0) gives infinity and NaN.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 a) { return a * factor; }
    friend constexpr Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    // The compound forms reuse the binary operators, so a change to those reaches these too.
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

} // namespace Vexlin
