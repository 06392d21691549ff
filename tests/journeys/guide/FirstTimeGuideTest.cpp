/*
 * A new account is taken through the sign-up bonus and the guided tour in one run, then the app is
 * launched again to show that neither comes back. The first run goes strictly in order: the bonus
 * is claimed, its celebration is finished, and only then does the tour start and move on by taps
 * on the things it points at. The requests recorded along the way are read at the end to check
 * which steps were reported. The second launch depends on what the first run left behind.
 */
#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/giveaways/data/GiveawaysService.h"
#include "features/guide/data/GuideService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

constexpr auto Claim = Giveaways::GiveawaysService::CLAIM_BONUS_ENDPOINT;
constexpr auto Reported = Guide::GuideService::GUIDE_STEP_COMPLETED;

/// A new collector's first minutes: the sign-up bonus, then the tour of home and the store.
class FirstTimeGuide : public CelebrationTaps {
protected:
    // It returns as soon as the profile header is there and closes nothing that opens over home,
    // so the caller meets the bonus popup itself.
    void SignUp(const QString& name) {
        Launch({.onboarding = true});
        Tap("Skip");
        Tap(Term("FTUE/SIGN_UP"));
        Tap(Term("Login/GOOGLE_SIGN_UP"));
        Tap(Term("Login/STAND_IN_NEW_ACCOUNT"));
        WaitFor(Term("Login/CHOOSE_USERNAME"));
        Type("NewUsername", name);
        Tap("Terms");
        Tap("CreateAccount");
        WaitFor("ProfileHeader");
    }

    /// A tooltip that points at something passes the touches on it through.
    void TapThroughTooltip(const Locator& target) {
        // The touch goes to a point on the screen, the centre of the target, and the two frames
        // after it let the tap take effect before the caller looks again.
        hands.Tap(hands.CentreOf(Find<QQuickItem>(target)));
        StepFrames(2);
    }

    // Nth counts from zero, so this is the second reward card in the spotlight.
    static Locator TimedCard() { return Locator("RewardCard").In("RewardSpotlight").Nth(1); }

    // Each report becomes its name and step number, in the order sent, with a mark on the one that
    // completes the guide. A report named "ftue_guide.welcome" with step 1 and completed false
    // gives "ftue_guide.welcome/1"; an empty name with step 5 and completed true gives "/5/done".
    QStringList ReportedSteps() {
        QStringList names;
        for (const SandboxRequest& request : Requests(Reported)) {
            const auto body = request.Json();
            names << QString::fromStdString(std::string(body.at("step_name").as_string())) + '/' +
                         QString::number(body.at("step_completed").as_int64()) +
                         (body.at("completed").as_bool() ? "/done" : "");
        }
        return names;
    }
};

TEST_F(FirstTimeGuide, ANewCollectorClaimsTheBonusAndThenTakesTheTourToTheStore) {
    EarlierRun([this] {
        SignUp("NEWFAN1");
        WaitFor(Term("Popups/SIGNUP_BONUS_TITLE"));
        StepTime(1s);
        EXPECT_FALSE(Sees(Term("FTUE/GUIDE_WELCOME_TITLE"))) << "the tour waits for the bonus";
        EXPECT_EQ(Analytics().Count("registration.signup_bonus_popup.viewed"), 1);
        Screenshot("guide/signup-bonus");
        // The balance before the claim is read only to explain a failure; the check after the
        // claim compares with a fixed text.
        const QString coins = TextOf("Coins");
        Tap("Claim");
        WaitUntilTrue("the claim", [&] { return Requests(Claim).size() == 1; });
        EXPECT_TRUE(Requests(Claim).at(0).body.startsWith(R"({"bonus_instance_id":")"));
        // Together with the line above, this pins the body to one field: the prefix fixes its key
        // and that its value is a string, the size rules out anything beside it.
        EXPECT_EQ(Requests(Claim).at(0).Json().as_object().size(), 1u);
        FinishCelebration();

        WaitFor(Term("FTUE/GUIDE_WELCOME_TITLE"));
        StepTime(1s);
        EXPECT_EQ(TextOf("Coins"), "5.5K") << "from " << coins.toStdString();
        Screenshot("guide/welcome");
        Tap(Term("FTUE/GUIDE_WELCOME_CLOSE"));

        // The timed reward is brought into view and pointed at; the skip button comes with this step.
        WaitFor(Term("FTUE/GUIDE_CLAIM_REWARD_TITLE"));
        WaitFor("SkipGuide");
        StepTime(1s);
        Screenshot("guide/claim-reward");
        // The skip button and the header's items have different parents, so their rectangles can
        // be compared only once both are mapped to the scene.
        const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        const QRectF pill = rectOf(Find<QQuickItem>("SkipGuide").Get());
        for (const char* header : {"ProfileName", "Coins", "Gems", "CollectionScore"}) {
            EXPECT_FALSE(pill.intersects(rectOf(Find<QQuickItem>(header).Get())))
                << "the skip button covers the header's " << header;
        }
        // The tour moves on when the reward itself is claimed, so the tap has to reach the claim
        // button under the tooltip; the claim then plays a celebration that must end before the
        // next step shows.
        TapThroughTooltip(Locator("RewardClaim").In(TimedCard()));
        FinishCelebration();

        WaitFor(Term("FTUE/GUIDE_OPEN_STORE_TITLE"));
        StepTime(1s);
        Screenshot("guide/open-store");
        TapThroughTooltip(Term("NavBar/STORE"));

        WaitFor(Term("FTUE/GUIDE_VIEW_PRODUCT_TITLE"));
        StepTime(1s);
        Screenshot("guide/view-product");
        TapThroughTooltip("Starter bundle");

        WaitFor(Term("FTUE/GUIDE_CLOSING_TITLE"));
        EXPECT_FALSE(Sees("SkipGuide")) << "the last step has no skip button";
        StepTime(1s);
        Screenshot("guide/closing");
        Tap(Term("FTUE/GUIDE_CLOSING_CLOSE"));
        WaitUntilGone(Term("FTUE/GUIDE_CLOSING_TITLE"));
        StepTime(1s);
        // Comparing the whole list also catches a step reported twice or out of order. The closing
        // step is the only one without a name and the only one marked done.
        EXPECT_EQ(ReportedSteps(),
                  QStringList({"ftue_guide.welcome/1", "ftue_guide.claim_reward/2", "ftue_guide.open_store/3",
                               "ftue_guide.view_product/4", "/5/done"}));
        EXPECT_TRUE(NorkaPlayerPrefs::FtueCompleted.Value());
    });
    // The server no longer offers the tour, and the bonus was claimed.
    Launch({.onboarding = true});
    // No sign-up happens in this run, so seeing the username shows that the account from the
    // earlier run is still signed in.
    WaitFor("NEWFAN1");
    StepTime(3s);
    EXPECT_FALSE(Sees(Term("FTUE/GUIDE_WELCOME_TITLE")));
    EXPECT_FALSE(Sees(Term("Popups/SIGNUP_BONUS_TITLE")));
    EXPECT_TRUE(NorkaPlayerPrefs::FtueCompleted.Value());
}

} // namespace
} // namespace Vexlin::Testing
