#pragma once

#include "engine/geometry/Quaternion.h"

#include <memory>

namespace Vexlin {

/// What the motion sensor reports, in the device's right-handed frame. Forces are multiples of standard
/// gravity and rates are radians a second.
struct GyroscopeReading {
    Quaternion attitude;
    Vector3 gravity;
    /// The acceleration with gravity taken out.
    Vector3 userAcceleration;
    Vector3 rotationRate;
    Vector3 rotationRateUnbiased;
};

/// The device's motion sensor. Without one, or while it is switched off, it reads as level and at rest.
class Gyroscope {
public:
    virtual ~Gyroscope() = default;

    /// The device's own sensor, unless another has been installed.
    static Gyroscope& Instance();
    static void Install(std::unique_ptr<Gyroscope> gyroscope);

    virtual bool IsSupported() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual GyroscopeReading Read() const = 0;
};

} // namespace Vexlin
