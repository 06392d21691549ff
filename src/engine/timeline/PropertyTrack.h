#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// Animates one QML property of the bound object with `PropertyClip`s. Before the first clip it holds that
/// one's start, and after a clip its end; a stop leaves the value as it is.
class PropertyTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

    AUTHORED(QString, propertyName);

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

} // namespace Vexlin
