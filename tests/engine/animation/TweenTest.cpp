/*
 * Checks the ease curves at their ends and at a few known points, and that a tween reaches its
 * target unless it is stopped or its owner is destroyed.
 */
#include "engine/animation/Tween.h"

#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using TweenTest = Testing::EngineTest;

TEST(Ease, CurvesRunFromZeroToOne) {
    for (int type = -1; type <= 13; ++type) {
        EXPECT_EQ(Ease::Get(0, Ease::Type(type)), 0) << type;
        EXPECT_EQ(Ease::Get(1, Ease::Type(type)), 1) << type;
    }
    // The Back curves leave the range from 0 to 1 on their way, so callers cannot count on values
    // within it.
    EXPECT_NEAR(Ease::Get(0.5F, Ease::Type::BackOut), 1.0876975, 1e-6);
    EXPECT_NEAR(Ease::Get(0.25F, Ease::Type::BackInOut), -0.0996818, 1e-6);
    // The second half mirrors the first: 1 - 2 * 0.25 * 0.25 is 0.875.
    EXPECT_EQ(Ease::Get(0.75F, Ease::Type::QuadraticInOut), 0.875F);
}

TEST_F(TweenTest, EndsOnItsTargetUnlessStoppedOrOrphaned) {
    const QObject owner;
    auto shortLived = std::make_unique<QObject>();
    std::array<int, 3> counts{};
    const auto count = [&](const QObject* tweenOwner, int& value) {
        return Tween(tweenOwner, 100, 200, 1s, Ease::Type::Linear, [&value](int now) { value = now; });
    };
    const Routine finished = count(&owner, counts[0]);
    const Routine stopped = count(&owner, counts[1]);
    const Routine orphaned = count(shortLived.get(), counts[2]);

    StepTime(500ms);
    stopped.Stop();
    shortLived.reset();
    Await(finished);
    // Half way from 100 to 200 is 150, where the stopped and the orphaned tween stay while the
    // first runs on.
    EXPECT_EQ(counts, (std::array{200, 150, 150}));
}

} // namespace
} // namespace Vexlin
