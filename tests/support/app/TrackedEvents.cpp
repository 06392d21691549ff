/*
 * Reads a service's sink file once, at construction, one JSON record a line; later events need a
 * new object. A file that cannot be opened gives no events.
 */
#include "tests/support/app/TrackedEvents.h"

#include "engine/records/JsonText.h"

#include <QFile>

namespace Vexlin::Testing {

TrackedEvents::TrackedEvents(const QString& service) {
    QFile file(FileAnalyticsSink(service).FilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    while (!file.atEnd()) {
        events.append(ParseJson(file.readLine()));
    }
}

QStringList TrackedEvents::Names() const {
    QStringList names;
    for (const Value& event : events) {
        names.append(event["event"].ToString());
    }
    return names;
}

Value TrackedEvents::Last(const QString& name) const {
    // An unknown name gives index -1, for which value() returns a default Value.
    return events.value(Names().lastIndexOf(name))["parameters"];
}

} // namespace Vexlin::Testing
