#pragma once

#include "engine/timeline/TimelineTrack.h"

#include <QColor>

namespace Vexlin {

class ImageControlClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(QColor, colorValue, Qt::white);
};

/// Blends the colour of an image from its clips, and puts the image's own colour back when the timeline
/// stops.
class ImageControlTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

} // namespace Vexlin
