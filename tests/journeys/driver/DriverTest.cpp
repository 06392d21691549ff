/*
 * Tests the journey driver itself, since the other journeys rest on its behaviour. The first tests
 * show small QML scenes and check typing, tapping, scrolling, gestures and the reasons given for a
 * refused tap. The later ones start the app and check the sandbox's problems, delays, held answers
 * and date, and what passes from one run to the next.
 */
#include "core/localization/I2Loc.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/app/Journey.h"

#include <gmock/gmock.h>

namespace Vexlin::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A button in QML that is put in front of each scene. Its text is an alias of the label's, so a
// scene can set it and the driver can find the key by it.
constexpr auto Key = R"(component Key: Button { property alias text: label.text; width: 400; height: 132
    Rectangle { anchors.fill: parent; color: "#335" } Text { id: label; anchors.centerIn: parent } })";

using Driver = Journey;

// The column slides in from y 1500 over half a second, so the driver has to cope with targets that
// are still moving. The label and the key both read "Greet" once the markup is dropped, yet the
// tap must reach the key.
TEST_F(Driver, TypesAndTapsWhatItSees) {
    Show(Key + QString(R"(
        Column { y: 1500; NumberAnimation on y { to: 100; duration: 500 }
            Text { text: "Greet" }
            InputField { id: name; objectName: "Name"; text: "old"; width: 600; height: 132 }
            Key { text: "<b>Greet</b>"; onClicked: answer.text = "Hello, " + name.text }
            Key { Accessible.name: "Clear"; onClicked: answer.text = "" }
            Text { id: answer }
        })"));
    Type("Name", "Ada");
    Tap("Greet");
    EXPECT_EQ(VisibleTexts(), (QStringList{"Greet", "Ada", "Greet", "Hello, Ada"}));
    Tap("Clear");
    EXPECT_FALSE(Sees(Locator::Containing("Hello")));
}

TEST_F(Driver, SaysWhyItCannotTap) {
    Show(Key + QString(R"(
        Key { text: "Hidden"; visible: false }
        Key { text: "Faded"; opacity: 0; y: 200 }
        Key { text: "Far"; x: 2000 }
        Key { text: "Off"; y: 400; interactable: false }
        Key { text: "Dimmed"; y: 600 }
        Rectangle { objectName: "Backdrop"; y: 600; width: 500; height: 150; color: "#80000000" }
        Key { text: "Buried"; y: 800 }
        Rectangle { objectName: "Sheet"; y: 800; width: 500; height: 150 })"));
    // Pairs each key with words its error must contain. For the two covered keys that is the name
    // of the item on top, so the message tells what is in the way.
    const QList<std::pair<QString, std::string>> cases{{"Hidden", "is hidden"},   {"Faded", "is transparent"},
                                                       {"Far", "is off screen"},  {"Off", "is disabled"},
                                                       {"Dimmed", "Backdrop"},    {"Buried", "Sheet"},
                                                       {"None", "does not exist"}};
    for (const auto& [words, reason] : cases) {
        EXPECT_THAT([&] { Tap(words); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
    // A disabled key can still be seen, and so can one under the half-transparent backdrop. The
    // one under the opaque sheet cannot.
    EXPECT_EQ(VisibleTexts(), (QStringList{"Off", "Dimmed"}));
}

TEST_F(Driver, ScrollsPinchesAndGoesBack) {
    Show(Key + QString(R"(
        Text { id: chosen; y: 1200 }
        ScrollRect { objectName: "List"; width: 600; height: 900; clip: true; content: rows
            Column { id: rows
                Repeater { model: 30; Key { objectName: "Row"; text: "Row " + index; onClicked: chosen.text = text + "!" } }
            }
        })"));
    Tap(Locator("Row").Nth(2));
    WaitFor("Row 2!");
    ScrollTo("Row 25", "List");
    Tap("Row 25");
    WaitFor("Row 25!");

    QList<float> gaps;
    int backs = 0;
    const QObject watcher;
    // Samples the input as frames end, because the gestures start and finish inside Pinch and
    // PressBack, where the test could not look.
    FrameLoop::Ending.Add(&watcher, [&] {
        backs += Input::BackPressed();
        if (const auto touches = Input::Touches(); touches.size() == 2) {
            gaps.append(Vector2::Distance(touches[0].position, touches[1].position));
        }
    });
    Pinch("List", 2);
    PressBack();
    ASSERT_FALSE(gaps.isEmpty());
    // The last gap over the first is the scale of the pinch: fingers that start 100 apart must end
    // about 200 apart.
    EXPECT_NEAR(gaps.last() / gaps.first(), 2, 0.01);
    // The sum counts the frames that report a back press, so one press must show in exactly one
    // frame.
    EXPECT_EQ(backs, 1);
}

TEST_F(Driver, ReportsMissingTermsAndEndpoints) {
    LaunchBare();
    // Both problems are announced before the calls that cause them.
    ExpectProblem("Missing term: Nowhere/NOTHING");
    ExpectProblem("The sandbox lacks the endpoint");
    I2Loc::Get("Nowhere/NOTHING");
    sandbox.NewClient().Get("store://no_such_thing");
}

TEST_F(Driver, TheSandboxKeepsPaceAndADelayedAnswerStopsNoFrame) {
    LaunchBare();
    sandbox.DelayNext("*", 3);
    const double start = Clock::RealTime();
    SignInAs();
    // Signing in waits out the three seconds of delay, so between 2.4 and 3.6 seconds of real time
    // must pass.
    EXPECT_NEAR(Clock::RealTime() - start, 3, 0.6);

    LeaveFor(2h);
    // After two hours away the sandbox's date must have moved with the app's, to within two
    // seconds.
    EXPECT_NEAR(sandbox.Now().toSecsSinceEpoch(), Clock::UtcNow().ToUnixSeconds(), 2);
}

TEST_F(Driver, ARequestQueuedBehindHeldAnswersStopsNoFrame) {
    LaunchBare();
    SignInAs();
    // The app opens six connections to the sandbox at the most, and six held answers take them all.
    sandbox.HoldNext("collections://*", 6);
    QList<Task<HttpResponse>> transfers;
    // Seven requests against six connections: six are held, and the seventh has to wait in the
    // queue.
    for (int count = 0; count < 7; ++count) {
        transfers.append(HttpClient::Send(
            {.Url = "https://collections-dev.services.vexlin.test/set_award_instance/claimable_count"}));
    }
    WaitUntilTrue("the six are held", [&] { return sandbox.HeldAnswerCount() == 6; });
    const double start = Clock::RealTime();
    StepTime(1s);
    // One second of stepping takes between 0.9 and 1.1 seconds of real time, so the waiting
    // requests do not block the frames.
    EXPECT_NEAR(Clock::RealTime() - start, 1, 0.1);

    sandbox.ReleaseAnswers();
    for (const Task<HttpResponse>& transfer : transfers) {
        EXPECT_EQ(Await(transfer).Result, HttpResponse::Outcome::HttpError);
    }
}

TEST_F(Driver, RunsShareTheDataFolderTheSandboxAndTheDate) {
    const DateTime firstDay = Clock::UtcNow();
    // The first run signs in, lets a day pass and stores 1. What it leaves behind is checked by
    // the last launch below.
    EarlierRun([this] {
        LaunchBare();
        SignInAs();
        LeaveFor(24h);
        PlayerPrefs::SetInt("Runs", 1);
    });
    EarlierRun(
        [this] {
            LaunchBare();
            PlayerPrefs::SetInt("Runs", PlayerPrefs::GetInt("Runs") + 1);
            // This run is killed and gets no orderly end, so the value is saved explicitly. It
            // reads the first run's 1 and stores 2.
            PlayerPrefs::Save();
        },
        Ending::Kill);

    LaunchBare();
    EXPECT_EQ(PlayerPrefs::GetInt("Runs"), 2);
    EXPECT_NE(QString(NorkaPlayerPrefs::p_DrovelProfileId), "");
    EXPECT_FALSE(Requests().empty());
    // The first run moved the date on by 24 hours, and 23 are asked for to leave an hour of slack.
    EXPECT_GE(Clock::UtcNow(), firstDay.AddSeconds(23 * 3600));
}

TEST_F(Driver, AFailureInAnEarlierRunFailsTheJourney) {
    // Ends the run at once with a failing exit code, and the journey must report it by the run's
    // number, counted from 1.
    const auto failingRun = [this] { EarlierRun([] { std::_Exit(EXIT_FAILURE); }); };
    EXPECT_THAT(failingRun, ThrowsMessage<std::runtime_error>(HasSubstr("earlier run 1 failed")));
}

} // namespace
} // namespace Vexlin::Testing
