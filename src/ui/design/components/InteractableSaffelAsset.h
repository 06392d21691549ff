#pragma once

#include "ui/design/components/SaffelAsset.h"

namespace Vexlin {

/// The two states and the three events that every design control has.
class InteractableSaffelAsset : public SaffelAsset {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool highlighted READ IsHighlighted WRITE SetHighlighted NOTIFY highlightedChanged)

public:
    /// The pointer came down, whether or not the control is interactable.
    Event<> OnPressed;
    Event<> OnClick;
    Event<> OnDisabledClick;

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);
    bool IsHighlighted() const { return isHighlighted; }
    void SetHighlighted(bool value);

    void ForceClick() { OnClick.Raise(); }
    /// Drops the listeners of `OnClick`, and no others.
    void RemoveAllListeners() { OnClick.Clear(); }

Q_SIGNALS:
    void interactableChanged();
    void highlightedChanged();

protected:
    /// Both are called at the start and for every change.
    virtual void OnSetInteractable(bool value) = 0;
    virtual void OnSetHighlighted(bool value) = 0;

    void OnHandleClick() { OnClick.Raise(); }
    void OnHandlePressed() { OnPressed.Raise(); }
    void OnHandleDisabledClick() { OnDisabledClick.Raise(); }

    void Start() override;

private:
    bool isInteractable = true;
    bool isHighlighted = false;
};

} // namespace Vexlin
