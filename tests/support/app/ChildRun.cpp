/*
 * Runs the current test again in a second process and hands it its run number, folders and sandbox
 * port through environment variables. `Execute` writes these variables in the parent and `Current`
 * reads them back in the child, so both must agree on names and formats. The run number doubles as
 * the mark of a child: without it, `Current` returns nothing.
 */
#include "tests/support/app/ChildRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace Vexlin::Testing {
namespace {

constexpr auto NumberVariable = "VEXLIN_RUN_NUMBER";
constexpr auto DataFolderVariable = "VEXLIN_RUN_DATA";
constexpr auto SandboxFolderVariable = "VEXLIN_RUN_SANDBOX";
constexpr auto SandboxPortVariable = "VEXLIN_RUN_PORT";
constexpr int NoTimeout = -1;

// Works only while a test is running, since GoogleTest has no current test info outside of one.
QString CurrentTestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return QString("%1.%2").arg(test.test_suite_name(), test.name());
}

} // namespace

std::optional<ChildRun> ChildRun::Current() {
    if (!qEnvironmentVariableIsSet(NumberVariable)) {
        return std::nullopt;
    }
    return ChildRun{.number = qEnvironmentVariableIntValue(NumberVariable),
                    .dataFolder = qEnvironmentVariable(DataFolderVariable),
                    .sandboxFolder = qEnvironmentVariable(SandboxFolderVariable),
                    .sandboxPort = quint16(qEnvironmentVariableIntValue(SandboxPortVariable))};
}

bool ChildRun::Execute() const {
    // Starts from the parent's own environment, so that the child keeps everything else that was
    // set for the test program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(NumberVariable, QString::number(number));
    environment.insert(DataFolderVariable, dataFolder);
    environment.insert(SandboxFolderVariable, sandboxFolder);
    environment.insert(SandboxPortVariable, QString::number(sandboxPort));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Has the kernel kill the child when its parent dies. The wait below has no time limit, so a
    // parent that was stopped from outside would otherwise leave the child running.
    child.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + CurrentTestName()});
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return child.waitForFinished(NoTimeout) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == EXIT_SUCCESS;
}

} // namespace Vexlin::Testing
