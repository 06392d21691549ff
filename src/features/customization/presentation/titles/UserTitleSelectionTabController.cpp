/*
 * Connects the title picker to the tray's tabs, looking the picker up anew on each call and doing
 * nothing if it is missing. The tab's state follows whether the picker has titles to offer, and
 * changes in the picker are passed to the base.
 */
#include "features/customization/presentation/titles/UserTitleSelectionTabController.h"

#include "core/analytics/AnalyticsManager.h"

namespace Vexlin::Customization {

void UserTitleSelectionTabController::Init() {
    if (const Ref<UserTitlesSelectionList> list = List()) {
        list->Init();
    }
}

// A missing picker counts as unavailable.
bool UserTitleSelectionTabController::GetStateOfTab() const {
    const Ref<UserTitlesSelectionList> list = List();
    return list && list->UserTitleSelectionAvailable();
}

void UserTitleSelectionTabController::SubscribeToPicker() {
    if (const Ref<UserTitlesSelectionList> list = List()) {
        // A change marks the tab without a count: titles are chosen, not collected.
        list->OnSelectionChanged.Add(
            this, [this](const UserTitlesSelectionList::Selection&) { OnSelectionChanged(0); });
    }
}

void UserTitleSelectionTabController::ShowView() {
    ItemsSelectionTabControllerBase::ShowView();
    AnalyticsManager::TrackEvent("profile.user_title_tab.select");
}

} // namespace Vexlin::Customization
