/*
 * Passes a click of the primary button on as the tapped signal, ignoring other buttons.
 */
#include "cards/views/mesh/FaceTapTarget.h"

#include "engine/input/PointerEventData.h"

namespace Vexlin::Collectibles {

void FaceTapTarget::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Primary) {
        Q_EMIT tapped();
    }
}

} // namespace Vexlin::Collectibles
