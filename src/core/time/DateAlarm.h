#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Routine.h"
#include "engine/text/DateTime.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Vexlin {

/// An alarm over a list of dates that keeps changing, such as the ends of a hub's offers and runs: it rings
/// at the earliest date after the last one it rang for, so that each date is announced once however often the
/// alarm is aimed again.
class DateAlarm {
public:
    DateAlarm() = default;
    DateAlarm(const DateAlarm&) = delete;
    DateAlarm& operator=(const DateAlarm&) = delete;
    /// A countdown of its own does not outlive it, nor does a ring already on its way.
    ~DateAlarm() { timer.Stop(); }

    /// A date and what it belongs to, which the ring is told.
    struct Date {
        DateTime When;
        QString Name;
    };

    /// The earliest of the dates after `after`; none when there is none.
    static std::optional<Date> Earliest(const QList<Date>& dates, DateTime after);

    /// The first time, counts from now: dates already past are not announced.
    void StartFromNow();
    /// Aims the alarm anew at the earliest date after the last one it rang for, or stops it when there is
    /// none. It remembers the date as rung for before it rings.
    void Aim(const QList<Date>& dates, OwnedCallback<DateTime, QString> ring);
    /// Stops the alarm and forgets the dates rung for, as at the end of a session.
    void Forget();

private:
    Routine timer;
    /// The present aim. A countdown delivers its ring a frame after it ends; a ring whose aim was replaced,
    /// forgotten or destroyed meanwhile stays silent.
    std::shared_ptr<const bool> aim;
    DateTime last;
};

} // namespace Vexlin
