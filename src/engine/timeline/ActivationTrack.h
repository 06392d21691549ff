#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// Keeps the bound object active during its clips and inactive outside them. A stop leaves it as it is.
class ActivationTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

} // namespace Vexlin
