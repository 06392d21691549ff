#include "platform/sensors/DeviceGyroscope.h"

namespace Vexlin {
namespace {

constexpr float StandardGravity = 9.80665F;

template <typename Reading>
Vector3 AxesOf(const Reading* reading) {
    return reading ? Vector3(reading->x(), reading->y(), reading->z()) : Vector3::Zero();
}

/// Qt's angles turn the device about z, then about its new x, then about its new y.
Quaternion AttitudeOf(Vector3 angles) {
    return Quaternion::Euler(0, 0, angles.z) * Quaternion::Euler(angles.x, 0, 0) *
           Quaternion::Euler(0, angles.y, 0);
}

} // namespace

DeviceGyroscope::DeviceGyroscope() : isSupported(!QSensor::sensorsForType(QGyroscope::sensorType).isEmpty()) {
    gravity.setAccelerationMode(QAccelerometer::Gravity);
    userAcceleration.setAccelerationMode(QAccelerometer::User);
}

void DeviceGyroscope::SetEnabled(bool enabled) {
    if (!isSupported) {
        return;
    }
    for (QSensor* sensor : std::initializer_list<QSensor*>{&rates, &rotation, &gravity, &userAcceleration}) {
        if (enabled) {
            sensor->start();
        } else {
            sensor->stop();
        }
    }
}

GyroscopeReading DeviceGyroscope::Read() const {
    if (!Enabled()) {
        return {};
    }
    // Qt reports the force that holds the device up, and only rates whose drift is already taken out.
    const Vector3 rate = AxesOf(rates.reading()) * Maths::DegreesToRadians;
    return {.attitude = AttitudeOf(AxesOf(rotation.reading())),
            .gravity = -AxesOf(gravity.reading()) / StandardGravity,
            .userAcceleration = -AxesOf(userAcceleration.reading()) / StandardGravity,
            .rotationRate = rate,
            .rotationRateUnbiased = rate};
}

} // namespace Vexlin
