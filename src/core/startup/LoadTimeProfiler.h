#pragma once

#include "engine/records/OrderedMap.h"

#include <QString>

namespace Vexlin {

/// Times named sections of loading. Each call logs one line of comma-separated values for each section it
/// touches: name, label, and the seconds since the section's last line, its start and the process's start.
class LoadTimeProfiler {
public:
    static void Start(const QString& section);
    static void Stop(const QString& section);
    /// Logs the label for every running section.
    static void Mark(const QString& label);

private:
    struct LoadTimer {
        double startTime;
        double lastSplitTime;
    };

    static void Log(const QString& section, const QString& label);

    static inline StringMap<LoadTimer> m_Timers;
};

} // namespace Vexlin
