/*
 * Translates the anchors between an item and its parent into shares of the parent's size, with y
 * up, and clears them one axis at a time. `Read` leaves the anchors as they are and `Release`
 * drops them, so a caller that wants the shares has to read them first. Both work on the item's
 * private anchors object, which may be null.
 */
#include "engine/geometry/QtAnchors.h"

#include <QQmlProperty>
#include <private/qqmlproperty_p.h>
#include <private/qquickanchors_p_p.h>
#include <private/qquickitem_p.h>

namespace Vexlin::QtAnchors {
namespace {

constexpr float Middle = 0.5F;

QQuickAnchors* AnchorsOf(QQuickItem* item) {
    return QQuickItemPrivate::get(item)->_anchors;
}

std::optional<float> ShareOf(const QQuickAnchorLine& line, const QQuickItem* parent) {
    if (!parent || line.item != parent) {
        return std::nullopt;
    }
    switch (line.anchorLine) {
    case QQuickAnchors::LeftAnchor:
    case QQuickAnchors::BottomAnchor:
        return 0;
    case QQuickAnchors::RightAnchor:
    case QQuickAnchors::TopAnchor:
        return 1;
    default:
        return Middle;
    }
}

} // namespace

std::optional<Shares> Read(QQuickItem* item, Axis axis) {
    const QQuickAnchors* anchors = AnchorsOf(item);
    const QQuickItem* parent = item->parentItem();
    if (!anchors || !parent) {
        return std::nullopt;
    }
    if (anchors->fill() == parent) {
        return Shares{0, 1};
    }
    const bool horizontal = axis == Axis::Horizontal;
    const auto low = ShareOf(horizontal ? anchors->left() : anchors->bottom(), parent);
    const auto high = ShareOf(horizontal ? anchors->right() : anchors->top(), parent);
    const auto centre = ShareOf(horizontal ? anchors->horizontalCenter() : anchors->verticalCenter(), parent);
    if (low && high) {
        return Shares{*low, *high};
    }
    // A single edge ties both ends to one point: a left anchor alone gives {0, 0}. An edge wins
    // over a centre line.
    const auto only = low ? low : (high ? high : centre);
    return only ? std::optional(Shares{*only, *only}) : std::nullopt;
}

bool HoldsBothAxes(QQuickItem* item) {
    const QQuickAnchors* anchors = AnchorsOf(item);
    return anchors && (anchors->fill() || anchors->centerIn());
}

void Release(QQuickItem* item, Axis axis) {
    QQuickAnchors* anchors = AnchorsOf(item);
    if (!anchors) {
        return;
    }
    constexpr std::array horizontalNames{"fill", "centerIn", "left", "right", "horizontalCenter"};
    constexpr std::array verticalNames{"fill", "centerIn", "top", "bottom", "verticalCenter"};
    for (const char* name : axis == Axis::Horizontal ? horizontalNames : verticalNames) {
        const QQmlProperty property(anchors, QString::fromLatin1(name));
        // The binding goes first, as one left in place could set the anchor again after the reset.
        QQmlPropertyPrivate::removeBinding(property);
        property.reset();
    }
}

} // namespace Vexlin::QtAnchors
