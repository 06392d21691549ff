#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/Journey.h"

#include <QDirIterator>

namespace Vexlin::Testing {
namespace {

class Editions : public Journey, public testing::WithParamInterface<const char*> {};

// Every edition reaches home in its own colours, and its menu offers the timeline and contests only where the
// edition has them: the flags of the timeline and of contests are on everywhere, as are those of features
// that every edition has, while the heat index, which rates contest players, is on where contests are. An
// edition without contests asks for nothing of them, nor shows a button for them.
TEST_P(Editions, ReachHomeAsAGuestInTheirOwnColoursWithAMenuOfWhatTheyHave) {
    LaunchAsGuest({.edition = GetParam()});
    WaitFor(Term("Common/Guest"));
    StepTime(2s);
    Screenshot(QString("first-run/editions/") + GetParam());

    const GameConfig::BundleName edition = GameConfig::Bundle();
    for (const char* flag : {"CollectorTimeline", "Contests", "ContestScoring"}) {
        EXPECT_EQ(FeatureStateSettings::GetFeatureState(flag), FeatureState::On) << flag;
    }
    EXPECT_EQ(FeatureStateSettings::GetFeatureState("HeatIndex") == FeatureState::On,
              GameConfig::HasContestsFor(edition));
    if (!GameConfig::HasContestsFor(edition)) {
        EXPECT_FALSE(Sees(Term("Home/ACTIVITY_CONTEST_TITLE")));
        for (const SandboxRequest& request : Requests()) {
            EXPECT_FALSE(request.endpoint.startsWith("contests://")) << request.endpoint.toStdString();
        }
    }
    Tap(Term("NavMenu/MENU"));
    WaitFor(Locator::Term("NavMenu/SETTINGS").In("NavMenuPanel"));
    StepTime(1s);
    EXPECT_EQ(Sees(Locator::Term("NavMenu/TIMELINE").In("NavMenuPanel")),
              GameConfig::HasCollectorTimelineFor(edition));
    EXPECT_EQ(Sees(Locator::Term("NavMenu/CONTESTS").In("NavMenuPanel")),
              GameConfig::HasContestsFor(edition));
    EXPECT_EQ(Sees(Locator::Term("NavMenu/LAUNCHER").In("NavMenuPanel")), SceneNames::HasLauncher());
    Screenshot(QString("first-run/editions/menu-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(All, Editions,
                         testing::Values("Zezezuve", "Halcyra", "Zarora", "Soccer", "Vesk", "Brask", "Tavion",
                                         "Lumaro", "Quennel"));

using EditionWithoutContests = Journey;

// A collector's home there asks for no contest counts, though the bar's "More" badge sums what waits in the
// features behind it, contests among them where an edition has them.
TEST_F(EditionWithoutContests, AsksASignedInCollectorsHomeForNothingOfThem) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    ASSERT_FALSE(GameConfig::HasContestsFor(GameConfig::Bundle()));
    ScrollTo(Locator::Term("Home/ACTIVITY_TRADE_TITLE").In("ActivityRow"), "HomeList");
    StepTime(2s);
    Screenshot("first-run/editions/Vesk-activity-row");
    EXPECT_FALSE(Sees(Term("Home/ACTIVITY_CONTEST_TITLE")));
    for (const SandboxRequest& request : Requests()) {
        EXPECT_FALSE(request.endpoint.startsWith("contests://")) << request.endpoint.toStdString();
    }
}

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
