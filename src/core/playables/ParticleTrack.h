#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// Plays a particle system during its clips, in step with the timeline: a jump or a new clip restarts it at
/// the right moment, and it stops where no clip is.
class ParticleTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;

    /// Also stops the system at the timeline's end and when it pauses.
    AUTHORED(bool, stopOnComplete, true);
};

} // namespace Vexlin
