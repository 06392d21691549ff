#pragma once

#include "engine/controls/Button.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Shows and hides a window at a button's click, and turns an arrow to match.
class ExpandablePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnMinimize;
    Event<> OnMaximize;

    bool IsExpanded() const { return expanded; }
    /// These raise their event even if nothing changes.
    void Minimize();
    void Maximize();
    /// These raise nothing.
    void SetExpandedState(bool isExpanded);
    void SetStartExpanded(bool startExpanded);
    void Refresh();

protected:
    void Awake() override;

private:
    void OnToggleExpanded();

    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REF(SceneObject, expandedWindow);
    AUTHORED_REF(RectTransform, expandedIndicator);
    AUTHORED(float, maximizedIndicatorAngle, 0);
    AUTHORED(bool, startMaximized, false);
    bool expanded = true;
};

} // namespace Vexlin
