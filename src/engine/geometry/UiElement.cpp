/*
 * Reports an item's changes of size, not of position, to `OnDimensionsChange` once it is complete.
 */
#include "engine/geometry/UiElement.h"

namespace Vexlin {

void UiElement::geometryChange(const QRectF& now, const QRectF& before) {
    SceneItem::geometryChange(now, before);
    if (now.size() != before.size() && isComponentComplete()) {
        Guarded([this] { OnDimensionsChange(); });
    }
}

} // namespace Vexlin
