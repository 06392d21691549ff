#pragma once

#include <QString>

#include <exception>

namespace Vexlin {

/// The crash-reporting service. On the desktop it contacts nobody: each report is a line of JSON in a file of
/// the data folder.
class CrashReporter {
public:
    static constexpr auto FileName = "crash-reports.jsonl";

    static void SetUserId(const QString& userId);
    /// A fact that accompanies every later report.
    static void SetCustomKey(const QString& key, const QString& value);

    static void Log(const QString& message);
    static void Report(const std::exception& failure);
};

} // namespace Vexlin
