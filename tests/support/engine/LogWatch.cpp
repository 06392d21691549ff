/*
 * Watches Qt's message handler and the engine's log for as long as the object lives, and fails the
 * running test on unannounced problems. Both sources end in Note, which records the line, strikes
 * off the expectations it meets and judges it at once, so a problem has to be announced before it
 * is logged. Expectations still open are reported by the destructor.
 */
#include "tests/support/engine/LogWatch.h"

#include "engine/objects/RequiredFields.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

// Qt's handler is a plain function and reaches the watch through this pointer. It is set before
// the handler goes in and cleared after it comes out; a second watch at the same time would take
// it over.
LogWatch* current = nullptr;

/// Complaints about the machine that runs the tests, not about the app.
bool IsAboutPlatform(const QMessageLogContext& context, const QString& message) {
    return QByteArrayView(context.category).startsWith("qt.qpa") || message.startsWith("QStandardPaths");
}

/// What Qt's web engine says of its own types each time it is imported, and of its own scripts.
bool IsAboutWebEngine(const QString& message) {
    return (message.startsWith("QWebEngine") && message.endsWith("You should not use it as a QML type.")) ||
           message.startsWith("crbug/");
}

} // namespace

LogWatch::LogWatch() {
    current = this;
    previousHandler = qInstallMessageHandler(&OnQtMessage);
    EngineLog::SetObserver([this](EngineLog::Level level, const QString& line) {
        // Levels above Error are problems too, but only Error itself is marked as an error line,
        // so AllowErrorLines does not excuse the higher ones.
        Note(line, level >= EngineLog::Level::Error, level == EngineLog::Level::Error);
    });
}

LogWatch::~LogWatch() {
    EngineLog::SetObserver({});
    qInstallMessageHandler(previousHandler);
    current = nullptr;
    for (const QString& text : stillExpected) {
        ADD_FAILURE() << "This problem was expected, but never logged: " << qPrintable(text);
    }
}

void LogWatch::ExpectProblem(const QString& text) {
    const std::scoped_lock lock(mutex);
    allowed.append(text);
    // The two lists differ in lifetime: the first match removes the text here, while its entry in
    // `allowed` goes on excusing repeats.
    stillExpected.append(text);
}

void LogWatch::AllowProblem(const QString& text) {
    const std::scoped_lock lock(mutex);
    allowed.append(text);
}

void LogWatch::AllowErrorLines() {
    const std::scoped_lock lock(mutex);
    allowsErrorLines = true;
}

QStringList LogWatch::LogLines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

void LogWatch::OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool isProblem = type != QtDebugMsg && type != QtInfoMsg && !IsAboutPlatform(context, message) &&
                           !IsAboutWebEngine(message);
    EngineLog::Print(isProblem ? EngineLog::Level::Warning : EngineLog::Level::Info, message);
    current->Note(message, isProblem);
}

void LogWatch::Note(const QString& line, bool isProblem, bool isErrorLine) {
    // Qt calls its handler on whichever thread logs, so the lists are shared between threads.
    const std::scoped_lock lock(mutex);
    lines.append(line);
    const auto isInLine = [&](const QString& text) { return line.contains(text); };
    stillExpected.removeIf(isInLine);
    // No spoiled answer excuses a template that left a required field unset.
    const bool excused =
        isErrorLine && allowsErrorLines && !line.contains(QLatin1String(Detail::UnsetRequiredFieldReport));
    // Announced texts are checked apart from `excused`, so a test can still announce the report of
    // an unset field by its text.
    if (isProblem && !excused && std::ranges::none_of(allowed, isInLine)) {
        ADD_FAILURE() << "Unexpected problem: " << qUtf8Printable(line);
    }
}

} // namespace Vexlin::Testing
