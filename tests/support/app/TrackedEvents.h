#pragma once

#include "engine/records/Value.h"
#include "platform/analytics/FileAnalyticsSink.h"

#include <QStringList>

namespace Vexlin::Testing {

/// The analytics events that a service has received so far, read from the data folder.
class TrackedEvents {
public:
    explicit TrackedEvents(const QString& service = FileAnalyticsSink::Attribution);

    QStringList Names() const;
    int Count(const QString& name) const { return static_cast<int>(Names().count(name)); }
    /// The parameters of the latest event of that name; null when there was none.
    Value Last(const QString& name) const;
    /// The latest such event's pairs, as in "{'card_id':'7'}".
    QString Metadata(const QString& name) const { return Last(name)["metadata"].ToString(); }

private:
    ValueList events;
};

} // namespace Vexlin::Testing
