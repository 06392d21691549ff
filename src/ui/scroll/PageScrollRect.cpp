/*
 * Turns a drag into a whole page to settle on. The end of a drag sets a target, LateUpdate closes
 * in on it, and arrival clears the target and raises PageSelected.
 */
#include "ui/scroll/PageScrollRect.h"

#include "engine/time/Clock.h"

namespace Vexlin {
namespace {

/// How fast the list closes in on its page, as a share of the gap per sixtieth of a second.
constexpr float Settling = 0.25F;
constexpr float Arrived = 0.002F;

} // namespace

float PageScrollRect::PagePosition() const {
    return HorizontalNormalizedPosition() * static_cast<float>(std::max(1, PageCount() - 1));
}

void PageScrollRect::JumpToPage(int index) {
    target = std::clamp(index, 0, std::max(0, PageCount() - 1));
    StopMovement();
}

void PageScrollRect::OnEndDrag(PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    const float moved = PagePosition() - static_cast<float>(currentPage);
    int page = static_cast<int>(std::lround(PagePosition()));
    // Let go at 2.2 from page 2, the position rounds back to 2, but 0.2 exceeds a distance of 0.15
    // and turns to page 3.
    if (page == currentPage && std::abs(moved) > flickDistance) {
        page += moved > 0 ? 1 : -1;
    }
    JumpToPage(page);
}

void PageScrollRect::LateUpdate() {
    ScrollRect::LateUpdate();
    const float position = PagePosition();
    if (target && !IsDragging()) {
        const float gap = static_cast<float>(*target) - position;
        // The power makes the pace independent of the frame rate: a sixtieth of a second closes
        // 0.25 of the gap, a thirtieth 1 - 0.75 * 0.75, or 0.4375.
        const float step = 1 - std::pow(1 - Settling, Clock::UnscaledDeltaTime() * 60);
        const float next = std::abs(gap) < Arrived ? static_cast<float>(*target) : position + gap * step;
        SetHorizontalNormalizedPosition(next / static_cast<float>(std::max(1, PageCount() - 1)));
        if (next == static_cast<float>(*target)) {
            Select(*std::exchange(target, std::nullopt));
        }
    }
    if (PagePosition() != lastPosition) {
        lastPosition = PagePosition();
        Scrolled.Raise(lastPosition - static_cast<float>(currentPage), currentPage);
    }
}

void PageScrollRect::Select(int index) {
    // Page 0 is current from the start, so the flag lets its first arrival be raised.
    if (index == currentPage && announced) {
        return;
    }
    currentPage = index;
    announced = true;
    PageSelected.Raise(index);
}

} // namespace Vexlin
