#include "core/localization/I2Loc.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "tests/support/app/TrackedEvents.h"

namespace Vexlin::Testing {
namespace {

using Ads::AdUnitsProvider;

struct EarnCoins : Journey {
    EarnCoins() {
        AdUnitsProvider::ShowRedemptionCelebration = [this](qint64 coins) {
            celebrated.append(coins);
            return Task<>::Completed();
        };
    }

    ~EarnCoins() override {
        AdUnitsProvider::ShowRedemptionCelebration = {};
        AdUnitsProvider::Reset();
    }

    static int Coins() { return Profile::ProfileManager::CurrentProfile()->Coins(); }

    void OpenSheet() {
        BottomSheetFactory::Instance()->ShowEarnFreeCoinsBottomSheet(std::nullopt);
        WaitFor(Term("Game/WATCH_TO_EARN"));
        StepTime(1s);
    }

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
    StepTime(2s);

    EXPECT_EQ(Coins(), before + 25);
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
    EXPECT_TRUE(celebrated.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
