/*
 * Hands icons and badge types on to the parts that show them, and passes over a missing slot or
 * badge.
 */
#include "ui/design/components/ButtonComponentView.h"

#include "ui/widgets/badges/ActivityPip.h"

namespace Vexlin {

void ButtonComponentView::SetIcon(int index, const std::optional<IconTokenData>& icon) {
    if (const Ref<IconTokenController> slot = icons[index]) {
        slot->SetData(icon);
    }
}

void ButtonComponentView::SetIcons(const QList<IconTokenData>& list) {
    // Runs over the slots, not the list: with three slots and one icon, slots 1 and 2 get nullopt,
    // and icons beyond the last slot are dropped.
    for (int index = 0; index < icons.size(); ++index) {
        SetIcon(index, index < list.size() ? std::optional(list[index]) : std::nullopt);
    }
}

void ButtonComponentView::UpdatePip() {
    if (activityPip) {
        activityPip->Refresh();
    }
}

void ButtonComponentView::SetRoosterTypes(const QList<ActivityType>& types) {
    if (activityPip) {
        activityPip->SetPipTypes(types, false);
    }
}

} // namespace Vexlin
