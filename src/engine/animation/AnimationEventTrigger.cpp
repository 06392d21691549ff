/*
 * Forwards calls from QML to the events that components listen to, keeping no state.
 */
#include "engine/animation/AnimationEventTrigger.h"

namespace Vexlin {

void AnimationEventTrigger::TriggerAnimation() {
    Q_EMIT triggerFunction();
    trigger.RaiseGuarded();
}

void AnimationEventTrigger::TriggerEvent(const QString& parameter) {
    stringTrigger.RaiseGuarded(parameter);
}

} // namespace Vexlin
