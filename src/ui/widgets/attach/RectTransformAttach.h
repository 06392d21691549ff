#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Authored.h"
#include "ui/utility/RectLocation.h"

namespace Vexlin {

/// Places an item at a location of a rectangle, as a tooltip is placed. The rectangles are in the space of
/// the item's parent.
class RectTransformAttach : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using Location = RectLocation::Type;

    void Attach(const Rect& attachTo) const;
    /// Also keeps the item inside `bounds`.
    void Attach(const Rect& attachTo, const Rect& bounds) const;

    Ref<RectTransform> Element() const { return rectTransform; }
    void SetElement(const Ref<RectTransform>& element) { rectTransform = element; }
    Location AttachLocation() const { return attachLocation; }
    Location OffsetLocation() const { return offsetLocation; }
    Vector2 Offset() const { return offset; }
    /// Attaches point `offsetAt` of the item to point `attachAt` of the rectangle, pushed outward by
    /// `outward`.
    void SetPlacement(Location attachAt, Location offsetAt, Vector2 outward) {
        attachLocation = attachAt;
        offsetLocation = offsetAt;
        offset = outward;
    }
    void SetSizeMatching(bool width, bool height) {
        matchWidth = width;
        matchHeight = height;
    }

private:
    AUTHORED_REF(RectTransform, rectTransform);
    /// The location on the rectangle, and the location on the item that is put there.
    AUTHORED(Vexlin::RectLocation::Type, attachLocation);
    AUTHORED(Vexlin::RectLocation::Type, offsetLocation);
    AUTHORED(Vexlin::Vector2, offset);
    AUTHORED(bool, matchWidth, false);
    AUTHORED(bool, matchHeight, false);
};

} // namespace Vexlin
