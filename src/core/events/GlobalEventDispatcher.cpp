#include "core/events/GlobalEventDispatcher.h"

namespace Vexlin {

EventDispatcher& GlobalEventDispatcher::Dispatcher() {
    // Never destroyed: the destructors of other statics may still unsubscribe.
    static auto* const dispatcher = new EventDispatcher;
    return *dispatcher;
}

} // namespace Vexlin
