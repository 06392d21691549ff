#pragma once

#include "engine/controls/ColorBlock.h"
#include "engine/controls/Graphic.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/input/PointerHandlers.h"

namespace Vexlin {

/// The base of controls. It has no look of its own: its children bind to `pressed` and `usable`, or it tints
/// its `targetGraphic`.
class Selectable : public UiElement,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ICanvasGroupListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY selectionStateChanged)
    Q_PROPERTY(bool usable READ IsInteractable NOTIFY selectionStateChanged)

public:
    enum class Transition { None, ColorTint };
    Q_ENUM(Transition)

    explicit Selectable(QQuickItem* parent = nullptr);

    /// The control's own flag. Without it the control still stops the pointer, but does not react.
    OBSERVABLE(bool, interactable, Interactable, true);
    OBSERVABLE(Transition, transition, TransitionMode, Transition::ColorTint);
    OBSERVABLE(Vexlin::ColorBlock, colors, Colors, ColorBlock());

    /// The own flag, Qt's `enabled`, and the flag of every canvas group around the control.
    bool IsInteractable() const;
    bool IsPressed() const { return CurrentState() == SelectionState::Pressed; }
    SelectionState CurrentState() const;

    Ref<Graphic> TargetGraphic() const { return targetGraphic; }

    /// Makes this the selected object.
    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect(PointerEventData& event) override;
    void OnDeselect(PointerEventData& event) override;
    void OnCanvasGroupChanged() override;

Q_SIGNALS:
    void selectionStateChanged();

protected:
    /// Shows a state.
    virtual void DoStateTransition(SelectionState state, bool instant);

    /// Whether the control acts on this event: the primary pointer, while it is active and interactable.
    bool Accepts(const PointerEventData& event) const;

    void OnEnable() override;
    void OnDisable() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ShowState(bool instant = false);
    void OnInteractableChanged();
    void GiveUpSelection();

    AUTHORED_REF(Graphic, targetGraphic);
    bool pointerDown = false;
    bool pointerLeft = false;
    bool selected = false;
};

} // namespace Vexlin
