/*
 * Turns the difference between a stored moment and the engine's clock into a label. Setting a
 * timeout or a moment makes the view visible and writes the label at once, but Update refreshes it
 * only after StartTimeout. UpdateLabel writes the hidden text, the time text or, at zero and
 * below, the timed-out text followed by OnTimerEnd. The time text comes from WordForm or
 * DigitForm, which both round the seconds up, so 0.4 s left still shows as 1.
 */
#include "ui/widgets/meters/TimeoutView.h"

#include "core/localization/I2Loc.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

#include <cmath>

namespace Vexlin {
namespace {

// Compared after the carry: 8 days or more drop their hours, while 7 days and 5 hours still show
// both.
constexpr int DaysShownAsDaysOnly = 7;

/// A span split into units, with the seconds rounded up and carried as far as the word form carries them.
struct Units {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Gives 0 to 60, not 0 to 59: 59 s and 500 ms becomes 60, which the callers have to deal with.
// They pass a magnitude, since rounding up would shrink a negative span.
int SecondsRoundedUp(TimeSpan span) {
    return static_cast<int>(std::ceil(span.Seconds() + span.Milliseconds() / 1000.0));
}

/// A carry into the next unit happens only when that unit is already at least 1.
Units WordUnits(TimeSpan span) {
    Units units{span.Days(), span.Hours(), span.Minutes(), SecondsRoundedUp(span)};
    // The checks run from the smallest unit up, since each carry can fill the next: 1 h 59 min
    // 59.5 s starts as 1, 59, 60 and ends as 2 h 0 min. A bare 59.5 s has no minutes to carry into
    // and stays 60 seconds.
    if (units.seconds == 60 && units.minutes >= 1) {
        units.seconds = 0;
        ++units.minutes;
    }
    if (units.minutes == 60 && units.hours >= 1) {
        units.minutes = 0;
        ++units.hours;
    }
    if (units.hours == 24 && units.days >= 1) {
        units.hours = 0;
        ++units.days;
    }
    return units;
}

QString DaysAndHours(const Units& units, bool abbreviations) {
    if (abbreviations) {
        return I2Loc::Get("Common/X_DAYS_X_HOURS_ABBR", {units.days, units.hours});
    }
    return I2Loc::Get(units.days == 1 ? "Common/X_DAY_X_HOURS" : "Common/X_DAYS_X_HOURS",
                      {units.days, units.hours});
}

} // namespace

void TimeoutView::SetTimeout(TimeSpan timeout) {
    SetTimeout(timeout.TotalSeconds());
}

void TimeoutView::SetTimeout(double timeoutSeconds) {
    time = Clock::Time() + timeoutSeconds;
    visible = true;
    // In remaining mode a timeout of zero or less takes the timed-out path here, so OnTimerEnd can
    // run before this returns.
    UpdateLabel(TimeSpan::FromSeconds(CurrentValue()));
}

void TimeoutView::SetTime(double moment) {
    visible = true;
    time = moment;
    UpdateLabel(TimeSpan::FromSeconds(CurrentValue()));
}

void TimeoutView::SetTimedOutTemplate(const QString& term) {
    timedOutTemplate = term;
    // Forgets that the old static text is on the label, so the next timed-out update writes the
    // new one.
    displayingStaticTimedOut = false;
}

void TimeoutView::Hide() {
    visible = false;
    started = false;
    displayingStaticTimedOut = false;
    // Passes the stored span back in, so hiding changes the text but not the span that Update
    // compares with.
    UpdateLabel(timeSpan);
}

void TimeoutView::HandleOnTimerEnd() {
    if (OnTimerEnd) {
        // Taken first: the callback may set a new one.
        const auto callback = OnTimerEnd;
        callback();
    }
}

void TimeoutView::Update() {
    if (!visible || !started) {
        return;
    }
    // 4.9 and 4.2 both round up to 5 and leave the label alone; 4.0 gives 4 and rewrites it. The
    // rounded value goes on changing below zero, which is what repeats OnTimerEnd.
    const double value = CurrentValue();
    // The label changes once per displayed second.
    if (std::ceil(value) != std::ceil(timeSpan.TotalSeconds())) {
        UpdateLabel(TimeSpan::FromSeconds(value));
    }
}

double TimeoutView::CurrentValue() const {
    return remainingMode ? time - Clock::Time() : Clock::Time() - time;
}

void TimeoutView::UpdateLabel(TimeSpan span) {
    QString text;
    bool write = true;
    bool timedOut = false;
    if (!visible) {
        text = hiddenText;
        displayingStaticTimedOut = false;
    } else if (span.TotalSeconds() > 0) {
        const QString timeText = TimeText(span);
        text = timeTemplate.contains("{0}") ? Format(timeTemplate, timeText) : timeText;
        displayingStaticTimedOut = false;
    } else {
        timedOut = true;
        // Static text is written once, but the callback below still runs at each timed-out update.
        write = !displayingStaticTimedOut;
        if (write) {
            const QString timedOutText = I2Loc::Get(timedOutTemplate);
            if (!timedOutText.isEmpty() && timedOutText.contains("{0}")) {
                // The span is zero or negative here, so its magnitude is the time since the end,
                // and this text is rewritten at each update.
                text = Format(timedOutText, TimeText(span.Duration()));
            } else {
                text = timedOutText;
                displayingStaticTimedOut = true;
            }
        }
    }
    // Stored before the callback runs, as that may call SetTimeout, whose newer span must not be
    // overwritten.
    timeSpan = span;
    if (write && timeoutText) {
        timeoutText->SetText(text);
    }
    if (timedOut) {
        HandleOnTimerEnd();
    }
}

QString TimeoutView::TimeText(TimeSpan span) const {
    const TimeSpan duration = span.Duration();
    if (simpleViewMode) {
        return DigitForm(duration, showDaysInSimpleViewMode, showHoursInSimpleViewMode,
                         showMinutesInSimpleViewMode, useAbbreviations);
    }
    return WordForm(duration, useAbbreviations);
}

QString TimeoutView::WordForm(TimeSpan span, bool abbreviations) {
    const Units units = WordUnits(span.Duration());
    if (units.days > DaysShownAsDaysOnly || (units.days >= 2 && units.hours == 0)) {
        return I2Loc::Get(abbreviations ? "Common/X_DAYS_ABBR" : "Common/X_DAYS", {units.days});
    }
    // One day and some minutes is given in hours: 1 day 0 h 30 min passes 24 and 30.
    if (units.days == 1 && units.hours == 0) {
        return I2Loc::Get("Common/X_HOURS_X_MIN", {24, units.minutes});
    }
    if (units.days >= 1) {
        return DaysAndHours(units, abbreviations);
    }
    // From an hour up the seconds are left out: 1 h 0 min 30 s reads as hours alone.
    if (units.hours >= 1) {
        return units.minutes == 0 ? I2Loc::Get("Common/X_HOURS", {units.hours})
                                  : I2Loc::Get("Common/X_HOURS_X_MIN", {units.hours, units.minutes});
    }
    if (units.minutes >= 1) {
        return I2Loc::Get("Common/X_MIN_X_SECONDS", {units.minutes, units.seconds});
    }
    return I2Loc::Get("Common/X_SECONDS", {units.seconds});
}

QString TimeoutView::DigitForm(TimeSpan span, bool showDays, bool showHours, bool showMinutes,
                               bool abbreviations) {
    const TimeSpan duration = span.Duration();
    int days = duration.Days();
    if (days >= 1 && !showDays) {
        return WordForm(duration, abbreviations);
    }
    int seconds = SecondsRoundedUp(duration);
    int minutes = duration.Minutes();
    // Unlike in the word form, this carry has no condition on the minutes: 59.5 s becomes 01:00,
    // and 59 min 59.5 s becomes 01:00:00.
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    // Without days the hours field counts every hour, so 23:59:59.5 shows 24:00:00. With days it holds the
    // hours within the day.
    const bool withDays = days >= 1 || showDays;
    int hours = withDays ? duration.Hours() : static_cast<int>(std::floor(duration.TotalHours()));
    if (minutes == 60) {
        minutes = 0;
        ++hours;
    }
    // With days shown, 23:59:59.5 ends as 01:00:00:00.
    if (withDays && hours == 24) {
        hours = 0;
        ++days;
    }
    if (withDays) {
        return Format("{0:00}:{1:00}:{2:00}:{3:00}", days, hours, minutes, seconds);
    }
    // A leading field that is zero appears only if its flag asks for it: 65 s gives 01:05, or
    // 00:01:05 with hours shown.
    if (hours > 0 || showHours) {
        return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
    }
    if (minutes > 0 || showMinutes) {
        return Format("{0:00}:{1:00}", minutes, seconds);
    }
    return Format("{0:00}", seconds);
}

} // namespace Vexlin
