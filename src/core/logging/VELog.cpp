/*
 * Filters messages by level and tag, stamps them and sends them to the engine's log or to a file
 * named after the bundle. One filter is shared by all threads, and the functions here reach it
 * through WithFilter, which sets logging up on first use and then holds the lock. Plain messages
 * go through Write, while exceptions take a path of their own. Uncaught failures go to a separate
 * crash log, past the filter.
 */
#include "core/logging/VELog.h"

#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/logging/StackTraceUtility.h"
#include "core/utility/DebugManager.h"
#include "engine/events/EngineLog.h"
#include "engine/events/Guard.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "platform/storage/DataFolder.h"

#include <QFile>

#include <atomic>
#include <mutex>

namespace Vexlin {

namespace {

using LogLevels = VELog::LogLevels;

constexpr auto CrashLogName = "vexlinCrash.log";

struct Filter {
    std::mutex mutex;
    QStringList tags;
    QList<LogLevels> levels;
    bool passesAllTags = false;
    bool passesAllLevels = false;

    bool Passes(LogLevels level, const QString& tag) const {
        // An empty list of levels lets every level pass, but an empty list of tags lets nothing
        // through unless passesAllTags is set.
        return (passesAllTags || tags.contains(VELog::c_AllTag) || tags.contains(tag)) &&
               (passesAllLevels || levels.isEmpty() || levels.contains(LogLevels::All) ||
                levels.contains(level));
    }
};

// Never destroyed: the destructors of other statics may still log.
Filter& TheFilter() {
    static auto* const filter = new Filter;
    return *filter;
}

/// Runs `action` on the filter, under its lock. The action must not log.
template <class Action>
auto WithFilter(Action action) {
    // Comes before the lock, because Initialize takes the lock itself through this function and
    // the mutex is not recursive. When a setter is the first call, the configuration is thus
    // loaded before the setter's change and does not overwrite it.
    VELog::Initialize();
    const std::scoped_lock lock(TheFilter().mutex);
    return action(TheFilter());
}

bool AppendToFile(const QString& name, const QString& text) {
    QFile file(DataFolder::File(name));
    // Writing may only fill a buffer; the flush brings a failure out in the result.
    return file.open(QIODevice::Append) && file.write(text.toUtf8()) >= 0 && file.flush();
}

void AppendToLogFile(const QString& text) {
    const QString name = GameConfig::BundleString() + ".log";
    if (!AppendToFile(name, text)) {
        throw std::runtime_error("Cannot write to " + name.toStdString());
    }
}

void RecordCrash(const std::exception_ptr& failure) {
    // A failed write is passed over here, unlike in AppendToLogFile, which throws.
    AppendToFile(CrashLogName, DescribeException(failure) + '\n' + StackTraceUtility::GetStackTrace());
}

void OpenCrashLog() {
    SetUnhandledExceptionHandler(&RecordCrash);
    // The call returns the handler it replaces, and the new one hands over to it after recording
    // the crash.
    static const std::terminate_handler previous = std::set_terminate([] {
        RecordCrash(std::current_exception());
        previous();
    });
}

bool Passes(LogLevels level, const QString& tag) {
    return WithFilter([&](const Filter& filter) { return filter.Passes(level, tag); });
}

QString Stamped(const QString& text, const QString& tag) {
    // The text "Bought" with the tag "Store" gives "12:30:05.120 [Vexlin] [Store] Bought";
    // c_AllTag adds no prefix.
    const QString prefix = tag == VELog::c_AllTag ? QString() : '[' + tag + "] ";
    return Format("{0:HH:mm:ss.fff} [Vexlin] {1}{2}", Clock::Now(), prefix, text);
}

void Write(LogLevels level, EngineLog::Level channel, const QString& message, const QString& tag,
           bool isFileLog) {
    // The lock is free again once this returns, so whatever the writing sets off may log too.
    if (!Passes(level, tag)) {
        return;
    }
    const QString line = Stamped(message.isEmpty() ? VELog::c_UnknownLog : message, tag);
    if (isFileLog) {
        AppendToLogFile(line + '\n');
    } else {
        EngineLog::Write(channel, line);
    }
}

} // namespace

void VELog::Initialize() {
    // Reading the configuration may itself log, and then meets as much of the filter as is known.
    static std::atomic<bool> hasBegun = false;
    // Lets exactly one call through; the nested calls that come from WithFilter below return here
    // at once.
    if (hasBegun.exchange(true)) {
        return;
    }
    OpenCrashLog();
    // Read outside the lock, since a log call made while reading needs the lock itself.
    const QStringList tags = ConfigManager::GetArray<QString>(ConfigSection::Config, "LogTags");
    WithFilter([&](Filter& filter) { filter.tags = tags; });
    SetLevels(ConfigManager::GetArray<LogLevels>(ConfigSection::Config, "LogLevels"));
    SetLogAll(DebugManager::LogAllVELevels, DebugManager::LogAllVETags);
}

void VELog::Log(const QString& message, const QString& tag, bool isFileLog) {
    Write(LogLevels::Debug, EngineLog::Level::Info, message, tag, isFileLog);
}

void VELog::LogWarning(const QString& message, const QString& tag, bool isFileLog) {
    Write(LogLevels::Warning, EngineLog::Level::Warning, message, tag, isFileLog);
}

void VELog::LogError(const QString& message, const QString& tag, bool isFileLog) {
    Write(LogLevels::Error, EngineLog::Level::Error, message, tag, isFileLog);
}

void VELog::LogException(const std::exception_ptr& exception, const QString& tag, bool isFileLog) {
    if (!exception) {
        // An empty message becomes c_UnknownLog, and here the Error level, not Exception, decides
        // whether it passes.
        LogError({}, tag, isFileLog);
        return;
    }
    // Checked before the description and the stack trace are built, so that a filtered exception
    // costs neither.
    if (!Passes(LogLevels::Exception, tag)) {
        return;
    }
    const QString text = DescribeException(exception);
    if (isFileLog) {
        AppendToLogFile(Format("{0} {1} {2}", Stamped(text, tag), StackTraceUtility::GetStackTrace(), "\n"));
    } else {
        EngineLog::Write(EngineLog::Level::Exception, text);
    }
}

void VELog::AddTag(const QString& tag) {
    if (tag.isEmpty()) {
        EngineLog::Warning("Failed to add VELog tag, because it was null or empty.");
        return;
    }
    WithFilter([&](Filter& filter) { filter.tags.append(tag); });
}

QList<LogLevels> VELog::Levels() {
    // Returns a copy, which the caller can read after the lock is released.
    return WithFilter([](const Filter& filter) { return filter.levels; });
}

void VELog::SetLevels(const QList<LogLevels>& levels) {
    WithFilter([&](Filter& filter) { filter.levels = levels; });
}

void VELog::SetLogAll(bool allLevels, bool allTags) {
    WithFilter([&](Filter& filter) {
        filter.passesAllLevels = allLevels;
        filter.passesAllTags = allTags;
    });
}

} // namespace Vexlin
