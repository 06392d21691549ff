/*
 * Samples the motion sensor every frame and reports attitude and gravity relative to the last
 * calibration. SwitchSensor turns the sensor on and starts WakeUpGyro, which toggles it until real
 * readings come and then asks for a calibration. The next Update with a listener takes the pose of
 * that moment as the reference, and later samples are measured against it. Two records are reused
 * throughout: current points to the live one or to the default one, which stands in while the
 * sensor is not active.
 */
#include "core/motion/GyroscopeManager.h"

#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "platform/sensors/Gyroscope.h"

#include <cmath>
#include <limits>

namespace Vexlin {
namespace {

constexpr float SameAttitude = 0.999999F;
// Compared with squared lengths, so it corresponds to a length of 0.00001.
constexpr float ZeroSquaredLength = 1e-10F;
/// About ten seconds of off and on before the sensor is given up.
constexpr int WakeUpAttempts = 101;
constexpr auto TogglePause = 1ms;
// With the toggle pause an attempt takes about 101 ms, so 101 attempts last a little over ten
// seconds.
constexpr auto AttemptPause = 100ms;
constexpr auto InitialCheckPause = 1ms;

Gyroscope& Sensor() {
    return Gyroscope::Instance();
}

// std::fmod keeps the sign of its first argument, hence the correction: -90 gives 270 and 450
// gives 90.
float NormalizedAngle(float degrees) {
    const float angle = std::fmod(degrees, 360.0F);
    return angle < 0 ? angle + 360 : angle;
}

Vector3 NormalizedEuler(Quaternion q) {
    const Vector3 angles = q.EulerAngles();
    return {NormalizedAngle(angles.x), NormalizedAngle(angles.y), NormalizedAngle(angles.z)};
}

} // namespace

Task<bool> GyroscopeManager::StartupAsync() {
    enabledGyroData = GyroscopeData{.isEnabled = true, .isSupported = Sensor().IsSupported()};
    defaultGyroData = GyroscopeData{.isEnabled = false, .isSupported = Sensor().IsSupported()};
    // Must point to a record before the first Update, which reads it without a check.
    current = &defaultGyroData;
    Register(this, &GyroscopeManager::InitalGyroCheck);
    // On for the first calibration; the first holder to let go switches it off.
    SwitchSensor(true);
    co_return true;
}

bool GyroscopeManager::Supported() const {
    return Sensor().IsSupported();
}

// Counts as inactive during a wake-up, so that no sample is taken while the sensor is being
// switched off and on.
bool GyroscopeManager::IsActive() const {
    return Sensor().Enabled() && Supported() && !isWakingUpGyro;
}

// All three readings must have left their blank state. An identity attitude, for one, has a dot
// product of 1 with identity, which is above the bound and means no data yet.
bool GyroscopeManager::FoundData() const {
    const GyroscopeReading reading = Sensor().Read();
    return Quaternion::Dot(reading.attitude, Quaternion::Identity()) <= SameAttitude &&
           reading.gravity.SqrMagnitude() >= ZeroSquaredLength &&
           reading.rotationRateUnbiased.SqrMagnitude() >= ZeroSquaredLength;
}

void GyroscopeManager::EnableGyro(bool state, QObject* holder) {
    if (holder == nullptr) {
        VELog::LogError("The gyroscope was switched for nobody.");
        return;
    }
    // Drops the holder's earlier entry, so it counts once however often it switches on, and clears
    // out holders that have been destroyed.
    holders.removeIf([holder](const QPointer<QObject>& held) { return held.isNull() || held == holder; });
    if (state) {
        holders.append(holder);
    }
    // With two holders, the first to let go leaves the sensor on and the second switches it off.
    if (state || holders.isEmpty()) {
        SwitchSensor(state);
    }
}

void GyroscopeManager::SwitchSensor(bool state) {
    // A wake-up under way goes on undisturbed.
    if (!Supported() || Sensor().Enabled() == state) {
        return;
    }
    wakeupGyroCts.Cancel();
    Sensor().SetEnabled(state);
    if (state) {
        wakeupGyroCts = CancellationSource();
        WakeUpGyro(wakeupGyroCts.Token());
    }
}

// Marks both records, because Update looks at whichever is current. If the sensor was off, this
// also starts a wake-up, which calls back here once data comes; the sensor is on by then, so the
// switch does nothing.
void GyroscopeManager::BeginCalibration() {
    SwitchSensor(true);
    enabledGyroData.isRecalibrating = true;
    defaultGyroData.isRecalibrating = true;
}

// A quaternion and its negative are the same rotation, so this equals (-x, -y, z, w), the rotation
// seen with the z axis mirrored. Identity becomes (0, 0, 0, -1), which is still no turn.
Quaternion GyroscopeManager::ConvertFromGyroToScene(Quaternion q) {
    return {q.x, q.y, -q.z, -q.w};
}

// A masked axis takes the angle of the calibration and the others keep the current one. Attitude
// (10, 350, 5) with calibration (0, 20, 0) and Y masked gives (10, 20, 5). An empty list leaves
// the attitude as it is.
Quaternion GyroscopeManager::GyroAttitudeAxisMask(const GyroscopeData& data,
                                                  const QList<AxisMask>& maskedAxises) {
    Vector3 angles = NormalizedEuler(data.calculatedAttitude);
    const Vector3 calibration = NormalizedEuler(data.calibrationAttitude);
    for (const AxisMask axis : maskedAxises) {
        switch (axis) {
        case AxisMask::X:
            angles.x = calibration.x;
            break;
        case AxisMask::Y:
            angles.y = calibration.y;
            break;
        case AxisMask::Z:
            angles.z = calibration.z;
            break;
        }
    }
    return Quaternion::Euler(angles);
}

void GyroscopeManager::Update() {
    if (!OnGyroUpdate.HasListeners()) {
        // A calibration that was asked for waits for the first listener.
        return;
    }
    const bool active = IsActive();
    // A calibration frame is reported even when the sensor is not active; the default record then
    // carries the mark and no reference is taken.
    if (current->isRecalibrating) {
        if (active) {
            TakeCalibratedSample();
        }
        current = active ? &enabledGyroData : &defaultGyroData;
        OnGyroUpdate.RaiseGuarded(*current);
        // Cleared after the raise, so that listeners can see the mark in this report.
        enabledGyroData.isRecalibrating = false;
        defaultGyroData.isRecalibrating = false;
        return;
    }
    if (active) {
        // Has to run before TakeSample overwrites the fields. It also runs in frames that are not
        // reported, so a Delta field holds the last sample taken, not the last one reported.
        RememberPrevious(enabledGyroData);
        TakeSample();
        current = &enabledGyroData;
        // A device at rest has nothing new to tell.
        if (current->rotationRate.Magnitude() > std::numeric_limits<float>::min()) {
            OnGyroUpdate.RaiseGuarded(*current);
        }
        return;
    }
    current = &defaultGyroData;
    // A sensor that is merely off or waking up reports nothing; listeners get the default record
    // each frame only where there is no sensor.
    if (!Supported()) {
        OnGyroUpdate.RaiseGuarded(*current);
    }
}

// Each way out clears isWakingUpGyro, without which IsActive would stay false and no live sample
// would be taken.
Task<> GyroscopeManager::WakeUpGyro(CancellationToken token) {
    isWakingUpGyro = true;
    int attempts = 0;
    while (true) {
        // Tested before the first toggle, so a sensor that already delivers is calibrated without
        // being switched off.
        if (FoundData()) {
            isWakingUpGyro = false;
            BeginCalibration();
            co_return;
        }
        if (token.IsCancelled()) {
            isWakingUpGyro = false;
            co_return;
        }
        // Some sensors deliver nothing until they have been switched off and on again.
        Sensor().SetEnabled(false);
        co_await Delay(TogglePause);
        Sensor().SetEnabled(true);
        if (++attempts >= WakeUpAttempts) {
            Sensor().SetEnabled(false);
            isWakingUpGyro = false;
            co_return;
        }
        co_await Delay(AttemptPause);
    }
}

void GyroscopeManager::InitalGyroCheck(const GyroscopeData&) {
    // Further reports can come before the check is deregistered, and they must not ask for another
    // calibration.
    if (std::exchange(initialCheckDone, true)) {
        return;
    }
    BeginCalibration();
    EndInitialCheck();
}

// The short pause moves the removal out of the raise that is calling the check.
Task<> GyroscopeManager::EndInitialCheck() {
    co_await Delay(InitialCheckPause);
    Deregister(this, &GyroscopeManager::InitalGyroCheck);
}

void GyroscopeManager::TakeCalibratedSample() {
    const GyroscopeReading reading = Sensor().Read();
    GyroscopeData& data = enabledGyroData;
    data.rawAttitude = reading.attitude;
    data.rawCalibrationAttitude = reading.attitude;
    data.calibrationAttitude = ConvertFromGyroToScene(reading.attitude);
    // The inverse of a rotation times the rotation itself is identity, so the attitude starts
    // again from no turn, as the gravity difference below starts from zero.
    data.calculatedAttitude =
        ConvertFromGyroToScene(Quaternion::Inverse(data.rawCalibrationAttitude) * reading.attitude);
    data.rawGravity = reading.gravity;
    data.calibrationGravity = reading.gravity;
    data.calculatedGravity = data.calibrationGravity - reading.gravity;
    data.rawLevel = data.rawGravity.y;
    data.calculatedLevel = data.calibrationGravity.y;
    // Done last here, so that the previous values equal the new ones and listeners see no jump
    // from the old reference.
    RememberPrevious(data);
}

void GyroscopeManager::TakeSample() {
    const GyroscopeReading reading = Sensor().Read();
    GyroscopeData& data = enabledGyroData;
    data.rawAttitude = reading.attitude;
    // Gives the turn since the calibration: 30 degrees then and 50 now about the same axis make
    // 20.
    data.calculatedAttitude =
        ConvertFromGyroToScene(Quaternion::Inverse(data.rawCalibrationAttitude) * reading.attitude);
    data.rawGravity = reading.gravity;
    // Gravity of (0, -1, 0) at the calibration and (0, -0.8, -0.6) now gives (0, -0.2, 0.6).
    data.calculatedGravity = data.calibrationGravity - reading.gravity;
    data.rawLevel = data.rawGravity.y;
    data.calculatedLevel = data.calibrationGravity.y;
    data.acceleration = reading.userAcceleration;
    data.rotationRate = reading.rotationRate;
    data.rotationRateUnbiased = reading.rotationRateUnbiased;
    // The threshold is compared with the squared length, so an acceleration of length 2 counts as
    // 4.
    data.isShaking = shakeMagnitude < data.acceleration.SqrMagnitude();
}

void GyroscopeManager::RememberPrevious(GyroscopeData& data) {
    data.rawAttitudeDelta = data.rawAttitude;
    data.calculatedAttitudeDelta = data.calculatedAttitude;
    data.rawGravityDelta = data.rawGravity;
    data.calculatedGravityDelta = data.calculatedGravity;
    data.rawLevelDelta = data.rawLevel;
    data.calculatedLevelDelta = data.calculatedLevel;
    data.accelerationDelta = data.acceleration;
    data.rotationRateDelta = data.rotationRate;
    data.rotationRateUnbiasedDelta = data.rotationRateUnbiased;
}

} // namespace Vexlin
