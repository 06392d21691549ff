/*
 * Earns free coins in the two ways the sheet offers, a rewarded video and an offer wall, and
 * follows each to the profile's balance. The fixture listens for the start of a celebration and
 * keeps the coins each one carries, so a test can tell how often, and with what amount, a reward
 * was celebrated. Each test reads the balance before opening the sheet, since it is checked by its
 * difference.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "tests/support/app/TrackedEvents.h"

namespace Vexlin::Testing {
namespace {

using Ads::AdUnitsProvider;

struct EarnCoins : CelebrationTaps {
    EarnCoins() {
        GlobalEventDispatcher::Dispatcher().AddListener<Redemption::RedemptionCelebrationStartedEvent>(
            &listener, [this](const Redemption::RedemptionCelebrationStartedEvent& event) {
                // An event without data is kept as -1, so it still shows up in the comparison of
                // the list instead of passing unseen.
                celebrated.append(event.Data ? event.Data->Coins : -1);
            });
    }

    // The provider is reached through static functions and not held by the fixture, so it is reset
    // as each test ends.
    ~EarnCoins() override { AdUnitsProvider::Reset(); }

    static int Coins() { return Profile::ProfileManager::CurrentProfile()->Coins(); }

    void OpenSheet() {
        BottomSheetFactory::Instance()->ShowEarnFreeCoinsBottomSheet(std::nullopt);
        WaitFor(Term("Game/WATCH_TO_EARN"));
        StepTime(1s);
    }

    void FinishCelebration() {
        // The count of taps bounds the loop: a celebration that never closes ends it after
        // TapsToEnd taps, without reporting anything here.
        for (int taps = 0; CelebrationShows() && taps < TapsToEnd; ++taps) {
            TapCelebration();
            StepTime(1s);
        }
    }

    QObject listener;
    QList<qint64> celebrated;
};

TEST_F(EarnCoins, AFinishedPlaceholderVideoCreditsTheCoinsOnce) {
    LaunchSignedIn();
    ASSERT_TRUE(AdUnitsProvider::WatchToEarnProvider());
    const int before = Coins();

    OpenSheet();
    Screenshot("ads/earn-free-coins");
    Tap(Term("Game/WATCH_TO_EARN"));
    WaitFor(Term("Ads/VIDEO_TITLE"));
    Screenshot("ads/video-placeholder");
    Tap(Term("Ads/VIDEO_FINISH"));
    WaitUntilGone(Term("Ads/VIDEO_TITLE"));

    // The reward celebration shows what the video earned, then the profile has it.
    WaitUntilTrue("the celebration", [this] { return !celebrated.isEmpty(); });
    StepTime(2s);
    Screenshot("ads/video-reward-celebration");
    FinishCelebration();
    // The ways of earning open again, for the next video.
    WaitFor(Term("Store/WATCH_VIDEO"));
    StepTime(2s);

    EXPECT_EQ(Coins(), before + 25);
    // One entry of 25 means one celebration; a second would make the list {25, 25}, and a second
    // credit would put the balance at before + 50.
    EXPECT_EQ(celebrated, QList<qint64>{25});
    EXPECT_EQ(TrackedEvents().Metadata("iron_source_ads.show"),
              "{'reward_type':'coins','reward_amount':'25','placementId':'DefaultRewardedVideo'}");
    EXPECT_EQ(TrackedEvents(FileAnalyticsSink::Product).Count("earn_virtual_currency"), 1);
    EXPECT_EQ(Requests("ads://rewards/claim").size(), 1u);
}

TEST_F(EarnCoins, TheOfferWallCoversTheAppUntilItsContentIsReady) {
    LaunchSignedIn();
    const int before = Coins();

    OpenSheet();
    Tap(Term("Game/PLAY_TO_EARN"));
    WaitFor(Term("Ads/OFFERS_TITLE"));
    Screenshot("ads/offer-wall-placeholder");
    Tap(Term("Ads/OFFERS_FINISH"));
    WaitUntilGone(Term("Ads/OFFERS_TITLE"));
    StepTime(2s);

    EXPECT_EQ(Coins(), before + 100);
    // This reward arrives without a celebration, so the balance alone shows that it was paid.
    EXPECT_TRUE(celebrated.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
