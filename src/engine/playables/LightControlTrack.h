#pragma once

#include "engine/timeline/TimelineTrack.h"

#include <QColor>

namespace Vexlin {

class LightControlClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(QColor, color, Qt::white);
    AUTHORED(float, intensity, 1);
    AUTHORED(float, range, 10);
};

/// Blends a light's colour, intensity and range from its clips, from the first frame on, and puts the
/// light's own values back when the timeline stops.
class LightControlTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

} // namespace Vexlin
