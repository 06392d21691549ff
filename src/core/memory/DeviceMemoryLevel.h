#pragma once

namespace Vexlin {

/// How much memory the device has, which sizes the caches and limits the downloads.
enum class DeviceMemoryLevel { Low, MedLow, Med, High };

/// By the bounds under [Cache], which are read on every call.
DeviceMemoryLevel GetDeviceMemoryLevel();

/// Of four sizes, given from the lowest level up, the one for the device's level.
template <class T>
T ForDeviceMemory(T low, T medLow, T med, T high) {
    switch (GetDeviceMemoryLevel()) {
    case DeviceMemoryLevel::MedLow:
        return medLow;
    case DeviceMemoryLevel::Med:
        return med;
    case DeviceMemoryLevel::High:
        return high;
    default:
        return low;
    }
}

} // namespace Vexlin
