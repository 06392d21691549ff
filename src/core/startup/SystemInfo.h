#pragma once

#include "core/startup/IStartupSystemAsync.h"

#include <QList>
#include <QString>

#include <memory>

namespace Vexlin {

/// What follows when a system fails to start.
enum class SystemStartupType {
    /// Nothing.
    MINOR,
    /// Only the step run that it was registered for selects it again.
    DESIRABLE,
    /// It runs again only when its step is retried.
    SIGNIFICANT,
    /// Every later step run tries it again, and the user is told if it has still failed at the end.
    MAJOR,
    /// Its step fails, and is retried until it succeeds.
    CRITICAL,
};

/// The start-up manager's record of one system.
struct SystemInfo {
    bool IsSwitchedOff() const { return System->Enabled() == false; }
    bool HasFailed() const { return Result == false && !IsSwitchedOff(); }
    bool IsEssential() const { return StartupType >= SystemStartupType::MAJOR; }

    QString Name;
    /// Systems last the whole run.
    IStartupSystemAsync* System = nullptr;
    SystemStartupType StartupType = SystemStartupType::SIGNIFICANT;
    /// Its share of the loading bar, in percentage points before scaling.
    float LoadingProgress = 0;
    /// What must have ended before each of its runs.
    QList<Task<>> PendingTasks;

    /// The number of the step run that followed its registration.
    int Step = 0;
    /// The outcome of its last run; no value before the first.
    std::optional<bool> Result;
};

using SystemInfoPtr = std::shared_ptr<SystemInfo>;

} // namespace Vexlin
