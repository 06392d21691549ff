#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <functional>

namespace Vexlin {

class TextItem;

/// A countdown text: "Ends in 1:30", updated once a second, that calls back once when it reaches the end.
class TimerView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTextMeshProUGUI(const Ref<TextItem>& text);
    /// A still time. `formatText` takes the span's hours, minutes and seconds as its three arguments.
    void SetStaticTime(TimeSpan remainingTime, const QString& prefixText = {},
                       const QString& formatText = {});

    void StartTimer(DateTime EndDate, const QString& prefixText = {}, const QString& completedText = {},
                    const QString& suffixText = {}, OwnedCallback<> completedCb = {});
    void StartTimer(TimeSpan remainingTime, const QString& prefixText = {}, const QString& completedText = {},
                    const QString& suffixText = {}, OwnedCallback<> completedCb = {});
    void StartTimer();
    /// Stops showing the count; a later start goes on from the end date.
    void StopCountdown() { timerActivated = false; }

    void UpdateTimer();

private:
    Routine Tick();
    QString Compose(const QString& time) const;

    AUTHORED_REF(TextItem, timeRemaining);
    AUTHORED(bool, allowColorsControl, false);
    AUTHORED(int, endingSoonTimeInSeconds, 0);
    AUTHORED(QColor, defaultColor, QColor(Qt::black));
    AUTHORED(QColor, endingSoonColor, QColor(Qt::black));

    QString prefix;
    QString suffix;
    QString completed;
    DateTime endDate;
    OwnedCallback<> completedCallback;
    bool timerStarted = false;
    bool timerActivated = false;
};

} // namespace Vexlin
