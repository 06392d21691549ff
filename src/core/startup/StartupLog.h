#pragma once

#include "core/logging/VELog.h"
#include "engine/text/Format.h"

/// The lines that start-up writes to the app's log. Each takes a composite format.
namespace Vexlin::StartupLog {

inline constexpr auto Prefix = "<color=green>[StartupManager]</color> ";

void Log(const QString& pattern, const auto&... arguments) {
    VELog::Log(Prefix + Format(pattern, arguments...));
}

void LogError(const QString& pattern, const auto&... arguments) {
    VELog::LogError(Prefix + Format(pattern, arguments...));
}

} // namespace Vexlin::StartupLog
