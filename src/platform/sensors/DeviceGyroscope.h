#pragma once

#include "platform/sensors/Gyroscope.h"

#include <QAccelerometer>
#include <QGyroscope>
#include <QRotationSensor>

namespace Vexlin {

/// The motion sensor as Qt Sensors finds it. Most desktops have none.
class DeviceGyroscope : public Gyroscope {
public:
    DeviceGyroscope();

    bool IsSupported() const override { return isSupported; }
    bool Enabled() const override { return rates.isActive(); }
    void SetEnabled(bool enabled) override;
    GyroscopeReading Read() const override;

private:
    QGyroscope rates;
    QRotationSensor rotation;
    QAccelerometer gravity;
    QAccelerometer userAcceleration;
    bool isSupported;
};

} // namespace Vexlin
