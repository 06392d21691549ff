/*
 * Sends QML's writes of enabled through Lifecycle instead of Behaviour::SetEnabled.
 */
#include "engine/objects/Component.h"

#include "engine/objects/Lifecycle.h"

namespace Vexlin {

void Component::AuthorEnabled(bool enabled) {
    Lifecycle::SetEnabledSoon(*this, enabled);
}

} // namespace Vexlin
