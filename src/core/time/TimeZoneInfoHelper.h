#pragma once

#include "engine/text/DateTime.h"

#include <QString>
#include <QTimeZone>

namespace Vexlin {

/// The time zones that the app shows times in.
class TimeZoneInfoHelper {
public:
    /// US Eastern time, in which contests are scheduled: `time.ToZone(GetEDSTTimeZone())`.
    static const QTimeZone& GetEDSTTimeZone();

    /// US Eastern time by its rules since 2007, for a device without a zone database.
    static QTimeZone BuildEasternTimeZone();

    /// The device zone's summer or standard name, whichever applies at that time.
    static QString GetLocalTimeZoneNameFor(DateTime localTime);
};

} // namespace Vexlin
