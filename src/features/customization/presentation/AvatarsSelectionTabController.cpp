/*
 * Hands the authored list number to the avatar picker as an AvatarListType; without a picker
 * nothing starts and the tab is not offered.
 */
#include "features/customization/presentation/AvatarsSelectionTabController.h"

namespace Vexlin::Customization {

void AvatarsSelectionTabController::Init() {
    const Ref<AvatarsSelectionController> picker = Picker();
    if (!picker) {
        return;
    }
    auto data = std::make_shared<AvatarsSelectionData>();
    // Clamped to the enum's range: 7 becomes All, -1 becomes Assigning.
    data->ListType =
        static_cast<AvatarListType>(std::clamp(listType, 0, static_cast<int>(AvatarListType::All)));
    picker->Init(data);
}

bool AvatarsSelectionTabController::GetStateOfTab() const {
    return Picker() && AvatarsSelectionController::SelectionAvailable();
}

} // namespace Vexlin::Customization
