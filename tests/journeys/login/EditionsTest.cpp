#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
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

// The menu shows an entry by its feature's flag alone, and one whose feature the edition lacks only logs an
// error: such an edition keeps the flag off.
TEST_P(Editions, TurnOffTheMenusEntriesForFeaturesTheyLack) {
    LaunchBare({.edition = GetParam()});
    const auto on = [](const char* feature) {
        return FeatureStateSettings::GetFeatureState(feature) == FeatureState::On;
    };
    EXPECT_EQ(on("CollectorTimeline"), GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()));
    EXPECT_EQ(on("Contests"), GameConfig::HasContestsFor(GameConfig::Bundle()));
}

INSTANTIATE_TEST_SUITE_P(All, Editions,
                         testing::Values("Zezezuve", "Halcyra", "Zarora", "Soccer", "Vesk", "Brask", "Tavion",
                                         "Lumaro", "Quennel"));

using Secrets = Journey;

TEST_F(Secrets, StayOutOfLogsAnalyticsAndPreferences) {
    LaunchSignedIn();
    StepTime(1s);
    // The session's tokens belong in the protected store alone; the password nowhere.
    const QStringList secrets{"Collect2026", AuthorizationManager::Jwt(), AuthorizationManager::RefreshJwt()};
    for (const QString& secret : secrets) {
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(WasLogged(secret)) << secret.toStdString();
    }
    QDirIterator files(DataFolder::Path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (files.fileName() == "secrets.json") {
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        for (const QString& secret : secrets) {
            EXPECT_FALSE(content.contains(secret.toUtf8())) << files.filePath().toStdString();
        }
    }
}

} // namespace
} // namespace Vexlin::Testing
