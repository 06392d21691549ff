/*
 * Checks that the gyroscope refuses to switch on and reads as identity without a sensor, then
 * passes on the readings of an attached fake.
 */
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/FakeGyroscope.h"

namespace Vexlin::Testing {
namespace {

using GyroscopeTest = EngineTest;

TEST_F(GyroscopeTest, WithoutASensorItStaysOffSilentlyUntilOneIsFed) {
    if (Gyroscope::Instance().IsSupported()) {
        GTEST_SKIP() << "This device has a real sensor.";
    }
    Gyroscope::Instance().SetEnabled(true);
    EXPECT_FALSE(Gyroscope::Instance().Enabled());
    EXPECT_EQ(Gyroscope::Instance().Read().attitude, Quaternion::Identity());

    FakeGyroscope::Attach().reading.gravity = Vector3::Down();
    // Enabled again, because the first attempt, made without a sensor, left it off.
    Gyroscope::Instance().SetEnabled(true);
    EXPECT_EQ(Gyroscope::Instance().Read().gravity, Vector3::Down());
}

} // namespace
} // namespace Vexlin::Testing
