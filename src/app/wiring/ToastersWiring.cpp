#include "app/wiring/Wiring.h"
#include "cards/inspect/InspectModeTypes.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationData.h"
#include "ui/toasters/ToasterManager.h"

namespace Vexlin {
namespace {

/// Toasters stay out of the way while something holds the whole screen, and wait in their queue.
template <class Starts, class Ends>
void HideBetween(ToasterManager& manager) {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener<Starts>(&manager, [&manager] { manager.IncrementState(ToasterManager::State::Hidden); });
    bus.AddListener<Ends>(&manager, [&manager] { manager.DecrementState(ToasterManager::State::Hidden); });
}

const Wiring toasters([] {
    ToasterManager::ListenToHidingFeatures = [](ToasterManager& manager) {
        HideBetween<Redemption::RedemptionCelebrationStartedEvent,
                    Redemption::RedemptionCelebrationCompletedEvent>(manager);
        HideBetween<InspectMode::InspectModeOpenedEvent, InspectMode::InspectModeClosedEvent>(manager);
    };
});

} // namespace
} // namespace Vexlin
