#pragma once

#include "engine/records/Value.h"

namespace Vexlin {

/// An outside service that receives named events.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual bool IsReady() const = 0;
    /// Throws when the event cannot be taken.
    virtual void SendEvent(const QString& name, const ValueMap& parameters) = 0;
};

} // namespace Vexlin
