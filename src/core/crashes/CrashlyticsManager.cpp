/*
 * Passes user details, log lines and exceptions to CrashReporter behind one flag, which
 * InitializeCrashlytics sets.
 */
#include "core/crashes/CrashlyticsManager.h"

#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "platform/crashes/CrashReporter.h"

namespace Vexlin {

void CrashlyticsManager::InitializeCrashlytics() {
    // Sets the flag and reads its old value in one step, so a second call leaves here.
    if (std::exchange(initialized, true)) {
        return;
    }
    // Both values are read once, so a later change to them is not sent from here.
    CrashReporter::SetUserId(NorkaPlayerPrefs::p_Name.Value());
    CrashReporter::SetCustomKey("profile id", NorkaPlayerPrefs::p_ProfileId.Value());
}

void CrashlyticsManager::Log(const QString& message) const {
    if (initialized) {
        CrashReporter::Log(message);
    }
}

void CrashlyticsManager::LogException(const std::exception& exception) const {
    if (initialized) {
        CrashReporter::Report(exception);
    }
}

Task<bool> AppTrackingTransparencyManager::StartupAsync() {
    co_await NextFrame();
    co_return true;
}

Task<bool> VexlinExceptionReporter::StartupAsync() {
    co_await NextFrame();
    co_return true;
}

} // namespace Vexlin
