#pragma once

namespace Vexlin {

/// How much memory the device has, which sizes the caches and limits the downloads.
enum class DeviceMemoryLevel { Low, MedLow, Med, High };

/// By the bounds under [Cache], which are read on every call.
DeviceMemoryLevel GetDeviceMemoryLevel();

} // namespace Vexlin
