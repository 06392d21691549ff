/*
 * Combines the clock's mode with Qt's default output, asked afresh on each call.
 */
#include "engine/media/AudioDevice.h"

#include "engine/time/Clock.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace Vexlin::AudioDevice {

bool IsAvailable() {
    return !Clock::IsStepped() && !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace Vexlin::AudioDevice
