/*
 * Grades the device by comparing its memory with three configurable bounds, from the lowest up;
 * the first bound it does not exceed decides.
 */
#include "core/memory/DeviceMemoryLevel.h"

#include "core/config/ConfigManager.h"
#include "platform/device/Device.h"

namespace Vexlin {

// The bounds are inclusive and must rise. With the defaults 1900 MB is Low, 1901 is MedLow, 3000
// is Med and 3801 is High.
DeviceMemoryLevel GetDeviceMemoryLevel() {
    const auto hasAtMost = [](const char* key, int defaultMegabytes) {
        return Device::MemoryMegabytes() <= ConfigManager::Get(ConfigSection::Cache, key, defaultMegabytes);
    };
    if (hasAtMost("LowDeviceMemory", 1900)) {
        return DeviceMemoryLevel::Low;
    }
    if (hasAtMost("MedLowDeviceMemory", 2800)) {
        return DeviceMemoryLevel::MedLow;
    }
    return hasAtMost("MedDeviceMemory", 3800) ? DeviceMemoryLevel::Med : DeviceMemoryLevel::High;
}

} // namespace Vexlin
