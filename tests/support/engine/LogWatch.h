#pragma once

#include "engine/events/EngineLog.h"

#include <QStringList>

#include <mutex>

namespace Vexlin::Testing {

/// Fails the test on every Qt or QML warning, error line and escaped exception that was not announced.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Announces problems that contain `text`. The test fails unless there is at least one.
    void ExpectProblem(const QString& text);

    /// Announces problems that contain `text`, and may or may not occur.
    void AllowProblem(const QString& text);

    /// Lets the app's own error lines pass, as where the test spoils the server's answers on purpose. Qt and
    /// QML warnings and escaped exceptions still fail the test.
    void AllowErrorLines();

    /// Every line so far, of any level.
    QStringList LogLines() const;
    bool WasLogged(const QString& text) const { return !LogLines().filter(text).isEmpty(); }

private:
    static void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void Note(const QString& line, bool isProblem, bool isErrorLine = false);

    mutable std::mutex mutex;
    QStringList lines;
    QStringList allowed;
    QStringList stillExpected;
    bool allowsErrorLines = false;
    QtMessageHandler previousHandler;
};

} // namespace Vexlin::Testing
