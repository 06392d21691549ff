/*
 * Keeps a start time and a last-line time for each running section in one static map, and logs the
 * time spent between calls. A second start of a running section leaves its timer as it is.
 */
#include "core/startup/LoadTimeProfiler.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace Vexlin {

void LoadTimeProfiler::Start(const QString& section) {
    const double now = Clock::RealTime();
    if (!m_Timers.TryAdd(section, LoadTimer{now, now})) {
        VELog::LogWarning("[LoadTime] Trying to start timer more than once : " + section);
        return;
    }
    Log(section, "START");
}

void LoadTimeProfiler::Stop(const QString& section) {
    if (!m_Timers.Find(section)) {
        VELog::LogWarning("[LoadTime] Trying to stop timer that isn't started : " + section);
        return;
    }
    // Comes before the removal, because Log needs the timer to be in the map.
    Log(section, "STOP");
    m_Timers.Remove(section);
}

void LoadTimeProfiler::Mark(const QString& label) {
    for (const QString& section : m_Timers.Keys()) {
        Log(section, label);
    }
}

void LoadTimeProfiler::Log(const QString& section, const QString& label) {
    LoadTimer& timer = *m_Timers.Find(section);
    const double now = Clock::RealTime();
    // Reads the old split time and sets the new one in one step. Started at 10.0 and marked at
    // 12.5, a section stopped at 13.0 logs a split of 0.5 and a total of 3.0.
    const double split = now - std::exchange(timer.lastSplitTime, now);
    VELog::Log(
        Format("[LoadTime],{0},{1},{2:F3},{3:F3},{4:F3}", section, label, split, now - timer.startTime, now));
}

} // namespace Vexlin
