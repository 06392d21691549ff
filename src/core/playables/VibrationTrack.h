#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// A stretch of vibration. One of intensity 0, laid over another, ramps it.
class VibrationClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(float, intensity, 1);
};

/// Vibrates the device while the timeline plays through its clips.
class VibrationTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

} // namespace Vexlin
