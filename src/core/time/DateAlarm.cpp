#include "core/time/DateAlarm.h"

#include "engine/tasks/Countdown.h"
#include "engine/time/Clock.h"

namespace Vexlin {

std::optional<DateAlarm::Date> DateAlarm::Earliest(const QList<Date>& dates, DateTime after) {
    std::optional<Date> earliest;
    for (const Date& date : dates) {
        if (date.When > after && (!earliest || date.When < earliest->When)) {
            earliest = date;
        }
    }
    return earliest;
}

void DateAlarm::StartFromNow() {
    if (last.IsMinValue()) {
        last = Clock::UtcNow();
    }
}

void DateAlarm::Aim(const QList<Date>& dates, OwnedCallback<DateTime, QString> ring) {
    timer.Stop();
    const std::optional<Date> next = Earliest(dates, last);
    if (!next) {
        return;
    }
    timer = CountdownTo(next->When, [this, date = *next, ring = std::move(ring)] {
        last = date.When;
        ring(date.When, date.Name);
    });
}

void DateAlarm::Forget() {
    timer.Stop();
    last = DateTime();
}

} // namespace Vexlin
