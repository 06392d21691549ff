#include "ui/design/components/ButtonComponentView.h"

namespace Vexlin {

void ButtonComponentView::SetIcon(int index, const std::optional<IconTokenData>& icon) {
    if (const Ref<IconTokenController> slot = icons[index]) {
        slot->SetData(icon);
    }
}

void ButtonComponentView::SetIcons(const QList<IconTokenData>& list) {
    for (int index = 0; index < icons.size(); ++index) {
        SetIcon(index, index < list.size() ? std::optional(list[index]) : std::nullopt);
    }
}

} // namespace Vexlin
