#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

#include <exception>

namespace Vexlin {

/// Tags crash reports with the user and the profile, and forwards handled failures and log lines to them once
/// it has been initialised; before that they are dropped.
class CrashlyticsManager : public StartupSingleton<CrashlyticsManager>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    /// Only the first call acts.
    void InitializeCrashlytics();
    bool IsInitialized() const { return initialized; }

    void Log(const QString& message) const;
    void LogException(const std::exception& exception) const;

private:
    bool initialized = false;
};

/// Asks for the user's consent to tracking across apps where the system has such a prompt. The desktop has
/// none, so there is nothing to ask.
class AppTrackingTransparencyManager : public StartupSingleton<AppTrackingTransparencyManager>,
                                       public IStartupSystemAsync {
public:
    /// No value: nothing stores a choice, so the system is always started.
    std::optional<bool> Enabled() const override { return std::nullopt; }
    Task<bool> StartupAsync() override;
};

/// Holds the place in start-up of the reporter of unhandled failures, which the engine's guard on every entry
/// from Qt already is.
class VexlinExceptionReporter : public StartupSingleton<VexlinExceptionReporter>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override;
};

} // namespace Vexlin
