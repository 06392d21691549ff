/*
 * Row width changes drive Fit, which reads the row afresh and writes only to the pill, so no width
 * is cached.
 */
#include "cards/items/PillWidthFit.h"

#include <QQuickItem>

namespace Vexlin::DisplayableItems {

bool PillWidthFit::Follow() {
    connect(row->Item(), &QQuickItem::widthChanged, this, &PillWidthFit::Fit);
    return true;
}

void PillWidthFit::Fit() {
    QQuickItem* const fitted = pill->Item();
    const qreal width = row->Item()->width();
    fitted->setImplicitWidth(width);
    fitted->setWidth(width);
}

} // namespace Vexlin::DisplayableItems
