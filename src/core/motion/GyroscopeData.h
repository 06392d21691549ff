#pragma once

#include "engine/geometry/Quaternion.h"

namespace Vexlin {

/// One sample of the motion sensor, relative to the pose at the last calibration. The manager fills the same
/// record every frame, so a listener copies what it wants to keep. Each `...Delta` field is the previous
/// sample's value, not a difference.
struct GyroscopeData {
    Quaternion rawAttitude;
    Quaternion rawAttitudeDelta;
    Quaternion rawCalibrationAttitude;
    /// The raw attitude at the last calibration, in the scene's frame.
    Quaternion calibrationAttitude;
    /// The attitude since the last calibration, in the scene's frame.
    Quaternion calculatedAttitude;
    Quaternion calculatedAttitudeDelta;
    Vector3 rawGravity;
    Vector3 rawGravityDelta;
    Vector3 calibrationGravity;
    /// How far gravity has turned since the calibration.
    Vector3 calculatedGravity;
    Vector3 calculatedGravityDelta;
    float rawLevel = 0;
    float rawLevelDelta = 0;
    /// The level at the calibration.
    float calculatedLevel = 0;
    float calculatedLevelDelta = 0;
    Vector3 acceleration;
    Vector3 accelerationDelta;
    Vector3 rotationRate;
    Vector3 rotationRateDelta;
    Vector3 rotationRateUnbiased;
    Vector3 rotationRateUnbiasedDelta;
    /// True in the live record, false in the one for when the sensor is off or missing.
    bool isEnabled = false;
    bool isSupported = false;
    bool isShaking = false;
    /// True in the record of a calibration frame.
    bool isRecalibrating = false;
};

} // namespace Vexlin
