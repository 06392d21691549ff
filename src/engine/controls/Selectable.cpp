/*
 * Works out one state from the interaction flags, the pointer and the selection, and shows it as a
 * tint and a signal. Handlers only record what happened and then call `ShowState`, which derives
 * the state afresh through `CurrentState`. Selection is asked for through `PointerSystem`, while
 * `selected` follows in `OnSelect` and `OnDeselect`.
 */
#include "engine/controls/Selectable.h"

#include "engine/input/PointerSystem.h"

namespace Vexlin {

Selectable::Selectable(QQuickItem* parent) : UiElement(parent) {
    Connect(this, &Selectable::interactableChanged, this, &Selectable::OnInteractableChanged);
    Connect(this, &QQuickItem::enabledChanged, this, &Selectable::OnInteractableChanged);
    Connect(this, &Selectable::colorsChanged, this, [this] { ShowState(); });
}

bool Selectable::IsInteractable() const {
    return Interactable() && QQuickItem::isEnabled() && CanvasGroup::AllowsInteraction(this);
}

SelectionState Selectable::CurrentState() const {
    // The order decides: disabled hides a press, and a press hides the selection.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown && !pointerLeft) {
        return SelectionState::Pressed;
    }
    return selected ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::Select() {
    PointerSystem::Instance().SetSelected(this);
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (Accepts(event)) {
        pointerDown = true;
        pointerLeft = false;
        Select();
        ShowState();
    }
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Does not ask `Accepts`, so a press also ends on a control that stopped being interactable
    // while it was held.
    if (event.IsPrimary()) {
        pointerDown = false;
        ShowState();
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerLeft = false;
    ShowState();
}

// `pointerDown` stays set, so a pointer that comes back still held shows the press again.
void Selectable::OnPointerExit(PointerEventData& event) {
    // A control that is being dragged stays pressed wherever the finger goes.
    pointerLeft = !event.dragging;
    ShowState();
}

void Selectable::OnSelect(PointerEventData&) {
    selected = true;
    ShowState();
}

void Selectable::OnDeselect(PointerEventData&) {
    selected = false;
    ShowState();
}

void Selectable::OnCanvasGroupChanged() {
    OnInteractableChanged();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (TransitionMode() == Transition::ColorTint && targetGraphic) {
        targetGraphic->CrossFadeColor(Colors().TintFor(state), instant ? 0 : Colors().fadeDuration);
    }
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.IsPrimary() && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnEnable() {
    ShowState(true);
}

void Selectable::OnDisable() {
    // Has to come before `selected` is cleared, since it does nothing for a control that is not
    // selected.
    GiveUpSelection();
    pointerDown = false;
    selected = false;
    ShowState(true);
}

void Selectable::itemChange(ItemChange change, const ItemChangeData& data) {
    UiElement::itemChange(change, data);
    // A new parent can put other canvas groups around the control, so its state is shown again,
    // without a fade.
    if (change == ItemParentHasChanged && data.item) {
        Guarded([this] { ShowState(true); });
    }
}

void Selectable::ShowState(bool instant) {
    if (isComponentComplete()) {
        DoStateTransition(CurrentState(), instant);
    }
    // Raised even before completion and when the state is the same, so `pressed` and `usable` are
    // read again.
    Q_EMIT selectionStateChanged();
}

void Selectable::OnInteractableChanged() {
    if (!IsInteractable()) {
        GiveUpSelection();
    }
    ShowState();
}

void Selectable::GiveUpSelection() {
    // Another object may hold the selection by now, and must keep it.
    if (selected && PointerSystem::Instance().Selected() == Object()) {
        PointerSystem::Instance().SetSelected(nullptr);
    }
}

} // namespace Vexlin
