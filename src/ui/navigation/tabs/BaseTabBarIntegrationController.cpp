/*
 * Builds a bar of tabs with their views and keeps exactly one tab current. Awake starts Build,
 * which adds a button and a view for each usable entry, waits for the data assets to generate
 * theirs, and then opens the selected tab through ChangeTab. The views reach back through the
 * callbacks they are given at set-up, which lead to the same methods that the bar and the screen
 * use. A tab's position in tabContainers is also its index on the bar, and the methods rely on
 * that.
 */
#include "ui/navigation/tabs/BaseTabBarIntegrationController.h"

#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "ui/widgets/tabs/BaseTabItem.h"
#include "ui/widgets/tabs/TabBarController.h"

namespace Vexlin {

Ref<TabBarController> BaseTabBarIntegrationController::TabBar() const {
    return tabBar.GetRef();
}

void BaseTabBarIntegrationController::Awake() {
    building = Build();
}

TabCallbacks BaseTabBarIntegrationController::Callbacks(bool withInteractivity) {
    TabCallbacks callbacks{
        .setState = {this, &BaseTabBarIntegrationController::SetStateOfTab},
        .changeToTab = {this, &BaseTabBarIntegrationController::ChangeToTabOfType},
        .transferData = {this, &BaseTabBarIntegrationController::DataTransferCallback},
    };
    // Requested tabs get this callback and generated ones do not, so a view set up through
    // MultiTabSetUp finds setInteractivity unset.
    if (withInteractivity) {
        callbacks.setInteractivity = {this, &BaseTabBarIntegrationController::SetInteractivityOfTab};
    }
    return callbacks;
}

BaseTabBarIntegrationController::TabContainer
BaseTabBarIntegrationController::MakeView(const ObjectTemplate& view, int index) {
    const Ref<QObject> made = view ? view.Instantiate<QObject>(tabViewportAttach) : nullptr;
    const Ref<SceneObject> object = made ? SceneObject::Of(made) : nullptr;
    ITabViewController* const controller =
        object ? object->GetComponent<ITabViewController>().Get() : nullptr;
    if (!controller) {
        // The button stays, so that the indices of the bar and of the views agree.
        EngineLog::Warning(Format("The view of tab {0} of {1} has no tab view controller", index, Name()));
        return TabContainer{tabBar->GetTabItem(index), nullptr, nullptr};
    }
    // The controller and the view are set together or not at all. That is why the other methods
    // test only the view before they call the controller.
    return TabContainer{tabBar->GetTabItem(index), controller, made};
}

void BaseTabBarIntegrationController::Listen(const TabContainer& tab) {
    // The lambda holds a bare controller pointer, so the subscription belongs to the view object
    // that carries the controller and not to this screen.
    OnSceneFocus.Add(tab.view.Get(), [controller = tab.TabTypeController] { controller->OnSceneFocus(); });
}

Task<> BaseTabBarIntegrationController::Build() {
    const OwnedCallback<int> changeTab(this, &BaseTabBarIntegrationController::ChangeTab);
    int index = 0;
    for (const Ref<TabDataContainer>& requested : requestedTabs) {
        if (!requested || !requested->tabSO) {
            continue;
        }
        const TabBaseDataObject* details = requested->tabSO->GetDetails();
        tabBar->AddButton(details ? details->GetTitle() : QString(), changeTab, requested->buttonPrefab,
                          requested->hideIfEmpty);
        const TabContainer tab = MakeView(requested->tabViewController, index++);
        if (tab.view) {
            // The tab is appended only after its set-up, so the size is the index that it is about
            // to get. After two requested tabs, the first generated one is told 2.
            tab.TabTypeController->TabSetUp(requested->tabSO, tabContainers.size(), Callbacks(true));
            Listen(tab);
        }
        tabContainers.append(tab);
    }

    int selected = 0;
    for (const Ref<TabBaseScriptableObject>& asset : requestedTabSos) {
        if (!asset) {
            continue;
        }
        const TabBaseScriptableObject::Data data = co_await asset->GetData();
        selected = data.selectedIndex;
        // An asset without templates, such as a plain one, adds no tabs here.
        for (const TabTemplate& generated : data.templates.value_or(QList<TabTemplate>())) {
            tabBar->AddButton(generated.buttonText, changeTab, generated.tabButton, generated.hideIfEmpty);
            const TabContainer tab = MakeView(generated.tabView, index++);
            if (tab.view) {
                tab.TabTypeController->MultiTabSetUp(generated.dataBlob, tabContainers.size(), tab.TabBarTab,
                                                     Callbacks(false));
                Listen(tab);
            }
            tabContainers.append(tab);
        }
    }
    // The field starts at 0, and ChangeTab ignores the index that is already current. Without -1
    // here, opening tab 0 would do nothing and its view would never be shown.
    currentIndex = -1;
    ChangeTab(selected);
}

void BaseTabBarIntegrationController::ChangeTab(int index) {
    if (index < 0 || index == currentIndex || index >= TabSize()) {
        return;
    }
    if (currentIndex >= 0 && tabContainers[currentIndex].view) {
        tabContainers[currentIndex].TabTypeController->HideView();
    }
    if (tabContainers[index].view) {
        tabContainers[index].TabTypeController->ShowView();
    }
    tabBar->HighlightTab(index);
    // Set before the event is raised, so a listener that reads CurrentIndex gets the new tab.
    // During HideView and ShowView it is still the old one.
    currentIndex = index;
    OnTabChange.Raise();
}

void BaseTabBarIntegrationController::ChangeToTabOfType(const Ref<TabBaseScriptableObject>& tabType) {
    // Only the requested tabs are searched, so a generated tab cannot be reached by its asset. If
    // two entries share an asset, the first is opened.
    const QList<Ref<TabDataContainer>> requested = requestedTabs.Items();
    for (int index = 0; index < requested.size(); ++index) {
        if (requested[index] && requested[index]->tabSO == tabType) {
            ChangeTab(index);
            return;
        }
    }
    EngineLog::Warning("TabType : " + (tabType ? tabType->objectName() : QString()) + " not found! ");
}

void BaseTabBarIntegrationController::SetStateOfTab(int index, bool state, std::optional<int> counter) {
    if (index < 0 || index >= TabSize()) {
        EngineLog::Error(Format("Index out of range!! {0} TabBar index : {1}", Name(), index));
        return;
    }
    tabBar->SetInteractivityOfTab(index, state);
    tabBar->SetCounterOfTab(index, counter);
    // A tab in the background has its view hidden whether it is switched on or off. Only switching
    // off the current tab moves the user elsewhere.
    if (index != currentIndex) {
        if (tabContainers[index].view) {
            tabContainers[index].TabTypeController->HideView();
        }
    } else if (!state) {
        GoToNextInteractableTab();
    }
}

void BaseTabBarIntegrationController::SetInteractivityOfTab(int index, bool state) {
    // The bar's disable step follows, so the button stays shown but inert whatever the state.
    tabBar->SetInteractivityOfTab(index, state);
    tabBar->DisableTab(index);
}

void BaseTabBarIntegrationController::GoToNextInteractableTab() {
    const int count = TabSize();
    // Goes round the bar once from the current tab and leaves that one out: with four tabs and tab
    // 2 open, it tries 3, 0 and 1. If none can be used, the current tab stays open.
    for (int step = 1; step < count; ++step) {
        const int candidate = (currentIndex + step) % count;
        const Ref<BaseTabItem> button = tabContainers[candidate].TabBarTab;
        if (button && button->IsInteractable() && button->Object()->IsActive()) {
            ChangeTab(candidate);
            return;
        }
    }
}

void BaseTabBarIntegrationController::TurnOffTabViews() {
    // The current index is left alone, so ChangeTab with that same index will not bring the view
    // back, while another index shows its own view as usual.
    for (const TabContainer& tab : tabContainers) {
        if (tab.view) {
            tab.TabTypeController->HideView();
        }
    }
}

QString BaseTabBarIntegrationController::GetOpenTabName() const {
    // An index outside the list gives null and so an empty title. That covers -1 and a generated
    // tab: with two requested tabs and tab 3 open, there is no entry to read.
    const Ref<TabDataContainer> open = requestedTabs.Items().value(currentIndex);
    const TabBaseDataObject* details = open && open->tabSO ? open->tabSO->GetDetails() : nullptr;
    return details ? details->GetTitle() : QString();
}

} // namespace Vexlin
