/*
 * Picks the next date to announce and counts down to it. Aim swaps the running countdown for one
 * to the earliest date later than `last`, and ringing moves `last` on to that date.
 */
#include "core/time/DateAlarm.h"

#include "engine/tasks/Countdown.h"
#include "engine/time/Clock.h"

namespace Vexlin {

std::optional<DateAlarm::Date> DateAlarm::Earliest(const QList<Date>& dates, DateTime after) {
    std::optional<Date> earliest;
    for (const Date& date : dates) {
        // Both comparisons are strict: a date equal to `after` is passed over, and of equal dates
        // the first listed wins.
        if (date.When > after && (!earliest || date.When < earliest->When)) {
            earliest = date;
        }
    }
    return earliest;
}

void DateAlarm::StartFromNow() {
    // Later calls change nothing until Forget resets the date.
    if (last.IsMinValue()) {
        last = Clock::UtcNow();
    }
}

void DateAlarm::Aim(const QList<Date>& dates, OwnedCallback<DateTime, QString> ring) {
    timer.Stop();
    aim.reset();
    const std::optional<Date> next = Earliest(dates, last);
    if (!next) {
        return;
    }
    aim = std::make_shared<const bool>(true);
    timer =
        CountdownTo(next->When, [this, current = std::weak_ptr(aim), date = *next, ring = std::move(ring)] {
            // Must come before any use of `this`, which may be gone by now.
            if (current.expired()) {
                return;
            }
            last = date.When;
            ring(date.When, date.Name);
        });
}

void DateAlarm::Forget() {
    timer.Stop();
    aim.reset();
    last = DateTime();
}

} // namespace Vexlin
