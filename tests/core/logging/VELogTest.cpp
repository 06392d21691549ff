/*
 * Checks which log messages get through the level and tag filters, how a line is laid out, and
 * where it ends up: the ordinary log, the edition's own file or the crash log. Filters come from
 * settings text, so each filter test sets them before its first message. The fixture fixes the
 * clock, which lets whole lines be compared.
 */
#include "core/logging/VELog.h"

#include "core/logging/StackTraceUtility.h"
#include "engine/events/Guard.h"
#include "engine/time/Clock.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

#include <QFile>

namespace Vexlin {
namespace {

using Testing::UseSettings;

struct Logging : Testing::EngineTest {
    // The time is given as local and converted to UTC, so the stamps read 09:08:07.006 in whatever
    // time zone the tests run.
    Logging() { Clock::SetUtcNow(DateTime(2024, 5, 1, 9, 8, 7).AddMilliseconds(6).ToUniversalTime()); }

    // A file that cannot be opened reads as empty text.
    static QString Contents(const QString& name) {
        QFile file(DataFolder::File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QString();
    }
};

TEST_F(Logging, FiltersByLevel) {
    UseSettings("[Config]\nLogTags = [all]\nLogLevels = [Error]");
    ExpectProblem("[Vexlin]");
    VELog::LogWarning("dropped");
    VELog::LogError("x");
    // A null exception pointer is still logged, as Unknown.
    VELog::LogException(nullptr);
    EXPECT_EQ(LogLines(), (QStringList{"09:08:07.006 [Vexlin] x", "09:08:07.006 [Vexlin] Unknown"}));
}

TEST_F(Logging, FiltersByTag) {
    UseSettings("[Config]\nLogTags =\nLogLevels =");
    VELog::Log("dropped", "Store");
    VELog::AddTag("Store");
    // With no tags set, the first message is dropped for its tag; once Store is added, an untagged
    // message is still dropped.
    VELog::Log("dropped");
    VELog::Log("x", "Store");
    EXPECT_EQ(LogLines(), QStringList{"09:08:07.006 [Vexlin] [Store] x"});
}

TEST_F(Logging, ReportsItsOwnCorruptFilter) {
    UseSettings("[Config]\nLogLevels = [Loud]");
    ExpectProblem("Cannot convert value 'Loud' to type: LogLevels");
    // A level that cannot be parsed is reported but does not silence the log.
    VELog::Log("x");
    EXPECT_TRUE(WasLogged("[Vexlin] x"));
}

TEST_F(Logging, FileLinesGoOnlyToTheEditionsFile) {
    VELog::Log("x", VELog::c_AllTag, true);
    VELog::LogException(std::make_exception_ptr(std::runtime_error("broken")), "Area", true);
    EXPECT_TRUE(
        Contents("Zezezuve.log")
            .startsWith("09:08:07.006 [Vexlin] x\n09:08:07.006 [Vexlin] [Area] std::runtime_error: broken"));
    // The last argument sends a line to the file instead of the ordinary log, not in addition to
    // it.
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(Logging, OnlyUnhandledExceptionsReachTheCrashLog) {
    ExpectProblem("runtime_error");
    VELog::LogException(std::make_exception_ptr(std::runtime_error("handled")));
    Guarded([] { throw std::runtime_error("escaped"); });
    // The handled exception came first, so a crash log that starts with the escaped one shows that
    // the other never got there.
    EXPECT_TRUE(Contents("vexlinCrash.log").startsWith("std::runtime_error: escaped\n"));
    EXPECT_TRUE(Contents("vexlinCrash.log").contains("at Vexlin.ReportException("));
}

TEST(StackTraceUtility, CountsFramesFromItself) {
    EXPECT_EQ(StackTraceUtility::GetMethodToString(0).toStdString(),
              "StackTraceUtility.GetMethodToString(int)");
    // This method counts from its caller, so it takes -1 to name itself where the other takes 0.
    EXPECT_EQ(StackTraceUtility::GetPreviousMethodToString(-1).toStdString(),
              "StackTraceUtility.GetPreviousMethodToString(int)");
}

} // namespace
} // namespace Vexlin
