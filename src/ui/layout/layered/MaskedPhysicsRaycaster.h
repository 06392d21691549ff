#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/space/PhysicsRaycaster.h"

namespace Vexlin {

/// The pointer's way into the 3D content of a layered scene, limited to the screen area of a mask.
class MaskedPhysicsRaycaster : public PhysicsRaycaster {
    Q_OBJECT
    QML_ELEMENT

public:
    bool ActivateTouch() const { return activateTouch; }
    bool Ignore() const { return ignore; }
    void IgnoreMask(bool state) { ignore = state; }
    void SetTouchInteraction(bool state) { activateTouch = state; }

    void Raycast(PointerEventData& event, RaycastResults& results) override;

private:
    /// While touch is on, hands the first finger to the touchable surface it hits, once a frame.
    void FeedTouch();

    /// Hits outside its screen rectangle are dropped.
    AUTHORED_REF(RectTransform, raycaskMask);
    AUTHORED(bool, activateTouch, false);
    AUTHORED(bool, ignore, false);
    std::int64_t fedFrame = -1;
};

} // namespace Vexlin
