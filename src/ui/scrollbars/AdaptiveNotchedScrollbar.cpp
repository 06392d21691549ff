/*
 * Presents a list either as one pip per item or as a handle on a track, decided by the item count
 * on each Init. Taps on pips and releases of the handle both end in the base's SelectIndexOf,
 * while ShareOf maps an index to the handle's 0 to 1 position.
 */
#include "ui/scrollbars/AdaptiveNotchedScrollbar.h"

#include "engine/geometry/Maths.h"
#include "ui/scrollbars/ReleaseScrollbar.h"

namespace Vexlin {

void AdaptiveNotchedScrollbar::Awake() {
    NotchedScrollbar::Awake();
    if (scrollbar) {
        scrollbar->OnValueChanged.Add(this, &AdaptiveNotchedScrollbar::OnReleased);
    }
    scrollbar.SetActive(false);
}

void AdaptiveNotchedScrollbar::Init(int total, int startIndex, SelectIndex select) {
    // Set before the base Init, which calls the overridden SetIndex and so already reads both
    // fields.
    totalCount = total;
    pipMode = total <= maxPipCount || !scrollbar;
    NotchedScrollbar::Init(pipMode ? total : 0, startIndex, std::move(select));
    currentIndex = startIndex;
    if (scrollbar) {
        scrollbar->SetActive(!pipMode);
        scrollbar->SetDragHandleSize(total < 1 ? 1 : 1.0F / float(total));
        scrollbar->SetNormalizedPosition(ShareOf(startIndex));
    }
}

void AdaptiveNotchedScrollbar::SetIndex(int index) {
    currentIndex = index;
    if (pipMode) {
        NotchedScrollbar::SetIndex(index);
    }
    if (scrollbar) {
        scrollbar->SetNormalizedPosition(ShareOf(index));
    }
}

float AdaptiveNotchedScrollbar::ShareOf(int index) const {
    return totalCount < 2 ? 0 : Maths::Clamp01(float(index) / float(totalCount - 1));
}

void AdaptiveNotchedScrollbar::OnReleased(float value) {
    const int index = Maths::RoundToInt(float(totalCount - 1) * value);
    // Snaps to the nearest item: with 30 items, 0.52 gives index 15 and the handle settles at
    // 15/29.
    scrollbar->SetNormalizedPosition(ShareOf(index));
    if (index != currentIndex) {
        SelectIndexOf(index);
    }
}

} // namespace Vexlin
