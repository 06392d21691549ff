/*
 * Observes Qt's accessibility activation for as long as it lives and mirrors the state, signalling
 * only when it really changes.
 */
#include "engine/controls/Accessibility.h"

namespace Vexlin {

Accessibility::Accessibility(QObject* parent) : QObject(parent) {
    QAccessible::installActivationObserver(this);
}

Accessibility::~Accessibility() {
    QAccessible::removeActivationObserver(this);
}

void Accessibility::accessibilityActiveChanged(bool isActive) {
    if (active != isActive) {
        active = isActive;
        Q_EMIT activeChanged();
    }
}

} // namespace Vexlin
