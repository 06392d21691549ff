#pragma once

#include <QList>
#include <QString>

#include <exception>

namespace Vexlin {

/// Log tags that several areas share.
struct VETag {
    static constexpr auto VETAG_ENDPOINT = "endpoint";
    static constexpr auto VETAG_IAP = "InAppPurchase";
    static constexpr auto VETAG_SWRVE = "Swrve";
};

/// The app's logger. It filters lines by the tags and levels of [Config] LogTags and LogLevels, stamps them,
/// and sends them to the console or else to the edition's log file. Exceptions that nothing handled also go
/// to a crash log. Once the main thread has used it, workers may too.
class VELog {
public:
    enum class LogLevels { None, All, Debug, Warning, Error, Exception };

    /// The tag of lines that belong to no area; in the filter it lets every tag through.
    static constexpr auto c_AllTag = "all";
    static constexpr auto c_UnknownLog = "Unknown";

    /// Reads the filter and opens the crash log. The first line logged does this by itself.
    static void Initialize();

    // A line for the file that cannot be written throws std::runtime_error.
    static void Log(const QString& message, const QString& tag = c_AllTag, bool isFileLog = false);
    static void LogWarning(const QString& message, const QString& tag = c_AllTag, bool isFileLog = false);
    static void LogError(const QString& message, const QString& tag = c_AllTag, bool isFileLog = false);
    static void LogException(const std::exception_ptr& exception = std::current_exception(),
                             const QString& tag = c_AllTag, bool isFileLog = false);

    /// With no tag in the filter nothing passes.
    static void AddTag(const QString& tag);

    /// With no level in the filter everything passes.
    static QList<LogLevels> Levels();
    static void SetLevels(const QList<LogLevels>& levels);

    /// The debug switches that open the filter.
    static void SetLogAll(bool allLevels, bool allTags);
};

} // namespace Vexlin
