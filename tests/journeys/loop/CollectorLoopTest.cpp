#include "tests/journeys/redemption/CelebrationTaps.h"
#include "tests/support/app/CardDetail.h"

namespace Vexlin::Testing {
namespace {

/// A new collector's first session, as they would go through it, in editions whose screens differ; and the
/// next start, which must find all of it again.
class CollectorLoop : public CelebrationTaps, public testing::WithParamInterface<const char*> {
protected:
    QString Edition() const { return GetParam(); }

    /// Lets the screen settle and keeps a picture of it as step `name` of this edition's loop.
    void Step(const QString& name) {
        StepTime(1s);
        Screenshot(QString("loop/%1/%2").arg(Edition(), name));
    }

    /// Taps a celebration on until `done` shows, stopping to picture the set progress; says whether it came.
    bool CelebrateUntil(const Locator& done) {
        bool pictured = false;
        for (int tap = 0; tap < TapsToEnd && !Sees(done); ++tap) {
            if (!pictured && Sees("SetProgressStep")) {
                StepTime(2s);
                Step("07-set-progress");
                pictured = true;
            }
            if (CelebrationShows()) {
                TapCelebration();
            }
            StepTime(1s);
        }
        WaitFor(done);
        return pictured;
    }
};

TEST_P(CollectorLoop, BuysOpensAdmiresClaimsSignsUpAndFindsItAllAfterARestart) {
    EarlierRun([this] {
        Launch({.edition = Edition()});
        WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
        Step("01-welcome");
        Swipe(Term("FTUE/FLOW1_PAGE1_BODY"), Direction::Left);
        WaitFor(Term("FTUE/FLOW1_PAGE2_TITLE"));
        Tap("Skip");
        WaitFor(Term("FTUE/CONTINUE_AS_GUEST"));
        Step("02-login-selection");
        Tap(Term("FTUE/CONTINUE_AS_GUEST"));
        WaitFor(Term("Common/Guest"));
        Step("03-home");

        Tap(Term("NavBar/STORE"));
        WaitFor("Offers");
        Step("04-store");
        const QString firstPack = sandbox.PackName(Edition(), "pack-premier");
        ScrollTo(firstPack, "StoreFront");
        Tap(firstPack);
        WaitFor(Term("Store/BUY"));
        Step("05-product");
        Tap(Locator(Term("Store/BUY")).Nth(0));
        WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
        Tap(Term("Common/Ok"));
        WaitFor("PackStep");
        Step("06-pack");
        EXPECT_TRUE(CelebrateUntil(Term("Store/BUY"))) << "the pack's cards advance their set";
        EXPECT_EQ(Requests("store://purchase").size(), 1u);

        Tap(Term("NavBar/COLLECTION"));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        Step("08-collection");
        Tap(Locator("CollectibleThumbnail").Nth(0));
        WaitFor("Mode");
        Step("09-card-detail");
        OpenInspectMode(*this);
        StepTime(1s);
        TurnInspectedCard(*this);
        Step("10-turned-in-3d");
        Tap("InspectExit");
        WaitFor("Mode");
        PressBack();
        Tap(Term("NavBar/HOME"));
        WaitFor(Term("Common/Guest"));

        // The free mystery box waits on home for every newcomer.
        const Locator box = Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow");
        ScrollTo(box, "HomeList");
        Step("11-home-rewards");
        Tap(box);
        WaitUntilTrue("the claim",
                      [&] { return Requests("dispensary://mystery_box_instances/claim").size() == 1; });
        Step("12-reward-claimed");
        for (int taps = 0; taps < TapsToEnd && !Sees("ActivityRow"); ++taps) {
            Tap(Sees("Continue") ? Locator("Continue") : Locator(Term("Redemption/SKIP")));
            StepTime(1s);
        }
        WaitUntilGone(box);

        // The avatar asks a guest to make the account theirs; some editions offer a sheet of options first.
        Tap(Term("Profiles/AVATAR"));
        StepTime(1s);
        if (Sees(Term("NavMenu/MY_PROFILE"))) {
            Step("13-more-options");
            Tap(Term("NavMenu/MY_PROFILE"));
        }
        WaitFor(Term("Profiles/GUEST_POPUP_WARNING_TITLE"));
        Step("14-guest-warning");
        Tap(Term("Common/Continue"));
        Tap(Term("Login/NORKA_SIGN_UP"));
        Type("NewUsername", "NewFan1");
        PressEnter();
        Type("Email", "newfan1@vexlin.test");
        PressEnter();
        Type("NewPassword", "Abcdefg1");
        PressEnter();
        Type("ConfirmPassword", "Abcdefg1");
        PressEnter();
        Tap("Terms");
        Step("15-sign-up");
        Tap("CreateAccount");
        WaitUntilGone("CreateAccount");
        WaitFor("NEWFAN1");
        Step("16-signed-up");
    });
    // The next start goes straight home, signed in, with the cards of the pack.
    Launch({.edition = Edition()});
    WaitFor("NEWFAN1");
    EXPECT_FALSE(Sees(Term("FTUE/FLOW1_PAGE1_TITLE")));
    Step("20-after-restart");
    Tap(Term("NavBar/COLLECTION"));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    Step("21-collection-after-restart");
}

INSTANTIATE_TEST_SUITE_P(Editions, CollectorLoop, testing::Values("Zezezuve", "Halcyra", "Tavion"),
                         [](const testing::TestParamInfo<const char*>& info) { return info.param; });

} // namespace
} // namespace Vexlin::Testing
