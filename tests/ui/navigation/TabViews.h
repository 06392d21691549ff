/*
 * Supplies the tab bar tests with a view that logs the calls it receives and a tab source that
 * makes its tabs a frame late. The name given to the source travels as the tab's data and
 * reappears in the view's log.
 */
#pragma once

#include "engine/tasks/Tasks.h"
#include "ui/navigation/tabs/TabDefinitions.h"

namespace Vexlin::Testing {

/// A tab's view that notes what happens to it.
class NotingTabView : public Component, public ITabViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    void TabSetUp(const Ref<TabBaseScriptableObject>&, int index, TabCallbacks callbacks) override {
        log.append(QString("setup %1").arg(index));
        given = std::move(callbacks);
    }
    void MultiTabSetUp(const Value& dataBlob, int index, const Ref<BaseTabItem>&,
                       TabCallbacks callbacks) override {
        log.append(QString("multi %1 %2").arg(index).arg(dataBlob.ToString()));
        given = std::move(callbacks);
    }
    void HideView() override { log.append("hide"); }
    void ShowView() override { log.append("show " + Object()->Name()); }
    void OnSceneFocus() override { ++focused; }

    // Shared by all the views, so that one list shows the order of calls across tabs; it has to be
    // cleared before a new bar is built.
    static inline QStringList log;
    static inline int focused = 0;
    TabCallbacks given;
};

/// Tabs made at run time, one per name, opening on the given one.
class GeneratedTabs : public TabBaseScriptableObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Task<Data> GetData() override {
        // Makes the data arrive later than the call, so a builder that does not wait would miss
        // these tabs.
        co_await NextFrame();
        Data data{.templates = QList<TabTemplate>(), .selectedIndex = selected};
        for (const QString& name : names) {
            // The tabs share one view template, so the name in dataBlob is what tells them apart,
            // as in "multi 2 C".
            data.templates->append({.buttonText = name, .tabView = view, .dataBlob = name});
        }
        co_return data;
    }

    AUTHORED(QStringList, names);
    AUTHORED(int, selected, 0);
    AUTHORED_TEMPLATE(view);
};

} // namespace Vexlin::Testing
