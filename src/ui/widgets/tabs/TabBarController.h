#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"

#include <functional>
#include <optional>

namespace Vexlin {

class BaseTabItem;
class ScrollRect;

/// A scrolling strip of tab buttons that its owner fills one at a time and then drives by index. Buttons
/// start hidden; the owner shows them as their features allow.
class TabBarController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `onClick` becomes the one click handler of all the buttons. Without a template, the default button.
    Ref<BaseTabItem> AddButton(const QString& text, OwnedCallback<int> onClick,
                               const ObjectTemplate& buttonObj = {}, bool hideIfEmpty = false);
    void TabClicked(int index);
    void ForceClick(int index);
    virtual void HighlightTab(int index);
    virtual void DisableTab(int index);
    /// Also hides a button that is to hide when it is empty.
    virtual void SetInteractivityOfTab(int index, bool state);
    void SetCounterOfTab(int index, std::optional<int> counter);
    virtual bool GetnteractivityOfTab(int index);
    Ref<BaseTabItem> GetTabItem(int index);

    int CurrentIndex() const { return currentIndex; }
    const QList<Ref<BaseTabItem>>& Tabs() const { return tabs; }

private:
    bool IsValid(int index) const;
    /// The button, or null with `outOfRange` logged.
    Ref<BaseTabItem> Checked(int index, const char* outOfRange) const;

    AUTHORED_REF(ScrollRect, scrollRect);
    AUTHORED_REF(SceneObject, content);
    AUTHORED_TEMPLATE(defaultButton);

    QList<Ref<BaseTabItem>> tabs;
    OwnedCallback<int> onClickedTab;
    int currentIndex = -1;
};

} // namespace Vexlin
