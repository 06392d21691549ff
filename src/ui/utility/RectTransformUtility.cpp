/*
 * Remembers a rectangle's size between calls and counts its corners on the screen, from which both
 * visibility tests follow.
 */
#include "ui/utility/RectTransformUtility.h"

#include "engine/geometry/ScreenSpace.h"

namespace Vexlin::RectTransformUtility {

bool HasSizeDeltaChanged(const Ref<RectTransform>& rect) {
    // Kept on the rectangle, so that the memory goes with it.
    static constexpr auto Memory = "lastSizeDelta";
    const QVariant last = rect->property(Memory);
    if (last.isValid() && Vector2::Approximately(last.value<Vector2>(), rect->SizeDelta())) {
        return false;
    }
    // Written only on the first call or after a real difference, so changes too small to notice
    // add up against the old value until they are reported.
    rect->setProperty(Memory, QVariant::fromValue(rect->SizeDelta()));
    return last.isValid();
}

int CountCornersVisibleFrom(const Ref<RectTransform>& rect) {
    const Rect screen({}, ScreenSpace::Size());
    return int(
        std::ranges::count_if(rect->WorldCorners(), [&](Vector2 corner) { return screen.Contains(corner); }));
}

bool IsFullyVisibleFrom(const Ref<RectTransform>& rect) {
    return CountCornersVisibleFrom(rect) == std::ssize(rect->WorldCorners());
}

bool IsVisible(const Ref<RectTransform>& rect) {
    return CountCornersVisibleFrom(rect) > 0;
}

} // namespace Vexlin::RectTransformUtility
