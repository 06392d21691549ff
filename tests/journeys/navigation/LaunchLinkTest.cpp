/*
 * Sends links into the app, either as the link it is launched with or through
 * DeepLinkManager::Navigate, and judges the outcome by log lines and by what comes on screen. The
 * launch tests differ in what precedes home: the first-time pages, a guest from an earlier run, or
 * a signed-in user. The remaining test follows its links from a home screen that is already open.
 */
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

using LaunchLink = Testing::Journey;

TEST_F(LaunchLink, IsDroppedWhileTheFirstTimePagesAreDue) {
    Launch({.deepLink = "zezezuve-dev://store:front"});
    WaitFor(I2Loc::Get("FTUE/FLOW1_PAGE1_TITLE"));
    StepTime(1s);
    EXPECT_TRUE(LogLines().contains("App Link: store:front"));
    EXPECT_TRUE(LogLines().contains("Pending APP_LINK deeplink navigation: 'store:front'"));

    Tap("Skip");
    Tap(I2Loc::Get("FTUE/CONTINUE_AS_GUEST"));
    WaitFor("ProfileHeader");
    // The held link is given up on the way to home, not kept for later, so the processing line
    // must be absent too.
    EXPECT_TRUE(LogLines().contains("Ignored APP_LINK deeplink navigation because of FTUE: 'store:front'"));
    EXPECT_FALSE(LogLines().contains("Deep link processing: host='store', args=['front'], clearStack=True"));
}

TEST_F(LaunchLink, OfASignedInUserIsFollowedOnceStartUpEnds) {
    // The earlier run leaves a guest behind, so the launch below goes to home without the
    // first-time pages.
    EarlierRun([this] { LaunchAsGuest(); });
    // A route that is switched off leads nowhere, and the user lands on home all the same.
    Launch({.deepLink = "zezezuve-dev://trade:front"});
    WaitFor("ProfileHeader");
    StepTime(1s);
    EXPECT_TRUE(LogLines().contains("Deep link processing: host='trade', args=['front'], clearStack=True"));
    EXPECT_TRUE(LogLines().contains("Deeplink disabled: host='trade', args=['front'], clearStack=True"));
}

TEST_F(LaunchLink, InboxAndAdsLinksOpenTheMailAndTheWaysToEarnCoins) {
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    const auto follow = [this](const QString& link) {
        return Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET));
    };
    EXPECT_TRUE(follow("inbox"));
    WaitFor("A gift for the new season");

    EXPECT_TRUE(follow("ads:menu"));
    WaitFor(Term("Store/WATCH_VIDEO"));
    Screenshot("navigation/ads-link-menu");
    Tap(Term("Store/WATCH_VIDEO"));
    WaitFor(Term("Ads/VIDEO_TITLE"));
    Tap(Term("Ads/LEAVE"));
    // The video has to be gone before the refused links are tried.
    WaitUntilGone(Term("Ads/VIDEO_TITLE"));

    // Links that name no way of earning, or too little of one, open nothing.
    for (const char* link : {"ads", "ads:ad_placement:coins", "ads:jackpot"}) {
        EXPECT_FALSE(follow(link)) << link;
    }
}

TEST_F(LaunchLink, AnAdsLinkFromAColdStartPlaysOverHome) {
    EarlierRun([this] { LaunchSignedIn(); });
    Launch({.deepLink = "zezezuve-dev://ads:watch_to_earn"});
    WaitFor(Term("Ads/VIDEO_TITLE"));
    EXPECT_TRUE(
        LogLines().contains("Deep link processing: host='ads', args=['watch_to_earn'], clearStack=True"));
}

} // namespace
} // namespace Vexlin
