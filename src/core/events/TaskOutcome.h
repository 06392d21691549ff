#pragma once

#include <QString>

namespace Vexlin {

/// The result of an asynchronous step that only succeeds or fails: `auto [success, error] = co_await Load();`
struct TaskOutcome {
    bool success = false;
    /// Why the step failed. A few steps also pass a warning along with their success.
    QString error;

    static TaskOutcome Success() { return {true, {}}; }
    static TaskOutcome Failure(const QString& error = {}) { return {false, error}; }
    /// Its text is the program's own, so a give-up allocates nothing for it.
    static TaskOutcome Cancelled() { return Failure(QStringLiteral("Cancelled")); }

    bool operator==(const TaskOutcome&) const = default;
};

} // namespace Vexlin
