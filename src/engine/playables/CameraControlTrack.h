#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// The camera settings that one clip asks for. A setting whose flag is off keeps the camera's own value.
class CameraControlClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(bool, updateFieldOfView, false);
    AUTHORED(float, fieldOfView, 60);
    AUTHORED(bool, updateDepth, false);
    AUTHORED(float, depth, -1);
    AUTHORED(bool, updateSize, false);
    /// The orthographic size.
    AUTHORED(float, size, 5);
    AUTHORED(bool, updateClippingPlane, false);
    AUTHORED(float, farPlane, 1000);
    AUTHORED(float, nearPlane, 0.3F);
};

/// Blends a camera's field of view, depth, orthographic size and clip planes from its clips, and puts the
/// camera's own values back when the timeline stops.
class CameraControlTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

} // namespace Vexlin
