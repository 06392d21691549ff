#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

QProcess* StartCopy(const QStringList& arguments) {
    auto* copy = new QProcess;
    copy->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VEXLIN_TEST_RENDER_LOOP", "threaded");
    copy->setProcessEnvironment(environment);
    copy->start(QCoreApplication::applicationFilePath(), arguments);
    return copy;
}

/// The other tests of this program, as gtest lists them.
QStringList OtherTests() {
    const std::unique_ptr<QProcess> list(
        StartCopy({"--gtest_list_tests", "--gtest_filter=-DrawingThread.*"}));
    list->waitForFinished();
    QStringList tests;
    QString suite;
    for (const QString& line : QString::fromUtf8(list->readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(' ')) {
            suite = line.trimmed();
        } else {
            tests.append(suite + line.trimmed().section(' ', 0, 0));
        }
    }
    return tests;
}

/// The shipped app draws on a thread of its own, where these tests step the basic loop. Each of them runs
/// again, in a process of its own as here, under Qt's threaded loop: every layer, texture, page and surface
/// must reach the screen as it does here, with no crash and nothing that either thread refuses or warns of.
TEST(DrawingThread, TheRenderingTestsPassWhenAThreadOfItsOwnDraws) {
    const QStringList tests = OtherTests();
    ASSERT_GE(tests.size(), 10);
    for (const QString& test : tests) {
        const std::unique_ptr<QProcess> copy(StartCopy({"--gtest_filter=" + test}));
        ASSERT_TRUE(copy->waitForFinished(120'000)) << qPrintable(test);
        const QString output = QString::fromUtf8(copy->readAll());
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit) << qPrintable(output);
        EXPECT_EQ(copy->exitCode(), 0) << qPrintable(output);
    }
}

} // namespace
} // namespace Vexlin::Testing
