/*
 * Recomputes the child's insets at the start and on each resize of its object, centring the child
 * within the allowed ratio.
 */
#include "ui/widgets/sizing/AspectRatioClamp.h"

#include "core/logging/VELog.h"

namespace Vexlin {

void AspectRatioClamp::Start() {
    RectTransform::Of(this)->Resized.Add(this, &AspectRatioClamp::Refresh);
    Refresh();
}

void AspectRatioClamp::Refresh() {
    const Ref<RectTransform> own = RectTransform::Of(this);
    if (!targetTransform) {
        return;
    }
    // Insetting the own object would change the very size that the inset is worked out from.
    if (targetTransform == own) {
        VELog::LogWarning("Target transform must be a child!");
        return;
    }
    const Vector2 size = own->Size();
    Vector2 inset;
    // With ratio 2, Max insets a 300 by 100 object by 50 on the left and right, leaving 200 by
    // 100. Min insets a 100 by 100 one by 25 at top and bottom, leaving 100 by 50.
    if (clamp == ClampType::Max && size.x > size.y * ratio) {
        inset.x = (size.x - size.y * ratio) / 2;
    } else if (clamp == ClampType::Min && size.x < size.y * ratio) {
        inset.y = (size.y - size.x / ratio) / 2;
    }
    targetTransform->SetAnchors(Vector2::Zero(), Vector2::One());
    targetTransform->SetPivot(Vector2::One() / 2);
    targetTransform->SetOffsets(inset, -inset);
}

} // namespace Vexlin
