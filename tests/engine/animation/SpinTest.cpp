/*
 * Checks that a Spin turns its item evenly, rests while an ancestor is hidden and begins again
 * from upright once shown, whatever rotation the item was declared with.
 */
#include "engine/animation/Spin.h"

#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using SpinTest = Testing::EngineTest;

constexpr double Close = 1e-3;
constexpr Seconds Frame = 100ms;

TEST_F(SpinTest, TurnsEvenlyWhileShownRestsWhileHiddenAndStartsUprightWhenShownAgain) {
    const Ref<SceneObject> holder =
        Instantiate(R"(Item { Item { objectName: "ring"; rotation: 30; Spin { secondsPerTurn: 0.8 } } })");
    const Ref<SceneObject> ring = holder->FindDescendant("ring");
    EXPECT_NEAR(ring->Item()->rotation(), 0, Close) << "upright as it is first shown";

    struct Step {
        Seconds time;
        double angle;
    };
    // At 0.8 s a turn, 200 ms make 90 degrees. The steps add up to 90, 270 and 450, and the last
    // reads as 90 again.
    for (const auto& [time, angle] : {Step{200ms, 90}, Step{400ms, 270}, Step{400ms, 90}}) {
        StepTime(time, Frame);
        EXPECT_NEAR(ring->Item()->rotation(), angle, Close) << "past the whole turn, it goes round again";
    }

    // The holder is hidden, not the ring itself, so the state has to reach the Spin from above.
    holder->SetActive(false);
    StepTime(300ms, Frame);
    EXPECT_NEAR(ring->Item()->rotation(), 90, Close);

    holder->SetActive(true);
    EXPECT_NEAR(ring->Item()->rotation(), 0, Close);
    StepTime(600ms, Frame);
    EXPECT_NEAR(ring->Item()->rotation(), 270, Close);
}

} // namespace
} // namespace Vexlin
