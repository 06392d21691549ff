/*
 * Shows the badge when a count is given, even 0, and hides it when none is.
 */
#include "features/progression/presentation/tabs/ProgressionTabItem.h"

#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin::Progression {

void ProgressionTabItem::SetCounter(std::optional<int> counter) {
    rooster->ObjectToHide()->SetActive(counter.has_value());
    if (counter) {
        rooster->SetRoosterCount(*counter);
    }
}

} // namespace Vexlin::Progression
