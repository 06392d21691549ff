/*
 * Hit-tests within the component's item and appends the hits after those already in `results`.
 */
#include "engine/input/GraphicRaycaster.h"

#include "engine/input/HitTest.h"

namespace Vexlin {

void GraphicRaycaster::Raycast(const PointerEventData& event, RaycastResults& results) const {
    std::ranges::move(HitTest::Within(Item(), event.position), std::back_inserter(results));
}

} // namespace Vexlin
