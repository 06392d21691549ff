#include "ui/layout/layered/MaskedPhysicsRaycaster.h"

#include "engine/input/PointerEventData.h"

namespace Vexlin {

void MaskedPhysicsRaycaster::Raycast(PointerEventData& event, RaycastResults& results) {
    if (!ignore && raycaskMask && !raycaskMask->ContainsScreenPoint(event.position)) {
        return;
    }
    PhysicsRaycaster::Raycast(event, results);
}

} // namespace Vexlin
