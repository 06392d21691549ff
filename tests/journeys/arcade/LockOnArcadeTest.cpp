#include "engine/objects/Scenes.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/presentation/ArcadeCardShip.h"
#include "features/arcade/presentation/ArcadeController.h"
#include "tests/journeys/arcade/ArcadeJourney.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin {
namespace {

// The edition whose arcade is the lock-on scene: ships carry the prizes and the winner comes to the centre.
struct LockOnArcade : Testing::ArcadeJourney {
    void OpenArcade() {
        LaunchSignedIn("DemoCollector", {.edition = "Zarora"});
        OpenWheel();
    }

    /// What a play showed of the ships, counted from the tap.
    struct Watched {
        /// When the winner, and the first of the others, ended their drift.
        double winnerLeft = -1;
        double othersLeft = -1;
        /// When the winner first moved; a ship that lost an earlier play no longer drifts.
        double winnerMoved = -1;
        /// The winner's nearest to the centre, and its largest tilt there.
        float closest = std::numeric_limits<float>::max();
        float tilt = 0;
        int ships = 0;
    };

    Watched PlayAndWatch(int prize, const QString& picture) {
        sandbox.Control("arcade_prize", {{"prize_index", prize}});
        const size_t plays = Requests("arcade://arcade_instances/play").size();
        Tap("Spin");
        Watched watched;
        QList<Ref<Arcade::ArcadeCardShip>> ships;
        Vector3 resting;
        bool pictured = false;
        for (double elapsed = 0; elapsed < 12; elapsed += 0.1) {
            StepTime(0.1s);
            if (ships.isEmpty()) {
                ships = Scenes::FindComponents<Arcade::ArcadeCardShip>();
                if (prize < ships.size()) {
                    resting = ships[prize]->LocalPosition();
                }
            }
            if (prize < ships.size() && watched.winnerMoved < 0 &&
                Vector3::Distance(ships[prize]->LocalPosition(), resting) > 1) {
                watched.winnerMoved = elapsed;
            }
            for (int index = 0; index < ships.size(); ++index) {
                double& left = index == prize ? watched.winnerLeft : watched.othersLeft;
                if (left < 0 && ships[index]->IsDone()) {
                    left = elapsed;
                }
            }
            if (prize < ships.size() && watched.winnerLeft >= 0 && elapsed > watched.winnerLeft + 1.6) {
                const Vector3 at = ships[prize]->LocalPosition();
                const float distance = std::hypot(at.x, at.y);
                watched.closest = std::min(watched.closest, distance);
                if (!pictured && elapsed > watched.winnerLeft + 2.4) {
                    Screenshot(picture);
                    pictured = true;
                }
                if (distance < 20) {
                    watched.tilt = std::max(watched.tilt, std::abs(ships[prize]->LocalAngle()));
                }
            }
            if (Sees(Term("Redemption/SKIP")) || Sees(Term("Redemption/TAP_TO_CONTINUE"))) {
                break;
            }
        }
        EXPECT_EQ(Requests("arcade://arcade_instances/play").size(), plays + 1);
        watched.ships = int(ships.size());
        return watched;
    }
};

TEST_F(LockOnArcade, TheRevealWaitsForTheLaterOfItsOpeningAndTheAnswer) {
    OpenArcade();
    Screenshot("arcade/lock-on");

    // The answer comes first: the reveal begins as the 1.2 s opening ends, and the winner leaves 3.5 s after
    // the ships have it, a second before the others; it hovers at the centre, tilting a little.
    const Watched first = PlayAndWatch(4, "arcade/lock-on-card");
    EXPECT_EQ(first.ships, 8);
    EXPECT_NEAR(first.winnerLeft, 1.2 + 0.12 + 3.5, 0.3);
    EXPECT_NEAR(first.othersLeft - first.winnerLeft, 1.0, 0.15);
    EXPECT_LT(first.closest, 20.0F);
    EXPECT_LE(first.tilt, 3.01F);
    FinishCelebration();
    StepTime(1s);
    Screenshot("arcade/lock-on-after");
    const auto arcade = Arcade::ArcadeManager::Instance();
    ASSERT_TRUE(arcade);
    EXPECT_TRUE(arcade->Prizes()[4].Claimed);
    EXPECT_EQ(Scenes::FindComponent<Arcade::ArcadeController>()->PrizeIndex(), -1);
    EXPECT_TRUE(BackButtonManager::IsBackEnabled());
    EXPECT_FALSE(Sees("ArcadeBlocker"));

    // The answer comes 3 s after the tap, long after the opening: the reveal begins with it.
    sandbox.DelayNext("arcade://arcade_instances/play", 3);
    const Watched late = PlayAndWatch(0, "arcade/lock-on-coins");
    EXPECT_NEAR(late.winnerMoved, 3 + 0.12 + 3.5, 0.3);
    FinishCelebration();
    EXPECT_TRUE(arcade->Prizes()[0].Claimed);
    EXPECT_EQ(arcade->PlayCost(), 3);
}

// A prize index without a slot: nothing is revealed, the paid reward is delivered all the same, and the
// screen lets go of the input and the back key.
TEST_F(LockOnArcade, APrizeWithoutASlotIsDeliveredWithoutItsReveal) {
    OpenArcade();
    ExpectProblem("prizeIndex out of range when revealing prize: index = 9");
    sandbox.Control("arcade_prize", {{"prize_index", 9}});
    Tap("Spin");
    WaitUntilTrue("the play", [&] { return Requests("arcade://arcade_instances/play").size() == 1; });
    StepTime(2s);
    FinishCelebration();
    StepTime(1s);
    const auto arcade = Arcade::ArcadeManager::Instance();
    ASSERT_TRUE(arcade);
    // The server paid out its first prize, 200 coins, which its slot now shows as won.
    EXPECT_TRUE(arcade->Prizes()[0].Claimed);
    EXPECT_EQ(Analytics().Count("prize_wheel.reward_popped"), 1);
    EXPECT_TRUE(BackButtonManager::IsBackEnabled());
    EXPECT_FALSE(Sees("ArcadeBlocker"));
    Tap("Spin");
    WaitUntilTrue("a second play", [&] { return Requests("arcade://arcade_instances/play").size() == 2; });
}

} // namespace
} // namespace Vexlin
