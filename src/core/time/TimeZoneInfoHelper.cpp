/*
 * Supplies the US Eastern zone, from the device's database or else from a built-in rule, and names
 * the device's own zone.
 */
#include "core/time/TimeZoneInfoHelper.h"

#include "engine/events/EngineLog.h"

#include <QDateTime>

namespace Vexlin {

namespace {

QTimeZone FindEasternTimeZone() {
    // Both names stand for the same zone; the second is tried where a database lacks the first.
    for (const char* id : {"US/Eastern", "America/New_York"}) {
        if (const QTimeZone zone(id); zone.isValid()) {
            return zone;
        }
    }
    EngineLog::Warning(
        "TimeZoneInfoHelper failed to get Eastern Daylight Savings Time zone info, custom one will be "
        "used instead");
    return TimeZoneInfoHelper::BuildEasternTimeZone();
}

} // namespace

const QTimeZone& TimeZoneInfoHelper::GetEDSTTimeZone() {
    // A local static is initialised once, even with several threads calling, so the search and its
    // warning are not repeated.
    static const QTimeZone eastern = FindEasternTimeZone();
    return eastern;
}

// In this notation a positive offset lies west of Greenwich, hence 5 and not -5.
QTimeZone TimeZoneInfoHelper::BuildEasternTimeZone() {
    // Five hours behind UTC; summer time from the second Sunday of March to the first of November, at 02:00.
    return QTimeZone("EST5EDT,M3.2.0,M11.1.0");
}

QString TimeZoneInfoHelper::GetLocalTimeZoneNameFor(DateTime localTime) {
    return QTimeZone::systemTimeZone().displayName(localTime.ToUniversalTime().ToQDateTime(),
                                                   QTimeZone::LongName, Culture::Current().Locale());
}

} // namespace Vexlin
