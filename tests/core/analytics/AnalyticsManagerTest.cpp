/*
 * Fires the static calls of AnalyticsManager and reads back, through TrackedEvents, which events
 * came out and what they carried. A test sets up parameters, a veto, a listener or a clock step,
 * makes the calls, then compares names or metadata in the order recorded. Without an argument
 * TrackedEvents reads one sink, and with FileAnalyticsSink::Product it reads another.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/objects/Application.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Vexlin::Testing {

using Analytics = EngineTest;
using testing::ElementsAre;

TEST_F(Analytics, AnEventCarriesItsParametersOnceAndTheBaseFieldsAlways) {
    // A value set here waits under the event's name until that event is tracked. The second value
    // for the same key replaces the first.
    AnalyticsManager::TrackSetEventValue("e", "key", "first");
    AnalyticsManager::TrackSetEventValue("e", "key", "second");
    AnalyticsManager::TrackEvent("e");
    EXPECT_EQ(TrackedEvents().Last("e")["key"], Value("second"));

    AnalyticsManager::TrackEvent("e");
    const Value parameters = TrackedEvents().Last("e");
    // Tracking used the waiting value up, so the second event has no "key" and holds just these
    // eight fields, in this order.
    EXPECT_THAT(parameters.AsMap()->Keys(),
                ElementsAre("norka_user_id", "norka_profile_id", "norka_device_id", "event_time", "app_name",
                            "app_version", "os", "os_version"));
    EXPECT_THAT(parameters["event_time"].ToString().toStdString(),
                testing::MatchesRegex("[-0-9]{10}T[:0-9]{8}\\.[0-9]{3}Z"));
}

TEST_F(Analytics, ASharedMapDoesNotCarryOneProductIntoTheNextEvent) {
    const AnalyticsMetadata screen{{"from", "home"}, {"store_id", "kept"}};

    // The second call reuses the same map. Had the first written into it, c or p1 could turn up in
    // the p2 event below.
    AnalyticsManager::TrackStoreEvent("view", "c", "p1", StoreType::Store, screen, "ignored");
    AnalyticsManager::TrackStoreEvent("view", {}, "p2", StoreType::Dynamic, screen);

    EXPECT_EQ(TrackedEvents().Metadata("view"),
              "{'from':'home','store_id':'kept','product_id':'p2','category_id':'','is_dynamic_store':'True',"
              "'store_type':'Dynamic'}");
}

TEST_F(Analytics, AVetoStopsOnlyItsEvent) {
    AnalyticsManager::AllowAnalyticsVeto.TheVetoEvent.Add(
        Lifetime::Forever(), [](const auto& question) { question.SetAllow(question.EventName != "secret"); });

    AnalyticsManager::ImmediateTrackEventMetadata("secret", {{"a", 1}});
    AnalyticsManager::TrackEvent("open");

    EXPECT_THAT(TrackedEvents().Names(), ElementsAre("open"));
}

TEST_F(Analytics, OpeningInstallingAndFinishingTheFirstRunCountOnce) {
    int completions = 0;
    GlobalEventDispatcher::Dispatcher().AddListener<FTUECompletedEvent>(Lifetime::Forever(),
                                                                        [&] { ++completions; });

    // The second round must add nothing: not an event, not an install in the product sink, not a
    // dispatch to the listener.
    for (int call = 0; call < 2; ++call) {
        AnalyticsManager::TrackAppOpen();
        AnalyticsManager::TrackFTUECompleted();
    }

    EXPECT_THAT(TrackedEvents().Names(), ElementsAre("app_open", "FTUE.Completed"));
    EXPECT_THAT(TrackedEvents(FileAnalyticsSink::Product).Names(), ElementsAre("install"));
    EXPECT_TRUE(NorkaPlayerPrefs::FtueShown.Value());
    EXPECT_EQ(completions, 1);
}

TEST_F(Analytics, ReturningFromTheBackgroundReportsTheTimeAway) {
    Instantiate("Item {}")->AddComponent<AnalyticsManager>();
    StepTime(1s);

    Application::SetPaused(true);
    StepTime(5s, 5s);
    Application::SetPaused(false);

    EXPECT_THAT(TrackedEvents().Names(), ElementsAre("app_backgrounded", "app_foregrounded"));
    // Split at the single quotes, {'name':'5.0'} has its first value in field 3, after the brace,
    // the name and the colon.
    EXPECT_NEAR(TrackedEvents().Metadata("app_foregrounded").section('\'', 3, 3).toDouble(), 5, 0.1);
}

TEST_F(Analytics, AServiceThatFailsNeverFailsTheCaller) {
    // Leaves a plain file where a folder of that name would go, so that writing below it fails.
    ASSERT_TRUE(QFile(DataFolder::File("analytics")).open(QIODevice::WriteOnly));
    ExpectProblem("Not a directory");

    EXPECT_NO_THROW(AnalyticsManager::CurrencyGiven("coins", 5));
}

} // namespace Vexlin::Testing
