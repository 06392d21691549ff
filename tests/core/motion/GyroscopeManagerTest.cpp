/*
 * Drives the gyroscope manager with a fake sensor, or with one that reports no support, and checks
 * what reaches a registered listener. A test usually sets the sensor's reading, starts the
 * manager, registers the listener and steps frames. With a working sensor the first record is a
 * calibration, and later ones are measured against it. Requests to keep the sensor on are tracked
 * per holder.
 */
#include "core/motion/GyroscopeManager.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/FakeGyroscope.h"

namespace Vexlin::Testing {
namespace {

/// A device without a motion sensor.
class NoGyroscope : public Gyroscope {
public:
    bool IsSupported() const override { return false; }
    bool Enabled() const override { return false; }
    void SetEnabled(bool) override { ++switches; }
    GyroscopeReading Read() const override { return {}; }

    // Static because the instance is handed over to Gyroscope::Install, while the test reads the
    // count through the class.
    static inline int switches = 0;
};

/// Keeps a copy of every record it is given.
class Listener : public QObject {
public:
    void OnGyro(const GyroscopeData& data) { records.push_back(data); }

    std::vector<GyroscopeData> records;
};

class GyroscopeManagerTest : public EngineTest {
protected:
    Ref<GyroscopeManager> Start() {
        const Ref<GyroscopeManager> manager =
            SceneObject::Create("Gyroscope")->AddComponent<GyroscopeManager>();
        EXPECT_TRUE(Await(manager->StartupAsync()));
        return manager;
    }

    // The small values beside the pitch keep the reading from counting as a device at rest:
    // records stop once a test sets rotationRate to zero.
    static GyroscopeReading Tilted(float degrees) {
        return {
            Quaternion::Euler(degrees, 0, 0), {0, -0.9F, -0.3F}, {0.1F, 0, 0}, {0.2F, 0, 0}, {0.2F, 0, 0}};
    }

    Listener listener;
};

TEST_F(GyroscopeManagerTest, AListenerGetsOneCalibrationFrameAndThenTheTiltSinceIt) {
    FakeGyroscope& sensor = FakeGyroscope::Attach();
    // With a reading in place before the start, the manager is active as soon as StartupAsync
    // ends; without one it is still waking up.
    sensor.reading = Tilted(20);
    const Ref<GyroscopeManager> manager = Start();
    EXPECT_TRUE(manager->IsActive());
    manager->Register(&listener, &Listener::OnGyro);
    StepFrames(1);

    ASSERT_FALSE(listener.records.empty());
    const GyroscopeData& calibration = listener.records.front();
    EXPECT_TRUE(calibration.isRecalibrating);
    EXPECT_TRUE(calibration.isEnabled);
    // Comparing with w = -1 fixes the sign as well as the rotation: the identity with w = 1 turns
    // nothing either, but would give -1 here.
    EXPECT_NEAR(Quaternion::Dot(calibration.calculatedAttitude, Quaternion(0, 0, 0, -1)), 1, 1e-6);
    EXPECT_EQ(calibration.calculatedGravity, Vector3());
    EXPECT_EQ(calibration.rawAttitudeDelta, calibration.rawAttitude);
    EXPECT_EQ(calibration.rawGravityDelta, calibration.rawGravity);

    sensor.reading = Tilted(35);
    // 2² + 1.2² = 5.44, just over the limit of 5 for shaking.
    sensor.reading.userAcceleration = {2, 1.2F, 0};
    StepFrames(1);
    const GyroscopeData& tilt = listener.records.back();
    EXPECT_FALSE(tilt.isRecalibrating);
    // The pose at calibration was 20 degrees and the device is now at 35, so the calculated tilt
    // is 15. The raw delta, in contrast, holds the calibration pose of 20.
    EXPECT_NEAR(Quaternion::Angle(tilt.calculatedAttitude, Quaternion::Identity()), 15, 0.01);
    EXPECT_EQ(tilt.rawAttitudeDelta, Quaternion::Euler(20, 0, 0));
    EXPECT_TRUE(tilt.isShaking) << "a squared acceleration above 5";

    const std::size_t before = listener.records.size();
    sensor.reading.rotationRate = {};
    StepFrames(3);
    EXPECT_EQ(listener.records.size(), before) << "a device at rest has nothing to say";

    EXPECT_TRUE(manager->Deregister(&listener, &Listener::OnGyro));
    EXPECT_FALSE(manager->Deregister<Listener>(nullptr, &Listener::OnGyro));
    EXPECT_FALSE(manager->Register<Listener>(nullptr, &Listener::OnGyro));
}

TEST_F(GyroscopeManagerTest, ACalibrationWaitsForTheFirstListener) {
    FakeGyroscope::Attach().reading = Tilted(10);
    const Ref<GyroscopeManager> manager = Start();
    StepFrames(5);
    // Neither the frames before nor this request may use up the calibration while nobody listens:
    // the two frames after registering still give one calibration record and one ordinary one.
    manager->BeginCalibration();
    StepFrames(5);
    manager->Register(&listener, &Listener::OnGyro);
    StepFrames(2);
    ASSERT_EQ(listener.records.size(), 2U);
    EXPECT_TRUE(listener.records[0].isRecalibrating);
    EXPECT_FALSE(listener.records[1].isRecalibrating);
}

TEST_F(GyroscopeManagerTest, WithoutASensorListenersGetTheDefaultRecordEveryFrame) {
    Gyroscope::Install(std::make_unique<NoGyroscope>());
    const Ref<GyroscopeManager> manager = Start();
    manager->EnableGyro(true, &listener);
    EXPECT_EQ(NoGyroscope::switches, 0);
    EXPECT_FALSE(manager->IsActive());
    manager->Register(&listener, &Listener::OnGyro);
    StepFrames(4);
    ASSERT_EQ(listener.records.size(), 4U);
    for (const GyroscopeData& record : listener.records) {
        EXPECT_FALSE(record.isEnabled);
        EXPECT_FALSE(record.isSupported);
        EXPECT_EQ(record.calculatedAttitude, Quaternion::Identity());
    }
}

TEST_F(GyroscopeManagerTest, ASensorThatNeverDeliversIsGivenUpAfterAHundredAndOneTries) {
    // No reading is set, so the fake delivers nothing. The sensor must still be on after 5 s and
    // be off by 12 s, with no record sent.
    FakeGyroscope& sensor = FakeGyroscope::Attach();
    const Ref<GyroscopeManager> manager = Start();
    EXPECT_FALSE(manager->IsActive()) << "waking up";
    manager->Register(&listener, &Listener::OnGyro);
    StepTime(5s);
    EXPECT_TRUE(sensor.Enabled());
    StepTime(7s);
    EXPECT_FALSE(sensor.Enabled());
    EXPECT_FALSE(manager->IsActive());
    EXPECT_TRUE(listener.records.empty());
}

TEST_F(GyroscopeManagerTest, TheSensorStaysOnWhileAnyHolderStillAsks) {
    FakeGyroscope& sensor = FakeGyroscope::Attach();
    sensor.reading = Tilted(10);
    const Ref<GyroscopeManager> manager = Start();
    QObject detail;
    QObject celebration;
    auto theme = std::make_unique<QObject>();

    // Asking twice counts once, so a single release by detail is enough later. The second release
    // by celebration must not take away another holder's request.
    manager->EnableGyro(true, &detail);
    manager->EnableGyro(true, &detail);
    manager->EnableGyro(true, &celebration);
    manager->EnableGyro(true, theme.get());
    manager->EnableGyro(false, &celebration);
    manager->EnableGyro(false, &celebration);
    EXPECT_TRUE(sensor.Enabled()) << "the detail screen and the theme still ask";
    theme.reset();
    // Destroying theme has already withdrawn its request, so this release is the last one and
    // turns the sensor off.
    manager->EnableGyro(false, &detail);
    EXPECT_FALSE(sensor.Enabled()) << "one request a holder, and a destroyed holder asks no more";

    manager->EnableGyro(true, &detail);
    EXPECT_TRUE(sensor.Enabled());
    ExpectProblem("switched for nobody");
    manager->EnableGyro(true, nullptr);
    manager->EnableGyro(false, nullptr);
    EXPECT_TRUE(sensor.Enabled()) << "nobody cannot let go";
    manager->EnableGyro(false, &celebration);
    EXPECT_TRUE(sensor.Enabled()) << "letting go without having asked leaves the others' request";
}

TEST_F(GyroscopeManagerTest, MaskedAxesKeepTheCalibrationPose) {
    GyroscopeData data;
    data.calculatedAttitude = Quaternion::Euler(10, 20, 30);
    data.calibrationAttitude = Quaternion::Euler(50, 60, 70);
    // Y comes from the calibration pose, 60, while X and Z keep the calculated 10 and 30. An empty
    // mask leaves the calculated attitude as it is.
    const Vector3 masked =
        GyroscopeManager::GyroAttitudeAxisMask(data, {GyroscopeManager::AxisMask::Y}).EulerAngles();
    EXPECT_NEAR(masked.x, 10, 0.01);
    EXPECT_NEAR(masked.y, 60, 0.01);
    EXPECT_NEAR(masked.z, 30, 0.01);
    EXPECT_NEAR(Quaternion::Dot(GyroscopeManager::GyroAttitudeAxisMask(data, {}), data.calculatedAttitude), 1,
                1e-5);
}

} // namespace
} // namespace Vexlin::Testing
