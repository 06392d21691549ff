/*
 * Sets the linear layout to run horizontally, with children starting left and vertically centred.
 */
#include "engine/geometry/HorizontalLayoutGroup.h"

namespace Vexlin {

HorizontalLayoutGroup::HorizontalLayoutGroup(QQuickItem* parent)
    : LinearLayoutGroup(Axis::Horizontal, parent) {
    SetChildAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace Vexlin
