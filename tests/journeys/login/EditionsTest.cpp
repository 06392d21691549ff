#include "core/localization/I2Loc.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/Journey.h"

#include <QDirIterator>

namespace Vexlin::Testing {
namespace {

class Editions : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(Editions, ReachHomeAsAGuestInTheirOwnColours) {
    LaunchAsGuest({.edition = GetParam()});
    WaitFor(Term("Common/Guest"));
    StepTime(2s);
    Screenshot(QString("first-run/editions/") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(All, Editions,
                         testing::Values("Zezezuve", "Halcyra", "Zarora", "Soccer", "Vesk", "Brask", "Tavion",
                                         "Lumaro", "Quennel"));

using Secrets = Journey;

TEST_F(Secrets, StayOutOfLogsAnalyticsAndPreferences) {
    LaunchSignedIn();
    StepTime(1s);
    EXPECT_FALSE(WasLogged("Collect2026"));
    QDirIterator files(DataFolder::Path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("Collect2026")) << files.fileName().toStdString();
    }
}

} // namespace
} // namespace Vexlin::Testing
