/*
 * Copies the implicit size of the measured item to its own item, on each axis that is switched on.
 * Changes of that implicit size or of the switches lead to Fit, as does enabling.
 */
#include "engine/geometry/ContentSizeFitter.h"

#include "engine/geometry/ItemAxes.h"

namespace Vexlin {

ContentSizeFitter::ContentSizeFitter(QObject* parent) : Component(parent) {
    connect(this, &ContentSizeFitter::fitWidthChanged, this, &ContentSizeFitter::Fit);
    connect(this, &ContentSizeFitter::fitHeightChanged, this, &ContentSizeFitter::Fit);
}

void ContentSizeFitter::Awake() {
    // The item to follow is looked up here, so `content` has to be set before this runs.
    connect(Measured(), &QQuickItem::implicitWidthChanged, this, &ContentSizeFitter::Fit);
    connect(Measured(), &QQuickItem::implicitHeightChanged, this, &ContentSizeFitter::Fit);
}

void ContentSizeFitter::OnEnable() {
    Fit();
}

QQuickItem* ContentSizeFitter::Measured() const {
    return content ? content->Item() : Item();
}

void ContentSizeFitter::Fit() {
    for (const Axis axis : BothAxes) {
        if (IsActiveAndEnabled() && (axis == Axis::Horizontal ? FitWidth() : FitHeight())) {
            const qreal size = ItemImplicitSize(Measured(), axis);
            // When the item measures itself, this writes back the value just read, so it signals
            // no change and starts no loop.
            SetItemImplicitSize(Item(), axis, size);
            SetItemSize(Item(), axis, size);
        }
    }
}

} // namespace Vexlin
