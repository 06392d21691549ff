/*
 * Checks that IronSourcePlacements pays out a rewarded video exactly once, sends arcade energy and
 * coins to different receivers, and passes the signed-in name to the network. It also covers the
 * AdUnitsProvider registry. The fixture puts a recording network and two callbacks into static
 * slots before creating the placements, then tests raise the network's events in chosen orders and
 * read the totals. Since slots and registry are static, the destructor has to clear them for the
 * next test.
 */
#include "features/ads/business/IronSourcePlacements.h"

#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"

#include "tests/support/app/TestSettings.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Ads;

/// A network that only records what it is asked; the test raises its events.
struct RecordingNetwork : RewardedVideoNetwork {
    void SetUserId(const QString& id) override { userId = id; }
    void Init(const QString& key) override { appKey = key; }
    void ShowRewardedVideo(const QString& placementName) override { shown.append(placementName); }
    // Shares one list with the videos, so a test comparing that list also notices a wall opened by
    // mistake.
    void ShowOfferWall() override { shown.append("offer wall"); }
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
    bool IsPlacementCapped(const QString& /*placementName*/) const override { return false; }

    QString userId;
    // Optional, so that a network never initialised can be told from one initialised with an empty
    // key.
    std::optional<QString> appKey;
    QStringList shown;
    bool paused = false;
};

struct RewardedVideos : EngineTest {
    RewardedVideos() {
        UseSettings("[IronSource]\nApiKey = key-1");
        // Settings, network and callbacks are all in place before Instantiate, which hands the key
        // to the network.
        AdUnitsProvider::VideoNetwork = network;
        AdUnitsProvider::ShowRedemptionCelebration = [this](qint64 coins, qint64 /*gems*/) {
            celebrated.append(coins);
            return Task<>::Completed();
        };
        AdUnitsProvider::ArcadeEnergyAcquired = [this](int amount) { energy += amount; };
        placements = IronSourcePlacements::Instantiate();
    }

    ~RewardedVideos() override {
        AdUnitsProvider::VideoNetwork = {};
        AdUnitsProvider::ShowRedemptionCelebration = {};
        AdUnitsProvider::ArcadeEnergyAcquired = {};
        // Without this the registry made by one test would survive into the next, whose own
        // Initialize would then count as the second.
        AdUnitsProvider::Reset();
    }

    int Reports() const { return TrackedEvents().Count("iron_source_ads.show"); }

    std::shared_ptr<RecordingNetwork> network = std::make_shared<RecordingNetwork>();
    std::shared_ptr<IronSourcePlacements> placements;
    QList<qint64> celebrated;
    int energy = 0;
};

TEST_F(RewardedVideos, AreGrantedOnceBothTheRewardAndTheCloseHaveArrivedInEitherOrder) {
    EXPECT_EQ(network->appKey, "key-1");
    network->AvailabilityChanged.Raise(true);
    EXPECT_TRUE(placements->p_IsRewardedVideoAvailable);

    network->Opened.Raise();
    // The close comes first here and grants nothing yet; the reward that follows completes the
    // pair and pays the 25 coins.
    network->Closed.Raise();
    EXPECT_TRUE(celebrated.isEmpty());
    network->Rewarded.Raise({"DefaultRewardedVideo", "coins", 25});
    StepFrames();
    EXPECT_EQ(celebrated, QList<qint64>{25});

    // Another close without a new video grants nothing, nor does a video closed unrewarded.
    network->Closed.Raise();
    // This video gets two closes and no reward. Had the reward of 25 been kept after its payout,
    // one of them would pay it again.
    network->Opened.Raise();
    network->Closed.Raise();
    network->Closed.Raise();
    StepFrames();
    EXPECT_EQ(celebrated.size(), 1);
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(TrackedEvents(FileAnalyticsSink::Product).Count("earn_virtual_currency"), 1);
}

TEST_F(RewardedVideos, ArcadeEnergyGoesToTheArcadeWithoutACelebration) {
    network->Opened.Raise();
    // The reverse order of the test above: the reward waits for the close.
    network->Rewarded.Raise({"ArcadeEnergy", IronSourcePlacements::REWARD_TYPE_ARCADE_ENERGY, 5});
    network->Closed.Raise();
    StepFrames();

    EXPECT_EQ(energy, 5);
    EXPECT_TRUE(celebrated.isEmpty());
    EXPECT_EQ(TrackedEvents().Metadata("iron_source_ads.show"),
              "{'reward_type':'arcade_energy','reward_amount':'5','placementId':'ArcadeEnergy'}");
    // Energy is still reported as a shown ad, but unlike coins it does not count as earned
    // currency.
    EXPECT_EQ(TrackedEvents(FileAnalyticsSink::Product).Count("earn_virtual_currency"), 0);
}

TEST_F(RewardedVideos, TheNetworkIsToldOfEachUserWhoSignsIn) {
    // The event carries no user, so the name has to be stored before it is raised.
    NorkaPlayerPrefs::p_Name.SetValue("FoilFinder");
    AuthorizationManager::SignedIn.Raise();
    EXPECT_EQ(network->userId, "FoilFinder");
}

TEST_F(RewardedVideos, TheRegistryIsMadeOnceAndAMissingRoleReadsAsAbsent) {
    EXPECT_FALSE(AdUnitsProvider::WatchToEarnProvider());
    AdUnitsProvider::Initialize();
    ASSERT_TRUE(AdUnitsProvider::WatchToEarnProvider());
    EXPECT_FALSE(AdUnitsProvider::OfferWallProvider()) << "this build has no offer network here";

    ExpectProblem("Trying to Initialize AdUnitsProvider twice");
    // The pointer is compared after the second Initialize to prove that the existing provider was
    // kept and not replaced.
    IAdUnitsProvider* first = AdUnitsProvider::WatchToEarnProvider();
    AdUnitsProvider::Initialize();
    EXPECT_EQ(AdUnitsProvider::WatchToEarnProvider(), first);

    AdUnitsProvider::SetProvider(AdUnitsProvider::Provider::Mock);
    // Even with Mock selected, the request reaches the network installed by the fixture, with its
    // placement name unchanged.
    AdUnitsProvider::WatchToEarnProvider()->ShowVideoPlacement("DefaultRewardedVideo");
    EXPECT_EQ(network->shown, QStringList{"DefaultRewardedVideo"});
}

} // namespace
} // namespace Vexlin::Testing
