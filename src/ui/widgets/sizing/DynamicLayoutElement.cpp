/*
 * On each update, finds the largest width and height among the watched rectangles and writes the
 * one that the chosen property needs, plus padding, into the layout element.
 */
#include "ui/widgets/sizing/DynamicLayoutElement.h"

namespace Vexlin {

void DynamicLayoutElement::Update() {
    // With nothing to watch, the value set earlier stays as it is.
    if (watched.isEmpty()) {
        return;
    }
    Vector2 largest;
    for (const Ref<RectTransform>& rect : watched) {
        largest = Vector2::Max(largest, rect ? rect->Size() : Vector2());
    }
    switch (property) {
    case LayoutProperty::MinWidth:
        return SetMinWidth(largest.x + padding);
    case LayoutProperty::MinHeight:
        return SetMinHeight(largest.y + padding);
    case LayoutProperty::PreferredWidth:
        return SetPreferredWidth(largest.x + padding);
    case LayoutProperty::PreferredHeight:
        return SetPreferredHeight(largest.y + padding);
    }
}

} // namespace Vexlin
