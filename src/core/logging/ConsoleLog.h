#pragma once

#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin {

/// Writes composite formats straight to the console, each behind the name of the class that speaks.
class ConsoleLog {
public:
    constexpr explicit ConsoleLog(const char* speaker) : speaker(speaker) {}

    void Info(const QString& pattern, const auto&... arguments) const {
        EngineLog::Info(Prefix() + Format(pattern, arguments...));
    }

    void Warning(const QString& pattern, const auto&... arguments) const {
        EngineLog::Warning(Prefix() + Format(pattern, arguments...));
    }

    void Error(const QString& pattern, const auto&... arguments) const {
        EngineLog::Error(Prefix() + Format(pattern, arguments...));
    }

private:
    QString Prefix() const { return QString("<color=cyan>[%1]</color> ").arg(speaker); }

    const char* speaker;
};

} // namespace Vexlin
