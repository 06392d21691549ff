/*
 * Runs claims through the real acquisition flow and steps time to follow what it shows: a pack
 * opening card by card before the reveal, and coins and gems counting up. Claim starts the flow
 * and hands back its task, which keeps running while the case taps and steps. The pack cases reach
 * into the running sequence to compare its state and card index with the screen. TapToEnd then
 * taps through what is left, so that the task finishes within the case.
 */
#include "engine/records/Json.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/presentation/timeline/ContainerCelebrationSequence.h"
#include "features/redemption/presentation/timeline/CurrencyCelebrationSequence.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using State = ContainerCelebrationSequence::SequenceState;

/// A claim's pack opens on its own timelines before its cards are revealed, and its coins and gems count up
/// on theirs.
class TimelineCelebration : public CelebrationTaps {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
    }

    // The sandbox grants the bundle and its answer is read as a redemption response, so the
    // celebration works on the records of a real grant. The task is returned without being
    // awaited, since the caller has to tap while it runs.
    Task<bool> Claim(const char* bundle) {
        const SandboxAnswer answer = sandbox.Grant(boost::json::parse(bundle).as_object());
        auto claim = std::make_shared<RedemptionResponseData>(FromJson<RedemptionResponseData>(answer.body));
        return RedemptionAcquisitionHelper::AcquireAsync(claim, false, nullptr);
    }

    Ref<ContainerCelebrationSequence> Opening() {
        return Find<SceneObject>("PackStep")->GetComponentInChildren<ContainerCelebrationSequence>();
    }

    /// The opening of a claimed pack, once the pack has come in and is opening; empty if it never shows.
    Ref<ContainerCelebrationSequence> WaitForTheOpening() {
        WaitFor("PackStep");
        const Ref<ContainerCelebrationSequence> opening = Opening();
        if (opening) {
            // Waiting for the state, not for a fixed time, keeps the case independent of how long
            // the pack takes to come in. The short step after it lets the opening get under way
            // but leaves it unfinished.
            WaitUntilTrue("the pack arrives", [&] { return opening->State() == State::OpenContainer; });
            StepTime(0.6s);
        }
        return opening;
    }

    // The limit on taps keeps a stuck celebration from looping for good; the assertion then
    // reports it. As this is a helper, a failed assertion leaves the helper but not the calling
    // test.
    void TapToEnd(const Task<bool>& celebration) {
        for (int taps = 0; celebration.IsRunning() && taps < TapsToEnd; ++taps) {
            TapCelebration();
            StepTime(0.5s);
        }
        ASSERT_FALSE(celebration.IsRunning());
    }
};

TEST_F(TimelineCelebration, APackOpensInItsArtAndBringsItsCardsOutOneTapAtATimeBeforeTheReveal) {
    const Task<bool> celebration = Claim(R"({"packs": {"pack-premier": 1}})");
    const Ref<ContainerCelebrationSequence> opening = WaitForTheOpening();
    ASSERT_TRUE(opening);
    Screenshot("redemption/pack-arriving");
    EXPECT_FALSE(Sees("RevealStrip")) << "the reveal waits for the opening";

    // A tap while the pack is still opening brings its first card at once; the next tap brings the second.
    Tap("Continue");
    StepTime(1s);
    // The first card is out at index 0 while the state is still OpenContainer; the state moves to
    // ShowCollectible with the second tap.
    EXPECT_EQ(opening->State(), State::OpenContainer);
    EXPECT_EQ(opening->CollectibleIndex(), 0);
    EXPECT_TRUE(Find<SceneObject>("RigPlace0")->IsActiveInTree());
    Screenshot("redemption/pack-first-card");
    Tap("Continue");
    StepTime(1s);
    EXPECT_EQ(opening->State(), State::ShowCollectible);
    EXPECT_EQ(opening->CollectibleIndex(), 1);
    EXPECT_LE(opening->ActiveCollectibleControllers().size(), 3) << "one card per place of the rig";
    Screenshot("redemption/pack-second-card");

    // The number of cards in the pack is not fixed here, so it taps until the reveal shows, six
    // times at most. The wait after the loop fails the case if that was not enough.
    for (int taps = 0; taps < 6 && !Sees("RevealStrip"); ++taps) {
        Tap("Continue");
        StepTime(1s);
    }
    WaitFor("RevealStrip");
    EXPECT_TRUE(opening->PlayableSets().IsEmpty()) << "the opening's timelines went as it completed";
    TapToEnd(celebration);
    EXPECT_TRUE(Await(celebration));
}

TEST_F(TimelineCelebration, CardsTappedOnBeforeTheRigHasArrivedSlideInWholeAndAtFullSize) {
    const Task<bool> celebration = Claim(R"({"packs": {"pack-premier": 1}})");
    const Ref<ContainerCelebrationSequence> opening = WaitForTheOpening();
    ASSERT_TRUE(opening);

    // The second tap comes while the first card's rig is still fading and growing in.
    Tap("Continue");
    // A tenth of a second is shorter than the rig's entrance, so the next tap lands in the middle
    // of it. A longer step would let the entrance finish and the case would prove nothing.
    StepTime(0.1s);
    Tap("Continue");
    StepTime(1s);
    ASSERT_EQ(opening->CollectibleIndex(), 1);
    Screenshot("redemption/pack-hurried-second-card");
    const Ref<SceneObject> rig = Find<SceneObject>("PackStep")->FindDescendant("PackRig");
    ASSERT_TRUE(rig);
    // A rig stopped halfway would keep an opacity or scale below 1, and the second card would
    // slide in pale or small.
    EXPECT_EQ(rig->Item()->opacity(), 1);
    EXPECT_EQ(rig->Item()->scale(), 1);
    TapToEnd(celebration);
}

TEST_F(TimelineCelebration, APackBoughtInTheStoreOpensBeforeItsCardsAreRevealed) {
    Tap(Term("NavMenu/STORE"));
    WaitFor("Offers");
    StepTime(1s);
    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Tap(Term("Common/Ok"));
    // The purchase has to go through before the pack shows, so this wait gets a longer limit than
    // the default.
    WaitFor("PackStep", 20s);
    const Ref<ContainerCelebrationSequence> opening = Opening();
    ASSERT_TRUE(opening);
    WaitUntilTrue("the pack opens", [&] { return opening->State() == State::OpenContainer; });
    StepTime(2s);
    Screenshot("redemption/store-pack-opened");
    for (int taps = 0; taps < 12 && !Sees("RevealStrip"); ++taps) {
        // The button is not on screen at every moment of the opening, so a round without it just
        // lets time pass.
        if (Sees("Continue")) {
            Tap("Continue");
        }
        StepTime(1s);
    }
    WaitFor("RevealStrip");
    StepTime(1s);
    Screenshot("redemption/store-pack-reveal");
}

TEST_F(TimelineCelebration, CoinsAndThenGemsCountUpToTheirAmountsAndMoveOnByThemselves) {
    const Task<bool> celebration = Claim(R"({"coins": 1000, "gems": 25})");
    WaitFor("CoinStep");
    StepTime(2.5s);
    Screenshot("redemption/coins-counted");
    // Looked up inside the coin step, since the gem step has an Amount of its own. After 2.5
    // seconds the count must have reached its end value, not a number on the way.
    EXPECT_EQ(TextOf(Locator("Amount").In(Locator("CoinStep"))), "1000");
    // The coins' timeline ends by itself, and the gems follow without a tap.
    WaitFor("GemStep", 10s);
    StepTime(2.5s);
    Screenshot("redemption/gems-counted");
    EXPECT_EQ(TextOf(Locator("Amount").In(Locator("GemStep"))), "25");
    TapToEnd(celebration);
    EXPECT_TRUE(Await(celebration));
}

} // namespace
} // namespace Vexlin::Testing
