/*
 * Connects a selection popup's tabs to the item pickers inside them. At set-up a tab first hands
 * its picker to the tab bar, then after a short delay starts it and reports the number picked.
 * Later selection changes update that number through the stored callback. The tab bar keeps the
 * transfers it receives, so that a picker can be looked up by type.
 */
#include "cards/selection/ItemsSelectionTabs.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "ui/widgets/tabs/TabBarController.h"

namespace Vexlin::DisplayableItems {
namespace {

/// The tab is counted once the picker has had its own set-up.
constexpr Seconds SetUpDelay = 0.1s;

} // namespace

// A tab without its picker is reported and stays empty; its transfer carries no picker.
void ItemsSelectionTabControllerBase::Awake() {
    if (!itemsSelectionController) {
        return;
    }
    // The picker stays inactive until ShowView, but is subscribed to now, ahead of its start in
    // SetUp.
    itemsSelectionController.SetActive(false);
    SubscribeToPicker();
}

void ItemsSelectionTabControllerBase::OnDestroy() {
    changeState = {};
}

void ItemsSelectionTabControllerBase::TabSetUp(const Ref<TabBaseScriptableObject>& /*unTypedFilter*/,
                                               int index, TabCallbacks callbacks) {
    SetUp(index, std::move(callbacks));
}

// The callbacks are taken by value so that they outlive the delay.
Task<> ItemsSelectionTabControllerBase::SetUp(int index, TabCallbacks callbacks) {
    tabIndex = index;
    if (callbacks.transferData) {
        callbacks.transferData(
            std::make_shared<ItemsSelectionTabTransferOBJ>(itemsSelectionController.GetRef()));
    }
    // Ends with the tab: a tab closed meanwhile is neither started nor counted.
    co_await Delay(SetUpDelay);
    Init();
    const int selected = PickerSelectedCount();
    // Stored only after Init, so changes raised while the picker starts are not reported one by
    // one; the call below gives the resulting number. Zero is passed as none.
    changeState = callbacks.setState;
    if (changeState) {
        changeState(index, GetStateOfTab(), selected > 0 ? std::optional(selected) : std::nullopt);
    }
}

void ItemsSelectionTabControllerBase::OnSelectionChanged(int distinctItems) {
    if (changeState) {
        changeState(tabIndex, true, distinctItems > 0 ? std::optional(distinctItems) : std::nullopt);
    }
}

// Only logs an error; the callbacks are dropped and no picker is started.
void ItemsSelectionTabControllerBase::MultiTabSetUp(const Value&, int, const Ref<BaseTabItem>&,
                                                    TabCallbacks) {
    EngineLog::Error(QString("Not multitabable!! ") + Name());
}

void ItemsSelectionTabControllerBase::HideView() {
    itemsSelectionController.SetActive(false);
}

void ItemsSelectionTabControllerBase::ShowView() {
    itemsSelectionController.SetActive(true);
}

void ItemsSelectionTabsIntegrationController::DataTransferCallback(const TabTransferPtr& callBackData) {
    // Transfers of other kinds are ignored. The order of arrival matters, as the lookup returns
    // the first picker that matches.
    if (auto transfer = std::dynamic_pointer_cast<ItemsSelectionTabTransferOBJ>(callBackData)) {
        tabTransferOBJList.append(std::move(transfer));
    }
}

void ItemsSelectionTabsIntegrationController::SetTabBarVisible(bool visible) {
    if (const Ref<TabBarController> bar = TabBar()) {
        bar->SetActive(visible);
    }
}

} // namespace Vexlin::DisplayableItems
