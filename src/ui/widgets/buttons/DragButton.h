#pragma once

#include "engine/controls/ColorBlock.h"
#include "engine/controls/Graphic.h"
#include "engine/input/PointerHandlers.h"

namespace Vexlin {

/// A button that can also be dragged, such as the handle of a tray.
class DragButton : public UiElement,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DragButton(QQuickItem* parent = nullptr);

    OBSERVABLE(bool, interactable, Interactable, true);

    Event<PointerEventData> Dragging;
    Event<PointerEventData> DraggingCompleted;
    Event<> Clicked;

    /// Ends a press or a drag without reporting it.
    void CancelDragging() { Enter(DragState::Idle); }
    void ProcessDragging(const PointerEventData& event) { Dragging.Raise(event); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void Awake() override;

private:
    enum class DragState { Idle, Pressed, Dragging };

    void Enter(DragState state);
    void OnInteractableChanged();
    bool BeganOnCollider(const PointerEventData& event) const;
    void RefreshTransitionState(bool instant);
    void DoStateTransition(SelectionState state, bool instant);

    /// The area that counts for presses and clicks. Drags may start anywhere on the button.
    AUTHORED_EXPECTED(RectTransform, clickCollider);
    AUTHORED_LIST(Graphic, colorTintGraphicTargets);
    AUTHORED(Vexlin::ColorBlock, colors);
    DragState dragState = DragState::Idle;
    bool dragged = false;
};

} // namespace Vexlin
