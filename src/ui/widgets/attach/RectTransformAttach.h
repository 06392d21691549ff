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
    void Attach(const Rect& attachTo) const;
    /// Also keeps the item inside `bounds`.
    void Attach(const Rect& attachTo, const Rect& bounds) const;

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
