#pragma once

#include "engine/geometry/Vector2.h"

#include <QRectF>

namespace Vexlin {

/// An upright rectangle, given by its minimum corner (bottom left, as y is up) and its size. QML writes one
/// as `Qt.rect(x, y, width, height)`.
struct Rect {
    Q_GADGET
    Q_PROPERTY(float x MEMBER x)
    Q_PROPERTY(float y MEMBER y)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)

public:
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vector2 min, Vector2 size) : x(min.x), y(min.y), width(size.x), height(size.y) {}
    constexpr Rect(Arithmetic auto x, Arithmetic auto y, Arithmetic auto width, Arithmetic auto height)
        : Rect(Vector2(x, y), Vector2(width, height)) {}
    constexpr explicit Rect(const QRectF& rect) : Rect(rect.x(), rect.y(), rect.width(), rect.height()) {}

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    /// The smallest rectangle that holds all of the points, of which there must be at least one.
    template <typename Points>
    static constexpr Rect Enclosing(const Points& points) {
        Vector2 min = *points.begin();
        Vector2 max = min;
        for (const Vector2 point : points) {
            min = Vector2::Min(min, point);
            max = Vector2::Max(max, point);
        }
        return FromMinMax(min, max);
    }

    constexpr QRectF ToQt() const { return {x, y, width, height}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The point at a share of the size: (0, 0) is the minimum corner and (1, 1) the maximum.
    constexpr Vector2 PointAt(Vector2 normalized) const { return Min() + Size() * normalized; }

    /// The same area with a size that is not negative.
    constexpr Rect Normalized() const {
        return FromMinMax(Vector2::Min(Min(), Max()), Vector2::Max(Min(), Max()));
    }

    /// The minimum edges count as inside, the maximum edges do not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        const Rect a = Normalized();
        const Rect b = other.Normalized();
        return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Vexlin
