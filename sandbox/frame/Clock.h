#pragma once

#include <QDateTime>

#include <optional>

namespace Vexlin::Sandbox {

/// The time that every rule of the sandbox goes by. It follows the machine's until a control moves or
/// freezes it.
class Clock {
public:
    QDateTime Now() const { return frozenAt.value_or(QDateTime::currentDateTimeUtc().addMSecs(offsetMs)); }

    void Set(const QDateTime& time) {
        offsetMs = QDateTime::currentDateTimeUtc().msecsTo(time);
        if (frozenAt) {
            frozenAt = time;
        }
    }

    void SetFrozen(bool frozen) {
        const QDateTime now = Now();
        frozenAt = frozen ? std::optional(now) : std::nullopt;
        Set(now);
    }

private:
    qint64 offsetMs = 0;
    std::optional<QDateTime> frozenAt;
};

} // namespace Vexlin::Sandbox
