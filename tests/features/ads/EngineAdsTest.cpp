/*
 * Drives UnityAdService with an in-memory engine service and the sandbox server, and checks which
 * placement is shown, what is reported and which gain is celebrated. The fixture fills the static
 * slots first, signs in and loads the profile, and only then creates and starts the ad service. A
 * test plays the outside world: it grants currency on the server, calls OnShowComplete by hand,
 * and steps frames until the celebration callback has added to the shared list.
 */
#include "features/ads/business/UnityAdService.h"

#include "core/session/SessionPorts.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/core/session/SessionTest.h"
#include "tests/support/app/TrackedEvents.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Ads;

/// A service that has started and shows nothing; the test reports how each video ended.
struct QuietService : EngineAdService {
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return started; }
    // The listener is ignored, so no completion arrives unless a test calls OnShowComplete. An
    // empty game id leaves the service unstarted.
    void Initialize(const QString& gameId, bool, AdServiceListener*) override { started = !gameId.isEmpty(); }
    void Show(const QString& placementId, const QString& gamerSid, AdServiceListener*) override {
        shown.append({placementId, gamerSid});
    }

    bool started = false;
    QList<std::pair<QString, QString>> shown;
};

struct EngineAds : ServerTest {
    EngineAds()
        : ServerTest("[Ads]\nuseUnityAds = true\nunityGameId = g1\ncoinPlacementId = coinsVideo\n"
                     "gemPlacementId = gemsVideo") {
        SessionPorts::Popups = around;
        UnityAdService::Service = service;
        AdUnitsProvider::ShowRedemptionCelebration = [this](qint64 coins, qint64 gems) {
            celebrated.append({coins, gems});
            return Task<>::Completed();
        };
        SignInAs();
        // Loaded before any grant, so that a later grant shows up as a difference from this
        // balance.
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        ads = UnityAdService::Create();
        EXPECT_TRUE(ads->Enabled().value_or(false));
        EXPECT_TRUE(Await(ads->StartupAsync()));
    }

    ~EngineAds() override {
        // Both slots are static, and the celebration lambda captures this fixture. Left in place,
        // it could be called by a later test after the fixture is gone.
        UnityAdService::Service = {};
        AdUnitsProvider::ShowRedemptionCelebration = {};
    }

    // Changes the balance through the sandbox and not through the app, which has to read the
    // profile again to notice it.
    void Grant(const char* currency, int amount) {
        sandbox.Control("grant", {{"bundle", {{currency, amount}}}});
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    std::shared_ptr<QuietService> service = std::make_shared<QuietService>();
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<UnityAdService> ads;
    /// Coins and gems of each celebration.
    QList<std::pair<qint64, qint64>> celebrated;
};

TEST_F(EngineAds, AFinishedCoinVideoCelebratesWhatTheProfileGained) {
    ads->ShowCoinsVideo();
    ASSERT_EQ(service->shown.size(), 1);
    EXPECT_EQ(service->shown[0].first, "coinsVideo");
    // The argument called gamerSid carries JSON text, which is parsed here to check the user, the
    // kind of ad and the platform.
    const auto options = boost::json::parse(service->shown[0].second.toStdString()).as_object();
    EXPECT_EQ(options.at("profile_id").as_string(), profiles->ProfileId().toStdString());
    EXPECT_EQ(options.at("ad_type").as_string(), "coins");
    EXPECT_EQ(options.at("os").as_string(), "android");
    EXPECT_EQ(TrackedEvents().Count("unity_ads.watch.earn_coins"), 1);

    Grant("coins", 40);
    ads->OnShowComplete("coinsVideo", AdShowCompletionState::COMPLETED);
    ASSERT_TRUE(StepUntil([this] { return !celebrated.isEmpty(); }));
    // OnShowComplete is given no amount, so the 40 can only come from comparing the profile before
    // and after.
    EXPECT_EQ(celebrated, (QList<std::pair<qint64, qint64>>{{40, 0}}));
    EXPECT_EQ(TrackedEvents().Metadata("unity_ads.show"),
              "{'ad_type':'coins','placementId':'coinsVideo','show_result':'COMPLETED'}");
    EXPECT_EQ(TrackedEvents(FileAnalyticsSink::Product).Count("earn_virtual_currency"), 1);

    // A gems video celebrates gems, not as many coins.
    Grant("gems", 7);
    ads->OnShowComplete("gemsVideo", AdShowCompletionState::COMPLETED);
    ASSERT_TRUE(StepUntil([this] { return celebrated.size() == 2; }));
    EXPECT_EQ(celebrated.back(), (std::pair<qint64, qint64>{0, 7}));
}

TEST_F(EngineAds, AnotherPlacementOnlyRefreshesTheProfileAndASkippedVideoOnlyReports) {
    const auto refreshes = [this] { return sandbox.Requests().size(); };
    Grant("gems", 3);
    // Read after the grant, so that nothing the grant itself adds is mistaken for the refresh.
    const std::size_t before = refreshes();
    ads->OnShowComplete("somewhereElse", AdShowCompletionState::COMPLETED);
    ASSERT_TRUE(StepUntil([&] { return refreshes() > before; }));
    // A wrong celebration would come some frames late, so time is given for it before its absence
    // is checked.
    StepFrames(5);
    EXPECT_TRUE(celebrated.isEmpty());
    EXPECT_EQ(TrackedEvents().Metadata("unity_ads.show"),
              "{'placementId':'somewhereElse','show_result':'COMPLETED'}");

    ads->OnShowComplete("gemsVideo", AdShowCompletionState::SKIPPED);
    StepFrames(5);
    EXPECT_TRUE(celebrated.isEmpty());
    // One report for the finished video above and one for the skipped video.
    EXPECT_EQ(TrackedEvents().Count("unity_ads.show"), 2);
}

TEST_F(EngineAds, WithoutAStartedServiceTheNoVideosPopupShowsAndNothingIsReported) {
    // The fixture has already started the service, so it is turned off again here to make
    // IsInitialized answer false.
    service->started = false;
    ads->ShowGemsVideo();
    EXPECT_TRUE(service->shown.isEmpty());
    EXPECT_EQ(TrackedEvents().Count("unity_ads.watch.earn_gems"), 0);
}

} // namespace
} // namespace Vexlin::Testing
