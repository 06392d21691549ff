#pragma once

namespace Vexlin::AudioDevice {

/// False without a sound device, and under a stepped clock, whose time no device could follow.
bool IsAvailable();

} // namespace Vexlin::AudioDevice
