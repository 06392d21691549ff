/*
 * Checks when TapJoyPlacements covers the app with the loading screen, what it shows once content
 * arrives, and how the wallet is brought up to date after the wall closes. The recording network
 * never answers by itself: tests raise its events and read its lists. One fixture needs only the
 * engine and a loading manager, while the other signs in to the sandbox server because it follows
 * a credit from there into the profile.
 */
#include "features/ads/business/TapJoyPlacements.h"

#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/core/session/SessionTest.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Testing {
namespace {

using namespace Ads;

/// An offer network that is connected, has nothing ready, and records what it shows.
struct RecordingOffers : OfferWallNetwork {
    bool IsConnected() const override { return true; }
    void Connect(const QString&) override {}
    void SetUserId(const QString&) override {}
    void CreatePlacement(const QString& name) override { placements.append(name); }
    void RequestContent(const QString& name) override { requested.append(name); }
    // Nothing is ready until a test fills the list, so by default a show request has to fetch its
    // content first and wait for ContentReady.
    bool IsContentReady(const QString& name) const override { return ready.contains(name); }
    bool IsContentAvailable(const QString&) const override { return true; }
    void ShowContent(const QString& name) override { shown.append(name); }

    QStringList placements;
    QStringList requested;
    QStringList ready;
    QStringList shown;
};

struct OfferWall : EngineTest {
    OfferWall() {
        UseSettings("");
        Instantiate<LoadingManager>("LoadingScene {}");
        StepFrames();
    }

    static bool Covered() { return LoadingManager::IsFullScreenLoadingScreenDisplayed(); }

    std::shared_ptr<RecordingOffers> network = std::make_shared<RecordingOffers>();
    // Built from network, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    TapJoyPlacements offers{network};
};

TEST_F(OfferWall, CoversTheAppOnlyWhileItsOwnContentIsFetched) {
    EXPECT_EQ(network->placements, (QStringList{"show_offer_wall", "watch_to_earn"}));

    // Asks for both placements in advance, so the video's content can arrive while only the wall
    // is being waited for.
    offers.RequestPlacements();
    offers.ShowOfferWallPlacement();
    EXPECT_TRUE(Covered());

    // Both placements answer, and the wall's twice: one request was made, so one is released.
    network->ContentReady.Raise("watch_to_earn");
    // The video's answer must not lift a cover that was raised for the wall.
    EXPECT_TRUE(Covered());
    network->ContentReady.Raise("show_offer_wall");
    network->ContentReady.Raise("show_offer_wall");
    StepFrames();
    EXPECT_FALSE(Covered());
    // A second release for the repeated answer would show up as this message in the log.
    EXPECT_FALSE(WasLogged("not currently showing"));
    EXPECT_TRUE(network->shown.contains("show_offer_wall"));
    EXPECT_FALSE(network->shown.contains("watch_to_earn")) << "nobody asked for the video";
}

TEST_F(OfferWall, ReadyContentAndUnknownNamesNeedNoCoverAndAFailureReleasesIt) {
    network->ready = {"show_offer_wall"};
    offers.ShowOfferWallPlacement();
    offers.ShowVideoPlacement("elsewhere");
    StepFrames();
    EXPECT_FALSE(Covered());
    // The exact list also proves that the unknown name never reached the network.
    EXPECT_EQ(network->shown, QStringList{"show_offer_wall"});

    // With nothing ready any more, the video has to be fetched, which brings the cover back.
    network->ready.clear();
    offers.ShowVideoPlacement("watch_to_earn");
    EXPECT_TRUE(Covered());
    // Announced before the event is raised, because the failure is logged while the event is
    // handled.
    ExpectProblem("Error: no fill, Placement Name: watch_to_earn");
    network->RequestFailure.Raise("watch_to_earn", "no fill");
    StepFrames();
    EXPECT_FALSE(Covered());
}

/// The wall against the sandbox, with the own profile loaded: what a completed offer earns is credited on the
/// server, and the app reads it from there.
struct OfferWallCredit : ServerTest {
    OfferWallCredit() {
        SessionPorts::Popups = around;
        SignInAs();
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    std::shared_ptr<RecordingOffers> network = std::make_shared<RecordingOffers>();
    TapJoyPlacements offers{network};
};

TEST_F(OfferWallCredit, TheWalletCatchesUpAfterTheWallClosesEvenWhenTheFirstReadIsLost) {
    // Kept as the base for the final check, since the signed-in user may already own coins.
    const int coins = profiles->Current()->Coins();
    sandbox.Control("grant", {{"bundle", {{"coins", 100}}}});
    ExpectProblem("Something went wrong when fetching profile");
    AllowProblem("Failed to parse");
    AllowProblem("Server returned null");
    // Spoils the next two answers of this endpoint. Reads one and two fail and the third brings
    // the 100 coins, which makes the three requests counted at the end.
    sandbox.GarbleNext(Profile::ProfileService::FETCH_PROFILE_ENDPOINT, 2);
    network->ContentDismissed.Raise("show_offer_wall");
    // The generous limit leaves room for the pauses between the repeated reads.
    ASSERT_TRUE(StepUntil([&] { return profiles->Current()->Coins() == coins + 100; }, 60s));
    EXPECT_EQ(sandbox.Requests(Profile::ProfileService::FETCH_PROFILE_ENDPOINT).size(), 3u);
}

} // namespace
} // namespace Vexlin::Testing
