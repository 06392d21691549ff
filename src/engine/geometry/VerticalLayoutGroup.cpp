/*
 * Sets up a linear layout along the vertical axis with width expansion on.
 */
#include "engine/geometry/VerticalLayoutGroup.h"

namespace Vexlin {

VerticalLayoutGroup::VerticalLayoutGroup(QQuickItem* parent) : LinearLayoutGroup(Axis::Vertical, parent) {
    SetExpandWidth(true);
}

} // namespace Vexlin
