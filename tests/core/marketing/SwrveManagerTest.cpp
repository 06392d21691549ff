#include "core/marketing/SwrveManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/LaunchOptions.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/time/Clock.h"
#include "tests/support/app/SandboxProcess.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/EngineTest.h"

#include <QTemporaryDir>

namespace Vexlin::Testing {
namespace {

class RemoteConfiguration : public EngineTest {
protected:
    RemoteConfiguration() {
        LaunchOptions::Parse(
            {"vexlin", "--data-dir", dataFolder.path(), "--settings", sandbox.SettingsPath()})
            .Apply();
        manager = Instantiate<SwrveManager>("Item { SwrveManager {} }");
        ConfigManager::Initialize(manager.Get());
    }

    static int Patience() { return ConfigManager::Get(ConfigSection::UI, "TestPatience", 20); }

    QTemporaryDir dataFolder;
    SandboxProcess sandbox;
    Ref<SwrveManager> manager;
};

} // namespace

TEST_F(RemoteConfiguration, WinsOnceItHasArrived) {
    sandbox.SetRemoteConfig("UI", "TestPatience", "5");
    int readyCount = 0;
    SwrveManager::OnSwrveReady.Add(Lifetime::Forever(), [&] { ++readyCount; });
    EXPECT_EQ(Patience(), 20);
    EXPECT_FALSE(AnalyticsManager::Initialised());

    const double start = Clock::Time();
    EXPECT_TRUE(Await(manager->StartupAsync()));
    // The wait ends with the answer, not at the next of its checks, which come 50 ms apart.
    EXPECT_LT(Clock::Time() - start, 0.05);
    EXPECT_TRUE(Await(manager->StartupAsync()));
    StepFrames(3);

    EXPECT_EQ(Patience(), 5);
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(AnalyticsManager::Initialised());
}

// Those that wait for the configuration, such as the picture cache, take it in before start-up goes on.
TEST_F(RemoteConfiguration, ItsSubscribersHearOfItBeforeStartUpGoesOn) {
    std::optional<Task<bool>> startup;
    bool heardAfterStartUp = false;
    SwrveManager::OnSwrveReady.Add(Lifetime::Forever(),
                                   [&] { heardAfterStartUp = startup && startup->IsCompleted(); });
    startup = manager->StartupAsync();

    EXPECT_TRUE(Await(*startup));
    EXPECT_FALSE(heardAfterStartUp);
}

TEST_F(RemoteConfiguration, StartUpGivesUpOnItAfterAboutASecond) {
    sandbox.DropNext("config://resources", 5);
    const double start = Clock::RealTime();

    EXPECT_FALSE(Await(manager->StartupAsync()));

    EXPECT_NEAR(Clock::RealTime() - start, 1.15, 0.25);
    EXPECT_EQ(Patience(), 20);
}

// A launch need not wait for the service: it starts with what the last one fetched, then takes the fresh one.
TEST_F(RemoteConfiguration, ALaterLaunchStartsAtOnceWithTheLastResourcesThenTakesTheFreshOnes) {
    const auto relaunch = [this] {
        Destroy(manager->Object());
        StepFrames();
        manager = Instantiate<SwrveManager>("Item { SwrveManager {} }");
        ConfigManager::Initialize(manager.Get());
    };
    sandbox.SetRemoteConfig("UI", "TestPatience", "5");
    ASSERT_TRUE(Await(manager->StartupAsync()));

    sandbox.SetRemoteConfig("UI", "TestPatience", "7");
    sandbox.DropNext("config://resources");
    relaunch();
    Task<bool> startup = manager->StartupAsync();
    EXPECT_TRUE(startup.IsCompleted() && startup.Result());
    EXPECT_EQ(Patience(), 5);

    relaunch();
    startup = manager->StartupAsync();
    EXPECT_TRUE(startup.IsCompleted() && startup.Result());
    EXPECT_EQ(Patience(), 5);
    // The fresh ones are told of, so that what was kept from the last ones is read again.
    const int generation = ConfigManager::Generation();
    EXPECT_TRUE(StepUntil([] { return Patience() == 7; }));
    EXPECT_NE(ConfigManager::Generation(), generation);
}

TEST_F(RemoteConfiguration, TheUserIsNamedOnceAProfileIsKnown) {
    Await(manager->StartupAsync());
    NorkaPlayerPrefs::p_ProfileId.SetValue("p7");
    StepFrames();

    EXPECT_EQ(manager->GetUserId(), "p7");
    EXPECT_EQ(TrackedEvents(FileAnalyticsSink::Marketing).Count("client.identify"), 1);
}

// Components read the configuration while the app shuts down, after the marketing manager may have gone.
TEST_F(RemoteConfiguration, ReadsAfterTheManagerHasGoneFallBackToThePackagedSettings) {
    sandbox.SetRemoteConfig("UI", "TestPatience", "5");
    EXPECT_TRUE(Await(manager->StartupAsync()));
    ASSERT_EQ(Patience(), 5);

    Destroy(manager->Object());
    StepFrames();

    ASSERT_FALSE(manager);
    EXPECT_EQ(Patience(), 20);
}

} // namespace Vexlin::Testing
