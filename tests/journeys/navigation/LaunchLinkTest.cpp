#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "tests/support/app/Journey.h"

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
    EXPECT_TRUE(LogLines().contains("Ignored APP_LINK deeplink navigation because of FTUE: 'store:front'"));
    EXPECT_FALSE(LogLines().contains("Deep link processing: host='store', args=['front'], clearStack=True"));
}

TEST_F(LaunchLink, OfASignedInUserIsFollowedOnceStartUpEnds) {
    EarlierRun([this] { LaunchAsGuest(); });
    // A route that is switched off leads nowhere, and the user lands on home all the same.
    Launch({.deepLink = "zezezuve-dev://trade:front"});
    WaitFor("ProfileHeader");
    StepTime(1s);
    EXPECT_TRUE(LogLines().contains("Deep link processing: host='trade', args=['front'], clearStack=True"));
    EXPECT_TRUE(LogLines().contains("Deeplink disabled: host='trade', args=['front'], clearStack=True"));
}

} // namespace
} // namespace Vexlin
