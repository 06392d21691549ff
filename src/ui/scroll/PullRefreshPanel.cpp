#include "ui/scroll/PullRefreshPanel.h"

#include "engine/controls/ScrollRect.h"
#include "engine/geometry/RectTransform.h"

namespace Vexlin {

void PullRefreshPanel::LateUpdate() {
    const Ref<RectTransform> content = scrollRect->Content();
    if (!content) {
        return;
    }
    // The content's top sits at the viewport's top at rest; pulling moves it down, which is negative.
    const float pulled = std::max(0.0F, -content->AnchoredPosition().y);
    const float amount = std::min(1.0F, pulled / threshold);
    if (amount != Pull()) {
        SetPull(amount);
    }
    if (scrollRect->IsDragging()) {
        armed = amount >= 1;
        return;
    }
    if (std::exchange(armed, false)) {
        OnRefresh.Raise();
    }
}

} // namespace Vexlin
