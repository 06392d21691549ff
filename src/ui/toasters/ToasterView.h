/*
 * Declares the view that ToasterController steers by state, and that reports a tap on the clear
 * button back through a callback.
 */
#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "ui/toasters/ToasterStateChangedEvent.h"

#include <functional>

namespace Vexlin {

class Animator;
class ButtonPresenter;
class CanvasGroup;

/// The area that toasters slide into, and the button that clears them all.
class ToasterView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Set by the controller as it wakes; a tap does nothing while it is empty.
    OwnedCallback<> OnClearAll;

    void SetState(ToasterStates::State state);
    void ShowClearAll();
    void HideClearAll(bool immediate);
    void SetActive(bool isActive);
    void HandleClearAll();

protected:
    void Awake() override;

private:
    void Fire(const Ref<Animator>& target, const QString& trigger) const;

    AUTHORED_REQUIRED(CanvasGroup, canvasGroup);
    AUTHORED_REQUIRED(ButtonPresenter, clearAllButton);
    AUTHORED_REF(Animator, animator);
    AUTHORED_REF(Animator, clearAllAnimator);
    // The show and hide triggers serve both animators, so each needs them under the same names.
    AUTHORED(QString, showTrigger);
    AUTHORED(QString, hideTrigger);
    AUTHORED(QString, hideImmediateTrigger);

    // Empty at first, so the first state with a trigger name fires it.
    QString currentTrigger;
};

} // namespace Vexlin
