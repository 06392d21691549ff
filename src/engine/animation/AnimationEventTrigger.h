#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// Relays an animation's events to code: a clip says `onEnded: relay.TriggerAnimation()`, and a component
/// listens to `trigger`.
class AnimationEventTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> trigger;
    Event<QString> stringTrigger;

    /// Runs the handler that QML gave, and then raises `trigger`.
    Q_INVOKABLE void TriggerAnimation();
    Q_INVOKABLE void TriggerEvent(const QString& parameter);

Q_SIGNALS:
    void triggerFunction();
};

} // namespace Vexlin
