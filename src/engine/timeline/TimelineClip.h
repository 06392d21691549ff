#pragma once

#include "engine/objects/Authored.h"
#include "engine/timeline/TimelineBehaviour.h"

namespace Vexlin {

/// A stretch of time on a track, in seconds. Subclasses add the values that their track's mixer reads.
class TimelineClip : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(double, start, Start, 0);
    OBSERVABLE(double, duration, Duration, 1);
    /// How long the weight takes to rise and to fall. Where two clips overlap they cross-fade instead.
    OBSERVABLE(double, easeIn, EaseIn, 0);
    OBSERVABLE(double, easeOut, EaseOut, 0);

    using QObject::QObject;

    double End() const { return Start() + Duration(); }
    /// How much of the clip has passed, from 0 to 1.
    float ProgressAt(double time) const;

    /// For a clip that acts by itself.
    virtual std::unique_ptr<TimelineBehaviour> CreateBehaviour() { return nullptr; }
};

} // namespace Vexlin
