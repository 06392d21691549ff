/*
 * Carries the stored sizes from start to target by the game clock, one step per frame. Sizes must
 * be set before the run, since without them it ends at once. A tap cancels the run, which lands on
 * the target.
 */
#include "ui/sequences/SequenceActionRectSize.h"

#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace Vexlin {

void SequenceActionRectSize::SetSize(float startX, float targetX, float startY, float targetY) {
    SetSizeX(startX, targetX);
    SetSizeY(startY, targetY);
}

Task<bool> SequenceActionRectSize::ExecuteInternal() {
    if (!sizeX && !sizeY) {
        co_return true;
    }
    const double start = Clock::Time();
    const double end = start + time;
    // With a time of 0 the loop never starts, so the division by `time` is not reached.
    while (Clock::Time() < end) {
        Resize(Ease::Get(float((Clock::Time() - start) / time), ease));
        co_await NextFrame();
        if (IsCancelled()) {
            break;
        }
    }
    // The last frame in the loop falls short of the end, so the exact target is set here.
    Resize(1);
    co_return true;
}

bool SequenceActionRectSize::Iterate() {
    if (!IsCancelled()) {
        Cancel();
        return true;
    }
    return SequenceAction::Iterate();
}

void SequenceActionRectSize::Cleanup() {
    // Dropping the sizes makes a later run do nothing until new ones are set.
    sizeX.reset();
    sizeY.reset();
    SequenceAction::Cleanup();
}

void SequenceActionRectSize::Resize(float progress) {
    const Ref<RectTransform> transform = RectTransform::Of(rect);
    if (!transform) {
        return;
    }
    // The back curves would overshoot; a size does not.
    const float clamped = std::clamp(progress, 0.0F, 1.0F);
    if (sizeX) {
        // From 100 to 300, a progress of 0.25 gives 150.
        transform->SetSize(Axis::Horizontal, sizeX->Start + clamped * (sizeX->Target - sizeX->Start));
    }
    if (sizeY) {
        transform->SetSize(Axis::Vertical, sizeY->Start + clamped * (sizeY->Target - sizeY->Start));
    }
}

} // namespace Vexlin
