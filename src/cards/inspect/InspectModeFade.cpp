#include "cards/inspect/InspectModeFade.h"

#include "cards/inspect/InspectModeTypes.h"
#include "core/events/GlobalEventDispatcher.h"
#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin::InspectMode {

void InspectModeFade::Awake() {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener<InspectModeOpenedEvent>(this, [this] { Show(false); });
    bus.AddListener<InspectModeClosedEvent>(this, [this] { Show(true); });
}

void InspectModeFade::Show(bool shown) {
    // Out at once, before the card starts forward; back in with the enhanceable's own transition.
    if (shown) {
        enhanceable->Enhance(1);
    } else {
        enhanceable->SetLevel(0);
    }
}

} // namespace Vexlin::InspectMode
