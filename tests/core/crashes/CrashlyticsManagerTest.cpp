/*
 * Checks when CrashlyticsManager starts to write reports and what a report says about the user.
 * The test makes its own manager, logs before and after initialising it, and reads the lines of
 * the crash reporter's file.
 */
#include "core/crashes/CrashlyticsManager.h"

#include "core/prefs/NorkaPlayerPrefs.h"
#include "platform/crashes/CrashReporter.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/engine/EngineTest.h"

#include <QFile>

namespace Vexlin::Testing {
namespace {

QByteArrayList Reports() {
    QFile file(DataFolder::File(CrashReporter::FileName));
    // No file counts as no reports.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArrayList lines = file.readAll().split('\n');
    // The newline that ends the last report would otherwise count as an empty one.
    lines.removeAll(QByteArray());
    return lines;
}

using Crashlytics = EngineTest;

TEST_F(Crashlytics, ReportsWaitForInitialisationAndThenNameTheUserAndProfile) {
    QFile::remove(DataFolder::File(CrashReporter::FileName));
    const SingletonRef<CrashlyticsManager> manager = CrashlyticsManager::Create();
    manager->Log("too early");
    manager->LogException(std::runtime_error("also too early"));
    EXPECT_TRUE(Reports().isEmpty());

    NorkaPlayerPrefs::p_Name.SetValue("Ada");
    NorkaPlayerPrefs::p_ProfileId.SetValue("p9");
    manager->InitializeCrashlytics();
    // The second initialisation must change nothing, so the report below still names Ada.
    NorkaPlayerPrefs::p_Name.SetValue("Later");
    manager->InitializeCrashlytics();
    manager->LogException(std::runtime_error("profile fetch failed"));

    const QByteArrayList reports = Reports();
    // What was logged too early is dropped, not held back and written later.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(R"("user":"Ada")")) << reports[0].constData();
    EXPECT_TRUE(reports[0].contains(R"("profile id":"p9")"));
    EXPECT_TRUE(reports[0].contains(R"("failure":"profile fetch failed")"));
}

} // namespace
} // namespace Vexlin::Testing
