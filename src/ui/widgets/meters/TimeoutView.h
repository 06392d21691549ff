#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/text/TimeSpan.h"

#include <functional>

namespace Vexlin {

class TextItem;

/// A label that counts down to a moment on the engine's clock (or up from one) in words, such as "2 days 5
/// h", or in clock digits, such as 01:02:04. When the time is up it shows a timed-out text and calls
/// `OnTimerEnd`, once a second while it runs.
class TimeoutView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Called at each update once the time is up.
    OwnedCallback<> OnTimerEnd;

    void SetTimeout(TimeSpan timeout);
    void SetTimeout(double timeoutSeconds);
    /// `time` is a moment on the engine's clock (`Clock::Time`).
    void SetTime(double time);
    void StartTimeout() { started = true; }
    /// Freezes the label without hiding it.
    void StopTimeout() { started = false; }
    void SetTimedOutTemplate(const QString& term);
    /// Shows `hiddenText` and stops.
    void Hide();
    void HandleOnTimerEnd();

    /// The time text for `span`, in the form the authored flags choose.
    QString TimeText(TimeSpan span) const;
    /// The word form: "Common/X_DAYS" and its kin.
    static QString WordForm(TimeSpan span, bool abbreviations);
    /// The digit form; spans of a day or more fall back to words unless days are always shown.
    static QString DigitForm(TimeSpan span, bool showDays, bool showHours, bool showMinutes,
                             bool abbreviations);

protected:
    void Update() override;

private:
    double CurrentValue() const;
    void UpdateLabel(TimeSpan span);

    AUTHORED_REF(TextItem, timeoutText);
    AUTHORED(bool, remainingMode, true);
    AUTHORED(bool, simpleViewMode, false);
    AUTHORED(bool, showDaysInSimpleViewMode, false);
    AUTHORED(bool, showHoursInSimpleViewMode, false);
    AUTHORED(bool, showMinutesInSimpleViewMode, false);
    AUTHORED(bool, useAbbreviations, false);
    /// Wraps the time text when it holds "{0}".
    AUTHORED(QString, timeTemplate, QString());
    AUTHORED(QString, hiddenText, "---");
    AUTHORED(QString, timedOutTemplate, "Contests/IN_PROGRESS");

    double time = 0;
    TimeSpan timeSpan;
    bool visible = false;
    bool started = false;
    bool displayingStaticTimedOut = false;
};

} // namespace Vexlin
