#pragma once

#include "engine/objects/SceneObject.h"

namespace Vexlin {

class TimelineBehaviour;
class TimelineClip;

/// A clip at the time being evaluated.
struct TimelineInput {
    TimelineClip* clip = nullptr;
    /// Null for a clip that is only data.
    TimelineBehaviour* behaviour = nullptr;
    /// 1 inside the clip and 0 outside; between the two while it eases or overlaps another.
    float weight = 0;
};

/// One evaluation of one track. Times are in seconds.
struct TimelineFrame {
    double time = 0;
    double duration = 0;
    /// 0 when the timeline is evaluated without being played.
    float deltaTime = 0;
    bool isPlaying = false;
    Ref<QObject> binding;
    /// One for each clip of the track, in its order.
    std::vector<TimelineInput> inputs;

    /// The bound object as a `T`, or its component of that type.
    template <class T>
    Ref<T> Binding() const {
        return Resolve<T>(binding.Get());
    }
};

/// What a track (as its mixer) or a clip does while the timeline runs. It is made when the director begins to
/// play or evaluate, and is dropped when that stops.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;

    /// A mixer's timeline has begun to play, or a clip has become active.
    virtual void OnPlay() {}
    /// A mixer gets every frame; a clip's behaviour those in which the clip is active, before the mixer.
    virtual void ProcessFrame(const TimelineFrame& frame) {}
    /// Follows each `OnPlay`: the timeline has paused or stopped, or the clip has ended.
    virtual void OnPause() {}
    /// The director has stopped: the moment to put back what was changed.
    virtual void OnStop() {}
};

} // namespace Vexlin
