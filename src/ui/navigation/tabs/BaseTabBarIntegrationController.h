#pragma once

#include "ui/navigation/tabs/TabDefinitions.h"

namespace Vexlin {

class TabBarController;

/// A screen of tabs over a view area, built from data: the tabs set on the screen first, then those that its
/// data assets generate. Each tab gets a button on the bar and a view of its own, and choosing a tab shows
/// its view. Screens derive from it to hear of changes and of what their views hand up.
class BaseTabBarIntegrationController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One built tab.
    struct TabContainer {
        Ref<BaseTabItem> TabBarTab;
        ITabViewController* TabTypeController = nullptr;
        Ref<QObject> view;
    };

    Event<> OnSceneFocus;
    Event<> OnTabChange;

    /// -1 between building and the first choice.
    int CurrentIndex() const { return currentIndex; }
    int TabSize() const { return int(tabContainers.size()); }

    virtual void ChangeTab(int index);
    void ChangeToTabOfType(const Ref<TabBaseScriptableObject>& tabType);
    virtual void SetStateOfTab(int index, bool state, std::optional<int> counter = {});
    void SetInteractivityOfTab(int index, bool state);
    void GoToNextInteractableTab();
    void TurnOffTabViews();
    /// The title of the open tab, when the screen set it rather than a data asset.
    QString GetOpenTabName() const;
    virtual void DataTransferCallback(const TabTransferPtr& callBackData) {}

    /// Ends once every tab is built and the first is open.
    Task<> Built() const { return building; }

protected:
    Ref<TabBarController> TabBar() const;
    void Awake() override;
    void OnEnable() override { OnSceneFocus.Raise(); }
    void OnDestroy() override { OnSceneFocus.Clear(); }

private:
    Task<> Build();
    TabCallbacks Callbacks(bool withInteractivity);
    /// The tab's button and the view made from its template; no view, with a warning, when that fails.
    TabContainer MakeView(const ObjectTemplate& view, int index);
    void Listen(const TabContainer& tab);

    AUTHORED_REF(TabBarController, tabBar);
    AUTHORED_REF(SceneObject, tabViewportAttach);
    AUTHORED_LIST(TabDataContainer, requestedTabs);
    AUTHORED_LIST(TabBaseScriptableObject, requestedTabSos);

    QList<TabContainer> tabContainers;
    int currentIndex = 0;
    Task<> building;
};

} // namespace Vexlin
