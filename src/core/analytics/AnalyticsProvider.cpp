/*
 * Parameters gather under an event's key until that event is fired. The base class stores and
 * sends them, while the subclasses supply the sink. Values must be set before the firing call,
 * which empties the store for that key.
 */
#include "core/analytics/AnalyticsProvider.h"

#include "core/analytics/AnalyticsConstants.h"
#include "core/logging/VELog.h"
#include "core/marketing/SwrveManager.h"

namespace Vexlin {

bool AnalyticsProvider::Initialized() {
    return Sink() && Sink()->IsReady();
}

void AnalyticsProvider::TrackSetEventValue(const QString& eventKey, const QString& valueKey,
                                           const QString& value) {
    eventValues[eventKey].Set(valueKey, value.isNull() ? "" : value);
}

void AnalyticsProvider::TrackEvent(const QString& eventKey) {
    // Taken before the sink is checked, so the values are dropped even when there is no sink or
    // sending throws, and do not turn up in the next firing.
    const ValueMap parameters = eventValues.take(eventKey);
    try {
        if (Sink()) {
            Sink()->SendEvent(eventKey, parameters);
        }
    } catch (const std::exception& failure) {
        VELog::LogError(failure.what());
    }
}

void AnalyticsProvider::TrackIap(const QString& storeSpecificId) {
    TrackEvent(AnalyticsConstants::IAP_REVENUE);
}

void SingularProvider::TrackIap(const QString& storeSpecificId) {
    TrackSetEventValue(AnalyticsConstants::IAP_REVENUE, "product", storeSpecificId);
    TrackSetEventValue(AnalyticsConstants::IAP_REVENUE, "restored", "False");
    AnalyticsProvider::TrackIap(storeSpecificId);
}

AnalyticsSink* SwrveProvider::Sink() {
    const Ref<SwrveManager> manager = SwrveManager::Instance();
    return manager ? &manager->Client() : nullptr;
}

} // namespace Vexlin
