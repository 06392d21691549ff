/*
 * Writes either a fixed time or a countdown to a UTC end date into a text item. The StartTimer
 * overloads lead to the one without arguments, which launches a single endless tick per view, and
 * timerActivated decides whether a tick does anything. UpdateTimer works out the time left from
 * the clock each time, so late ticks do not add up to an error. SetStaticTime leaves a running
 * countdown on, and the next tick writes over it unless StopCountdown is called.
 */
#include "ui/widgets/meters/TimerView.h"

#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {
namespace {

constexpr Seconds TickInterval = 1s;

} // namespace

void TimerView::SetTextMeshProUGUI(const Ref<TextItem>& text) {
    timeRemaining = text;
}

void TimerView::SetStaticTime(TimeSpan remainingTime, const QString& prefixText, const QString& formatText) {
    if (!timeRemaining) {
        return;
    }
    timeRemaining->SetColor(defaultColor);
    const QString time = formatText.isEmpty() ? UIUtility::FormatTimeDisplay(remainingTime)
                                              : Format(formatText, remainingTime.Hours(),
                                                       remainingTime.Minutes(), remainingTime.Seconds());
    timeRemaining->SetText(prefixText.isEmpty() ? time : prefixText + " " + time);
}

void TimerView::StartTimer(DateTime EndDate, const QString& prefixText, const QString& completedText,
                           const QString& suffixText, OwnedCallback<> completedCb) {
    // Only a local date is converted; any other kind keeps its ticks and is taken as UTC, to match
    // Clock::UtcNow.
    endDate = EndDate.Kind() == DateTimeKind::Local ? EndDate.ToUniversalTime()
                                                    : DateTime::FromTicks(EndDate.Ticks(), DateTimeKind::Utc);
    prefix = prefixText;
    completed = completedText;
    suffix = suffixText;
    completedCallback = std::move(completedCb);
    StartTimer();
}

void TimerView::StartTimer(TimeSpan remainingTime, const QString& prefixText, const QString& completedText,
                           const QString& suffixText, OwnedCallback<> completedCb) {
    StartTimer(Clock::UtcNow() + remainingTime, prefixText, completedText, suffixText,
               std::move(completedCb));
}

void TimerView::StartTimer() {
    timerActivated = true;
    if (timerStarted) {
        // Not a second later with the old text.
        UpdateTimer();
        return;
    }
    // Never cleared, so a restart cannot launch a second tick.
    timerStarted = true;
    // It counts on while the view is hidden, so that it is right when it shows again.
    Tick().Detach();
}

Routine TimerView::Tick() {
    while (true) {
        UpdateTimer();
        co_await Delay(TickInterval);
    }
}

// The prefix wins: when both are set, the suffix is not shown.
QString TimerView::Compose(const QString& time) const {
    if (!prefix.isEmpty()) {
        return Format("{0} {1}", prefix, time);
    }
    if (!suffix.isEmpty()) {
        return Format("{0} {1}", time, suffix);
    }
    return time;
}

void TimerView::UpdateTimer() {
    if (!timerActivated) {
        return;
    }
    const DateTime now = Clock::UtcNow();
    const TimeSpan left = endDate - now;
    QString text = Compose(UIUtility::FormatTimeDisplay(left));
    if (endDate <= now) {
        text = completed.isEmpty() ? Compose(UIUtility::FormatTimeDisplay(0)) : completed;
    }
    if (timeRemaining) {
        timeRemaining->SetText(text);
        if (allowColorsControl) {
            // The limit is inclusive: with 10, exactly 10 s left takes the ending-soon color.
            timeRemaining->SetColor(left.TotalSeconds() <= endingSoonTimeInSeconds ? endingSoonColor
                                                                                   : defaultColor);
        }
    }
    // Without a callback the timer stays active and goes on writing the finished text.
    if (left.TotalSeconds() <= 0 && completedCallback) {
        // Cleared before the call, or a restart from within the callback would be switched off
        // again.
        timerActivated = false;
        // Taken first, as the callback may start the timer again.
        const auto callback = completedCallback;
        callback();
    }
}

} // namespace Vexlin
