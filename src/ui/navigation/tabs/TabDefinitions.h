#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/records/Value.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin {

class BaseTabItem;

/// What a tab's view hands up to the screen that holds it.
class TabBaseTransferOBJ {
public:
    virtual ~TabBaseTransferOBJ() = default;
};
using TabTransferPtr = std::shared_ptr<TabBaseTransferOBJ>;

/// The base of what narrows down the content of a tab.
class TabBaseFilter {
public:
    virtual ~TabBaseFilter() = default;
};

/// The details of a tab.
class TabBaseDataObject {
public:
    virtual ~TabBaseDataObject() = default;
    virtual QString GetTitle() const = 0;
};

/// How a tab of a given key looks.
struct TabDefinition {
    ObjectTemplate tabButtonPrefab;
    ObjectTemplate tabViewPrefab;
    bool hideIfEmpty = false;
    bool interactiveIfEmpty = true;
};

struct TabDefinitionWrapper {
    void SetKey(const QString& newKey) { key = newKey; }
    bool EqualsKey(const QString& passedKey) const { return key == passedKey; }
    const TabDefinition& GetValue() const { return value; }

    QString key;
    TabDefinition value;
};

/// One tab that a data asset generates at run time.
struct TabTemplate {
    bool hideIfEmpty = false;
    QString buttonText;
    ObjectTemplate tabButton;
    ObjectTemplate tabView;
    /// Handed to the tab's view.
    Value dataBlob;
};

/// A data asset of tabs. A plain one is one tab (TabSO); others generate tabs when asked.
class TabBaseScriptableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using Templates = std::optional<QList<TabTemplate>>;
    struct Data {
        Templates templates;
        int selectedIndex = 0;
    };

    /// None, and the first tab, unless a kind of asset says otherwise.
    virtual Task<Data> GetData();
    virtual const TabBaseDataObject* GetDetails() const { return nullptr; }
    virtual std::optional<TabDefinition> GetTabDefinition(const QString&) const { return std::nullopt; }
};

/// A single tab, titled by a term.
class TabSO : public TabBaseScriptableObject {
    Q_OBJECT
    QML_ELEMENT

public:
    class DataObject : public TabBaseDataObject {
    public:
        QString GetTitle() const override;
        QString titleTerm;
    };

    const TabBaseDataObject* GetDetails() const override;

private:
    AUTHORED(QString, titleTerm);
    mutable DataObject tabDataObject;
};

/// A tab set on a screen: its asset, the look of its button and the view that shows it.
class TabDataContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, hideIfEmpty, false);
    /// None takes the bar's own button.
    AUTHORED_TEMPLATE(buttonPrefab);
    AUTHORED_TEMPLATE(tabViewController);
    AUTHORED_REF(TabBaseScriptableObject, tabSO);
};

/// What the screen gives each tab's view to call back.
struct TabCallbacks {
    OwnedCallback<int, bool, std::optional<int>> setState;
    OwnedCallback<const Ref<TabBaseScriptableObject>&> changeToTab;
    OwnedCallback<const TabTransferPtr&> transferData;
    OwnedCallback<int, bool> setInteractivity;
};

/// The view of one tab.
class ITabViewController {
public:
    virtual ~ITabViewController() = default;

    virtual void OnSceneFocus() {}
    virtual void TabSetUp(const Ref<TabBaseScriptableObject>& unTypedFilter, int index,
                          TabCallbacks callbacks) = 0;
    virtual void MultiTabSetUp(const Value& dataBlob, int index, const Ref<BaseTabItem>& tabItem,
                               TabCallbacks callbacks) = 0;
    virtual void HideView() = 0;
    virtual void ShowView() = 0;
};

} // namespace Vexlin
