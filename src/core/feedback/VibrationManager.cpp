/*
 * Passes vibration requests to the device while the user's setting allows it, reading that setting
 * anew at each call.
 */
#include "core/feedback/VibrationManager.h"

#include "core/prefs/AppSettings.h"
#include "engine/tasks/Waits.h"
#include "platform/device/Device.h"

namespace Vexlin {

Task<bool> VibrationManager::StartupAsync() {
    co_await NextFrame();
    co_return true;
}

void VibrationManager::Vibrate(float) {
    if (AppSettings::GetValueForSetting<bool>(AppSettings::VIBRATION_EFFECT_ENABLED)) {
        Device::Vibrate();
    }
}

} // namespace Vexlin
