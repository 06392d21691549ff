#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin {

/// Vibrates the device, if the user has vibration switched on.
class VibrationManager : public StartupSingleton<VibrationManager>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override;

    /// The device has one strength, whatever the intensity.
    static void Vibrate(float intensity = 1);
};

} // namespace Vexlin
