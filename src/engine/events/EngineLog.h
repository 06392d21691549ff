#pragma once

#include <QStringList>

#include <functional>

namespace Vexlin {

/// The console that every log line ends on. It prints to the standard error stream until the app's logger
/// takes it over. Any thread may write.
class EngineLog {
public:
    enum class Level { Info, Warning, Error, Exception };
    using Sink = std::function<void(Level, const QString&)>;

    static void Info(const QString& message) { Write(Level::Info, message); }
    static void Warning(const QString& message) { Write(Level::Warning, message); }
    static void Error(const QString& message) { Write(Level::Error, message); }
    static void Write(Level level, const QString& message);

    /// Sends every line to `sink` instead of printing it; an empty sink restores printing.
    static void SetSink(Sink sink);

    /// Also shows every line to `observer`, whichever sink is set. Tests watch for errors with it.
    static void SetObserver(Sink observer);

    /// Qt's own debug lines, and those of QML's console, are printed unless this is switched off.
    static void SetDebugOutputEnabled(bool enabled);

    /// The last lines written, oldest first, for an on-screen console.
    static QStringList RecentLines();

    /// Prints a line, past the sink and the observer.
    static void Print(Level level, const QString& message);
};

} // namespace Vexlin
