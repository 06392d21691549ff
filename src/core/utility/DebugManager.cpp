/*
 * Keeps the debug mode switch in the player prefs and, while it is on, logs successful service
 * calls with their durations. A ServiceCallTiming notes the time when it is built and at Answered,
 * and LogSuccess turns these into two spans for LogSuccessfulCall. Answered must therefore come
 * before LogSuccess.
 */
#include "core/utility/DebugManager.h"

#include "core/prefs/ExtendedPlayerPrefs.h"
#include "core/time/ExtendedTime.h"
#include "engine/events/EngineLog.h"
#include "engine/objects/Application.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

constexpr auto IsDebugModeName = "isDebugMode";
constexpr auto IsDebugMenuVisibleName = "isDebugMenuVisible";
constexpr double OneMillisecond = 0.001;

} // namespace

bool DebugManager::IsDebugMode() {
    return ExtendedPlayerPrefs::GetBool(IsDebugModeName, false);
}

void DebugManager::SetIsDebugMode(bool isOn) {
    // Writes and logs only on a change; a switch never set reads as off, so turning it off then
    // does nothing.
    if (isOn != IsDebugMode()) {
        ExtendedPlayerPrefs::SetBool(IsDebugModeName, isOn);
        EngineLog::Info(Format("DebugManager {0} debug mode", isOn ? "enabled" : "disabled"));
    }
}

bool DebugManager::IsDebugMenuVisible() {
    return ExtendedPlayerPrefs::GetBool(IsDebugMenuVisibleName, false);
}

void DebugManager::LogSuccessfulCall(const QString& service, const QString& operation, double requestSeconds,
                                     double handlingSeconds) {
    if (!IsDebugMode()) {
        return;
    }
    // Handling time is shown from one millisecond up: 0.25 and 0.012 give "(0.250sec. +
    // 0.012sec.)", but 0.25 and 0.0004 give "(0.250sec.)".
    if (handlingSeconds >= OneMillisecond) {
        EngineLog::Info(Format("{0} successfully executed {1} ({2:0.000}sec. + {3:0.000}sec.)", service,
                               operation, requestSeconds, handlingSeconds));
    } else {
        EngineLog::Info(
            Format("{0} successfully executed {1} ({2:0.000}sec.)", service, operation, requestSeconds));
    }
}

ServiceCallTiming::ServiceCallTiming(QString service, QString operation)
    : service(std::move(service)), operation(std::move(operation)),
      start(ExtendedTime::RealtimeSinceStartup()) {}

void ServiceCallTiming::Answered() {
    answered = ExtendedTime::RealtimeSinceStartup();
}

void ServiceCallTiming::LogSuccess() const {
    // Built at 10.0, answered at 10.25 and logged at 10.262, a call took 0.25 seconds to answer
    // and 0.012 to handle.
    DebugManager::LogSuccessfulCall(service, operation, answered - start,
                                    ExtendedTime::RealtimeSinceStartup() - answered);
}

bool DebugManager::ApplicationQuitting() {
    return Application::IsQuitting();
}

} // namespace Vexlin
