/*
 * Stores the reserved width and signals only real changes.
 */
#include "ui/layout/container/TopRowOverlay.h"

namespace Vexlin {

void TopRowOverlay::SetReservedWidth(qreal width) {
    // qFuzzyCompare is relative, so adding 1 keeps widths of 0 comparable.
    if (qFuzzyCompare(width + 1, reservedWidth + 1)) {
        return;
    }
    reservedWidth = width;
    emit reservedWidthChanged();
}

} // namespace Vexlin
