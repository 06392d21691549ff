/*
 * Rescales the target at the start and whenever the own object's size or the reference size
 * changes.
 */
#include "ui/widgets/sizing/AspectRatioScaler.h"

namespace Vexlin {

void AspectRatioScaler::Start() {
    RectTransform::Of(this)->Resized.Add(this, &AspectRatioScaler::Refresh);
    Connect(this, &AspectRatioScaler::referenceSizeChanged, this, &AspectRatioScaler::Refresh);
    Refresh();
}

void AspectRatioScaler::Refresh() {
    if (targetTransform) {
        // Horizontal and Vertical use one axis's scale for both x and y, which keeps the target's
        // proportions; Both scales the axes apart.
        targetTransform->SetLocalScale(
            {ScaleAlong(direction == Direction::Vertical ? Axis::Vertical : Axis::Horizontal),
             ScaleAlong(direction == Direction::Horizontal ? Axis::Horizontal : Axis::Vertical)});
    }
}

float AspectRatioScaler::ScaleAlong(Axis axis) const {
    const float reference = ReferenceSize()[axis];
    // A width of 300 against a reference of 200 gives 1.5. A reference of 0 or less gives 1, which
    // the clamps below can still change; the maximum comes last and wins over a larger minimum.
    float scale = reference > 0 ? RectTransform::Of(Object())->Size()[axis] / reference : 1;
    if (useMinScaleClamp) {
        scale = std::max(scale, minScaleClamp);
    }
    return useMaxScaleClamp ? std::min(scale, maxScaleClamp) : scale;
}

} // namespace Vexlin
