#include "app/wiring/Wiring.h"
#include "cards/inspect/InspectModeTypes.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "ui/guide/GuideEvents.h"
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

/// A guide hides them from its start to its end. A guide that finishes without having started (it had no
/// steps) must not take away the hide of another.
void HideDuringGuides(ToasterManager& manager) {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    auto started = std::make_shared<QList<Guide::GuideDefinitionModelPtr>>();
    bus.AddListener<Guide::GuideStartedEvent>(&manager,
                                              [&manager, started](const Guide::GuideStartedEvent& event) {
                                                  started->append(event.Guide);
                                                  manager.IncrementState(ToasterManager::State::Hidden);
                                              });
    bus.AddListener<Guide::GuideCompleteEvent>(&manager,
                                               [&manager, started](const Guide::GuideCompleteEvent& event) {
                                                   if (started->removeOne(event.Guide)) {
                                                       manager.DecrementState(ToasterManager::State::Hidden);
                                                   }
                                               });
}

const Wiring toasters([] {
    ToasterManager::ListenToHidingFeatures = [](ToasterManager& manager) {
        HideBetween<Redemption::RedemptionCelebrationStartedEvent,
                    Redemption::RedemptionCelebrationCompletedEvent>(manager);
        HideBetween<InspectMode::InspectModeOpenedEvent, InspectMode::InspectModeClosedEvent>(manager);
        HideDuringGuides(manager);
    };
});

} // namespace
} // namespace Vexlin
