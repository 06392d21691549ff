/*
 * Turns the clock and the device's settings into whole Unix seconds, local dates and two-letter
 * language codes; nothing is cached but the language table.
 */
#include "core/utility/SystemUtils.h"

#include "engine/tasks/Waits.h"
#include "engine/tasks/Yield.h"
#include "engine/time/Clock.h"

#include <QHash>

namespace Vexlin {

qint64 SystemUtils::s_UnixTimeStamp() {
    return DateTimeToUnixTimestamp(Clock::UtcNow());
}

QString SystemUtils::GetDeviceLanguage() {
    static const QHash<QString, QString> codes{{"German", "de"}, {"Spanish", "es"}};
    return codes.value(Device::Language(), "en");
}

DateTime SystemUtils::UnixTimeStampToDateTime(double unixTimeStamp) {
    return DateTime::FromUnixSeconds(unixTimeStamp).ToLocalTime();
}

qint64 SystemUtils::DateTimeToUnixTimestamp(DateTime dateTime) {
    // Local input is shifted to UTC before the subtraction, and the fraction of a second is
    // dropped: 1.9 seconds after the epoch gives 1.
    return (dateTime.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

Task<bool> SystemUtils::StartupAsync() {
    co_await Yield();
    co_return true;
}

} // namespace Vexlin
