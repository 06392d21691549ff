#pragma once

#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/FileAnalyticsSink.h"

#include <QHash>

namespace Vexlin {

/// One service that every tracked event goes to. It holds an event's parameters until the event is fired.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    bool Initialized();

    /// A repeated key overwrites.
    void TrackSetEventValue(const QString& eventKey, const QString& valueKey, const QString& value);
    /// Sends the event with its parameters and forgets them. A failure is logged; the caller is not told.
    void TrackEvent(const QString& eventKey);
    /// Sends the parameters collected for a platform purchase.
    virtual void TrackIap(const QString& storeSpecificId);

protected:
    /// Null while the service is not running.
    virtual AnalyticsSink* Sink() = 0;

private:
    QHash<QString, ValueMap> eventValues;
};

/// The attribution service.
class SingularProvider : public AnalyticsProvider {
public:
    void TrackIap(const QString& storeSpecificId) override;

private:
    AnalyticsSink* Sink() override { return &sink; }

    FileAnalyticsSink sink{FileAnalyticsSink::Attribution};
};

/// The marketing service, whose client SwrveManager runs.
class SwrveProvider : public AnalyticsProvider {
    AnalyticsSink* Sink() override;
};

} // namespace Vexlin
