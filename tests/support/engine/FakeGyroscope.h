/*
 * Installs itself as the app's gyroscope and reports what a test writes into its public reading.
 */
#pragma once

#include "platform/sensors/Gyroscope.h"

namespace Vexlin {

/// A motion sensor that a test feeds: `FakeGyroscope::Attach().reading.attitude = ...`.
class FakeGyroscope : public Gyroscope {
public:
    static FakeGyroscope& Attach() {
        Install(std::make_unique<FakeGyroscope>());
        return static_cast<FakeGyroscope&>(Instance());
    }

    bool IsSupported() const override { return true; }
    bool Enabled() const override { return isEnabled; }
    void SetEnabled(bool enabled) override { isEnabled = enabled; }
    // A reading set while the sensor is disabled is kept, but a default one is reported until
    // SetEnabled(true).
    GyroscopeReading Read() const override { return isEnabled ? reading : GyroscopeReading{}; }

    GyroscopeReading reading;

private:
    bool isEnabled = false;
};

} // namespace Vexlin
