#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class LayoutElement;

/// The parts of a panel that opens and closes: a top that always shows, a bottom that can be hidden, and an
/// arrow button that turns over as it does. The panel's preferred height grows and shrinks with the bottom.
class ExpandableWidgetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> ExpandAction;
    /// A tap of the arrow button.
    Event<> ExpandObject;

    /// For scene bindings.
    Q_INVOKABLE void HandleExpand();
    Q_INVOKABLE void Expand();
    Q_INVOKABLE void Collapse();
    void RotateArrow();

    Ref<SceneObject> BottomView() const { return bottomView.GetRef(); }
    Ref<LayoutElement> GetLayoutElement() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Resize(float change);

    AUTHORED_REQUIRED(Button, arrowButton);
    AUTHORED_REQUIRED(SceneObject, bottomView);
    AUTHORED_REF(SceneObject, topView);
    AUTHORED_REQUIRED(SceneObject, arrow);
};

/// Opens and closes an expandable panel on a tap of its arrow or on its expand action.
class ExpandableWidgetController : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Toggle();

    AUTHORED_REQUIRED(ExpandableWidgetView, expandableWidgetView);
};

} // namespace Vexlin
