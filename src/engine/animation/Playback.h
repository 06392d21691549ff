#pragma once

#include "engine/animation/AnimationClip.h"

namespace Vexlin {

/// One playing of a clip, from the moment it is entered until its layer moves on.
class Playback {
public:
    Playback(AnimationClip* clip, QObject* defaultTarget, float startTime);

    const Ref<AnimationClip>& Clip() const { return clip; }
    const std::vector<Channel>& Channels() const { return channels; }

    /// 0 at the start and 1 at the end. It goes on growing afterwards.
    double NormalizedTime() const { return time; }
    /// Whether the latest step was at or beyond the end; for a loop, whether it completed a round.
    bool IsAtEnd() const { return atEnd; }

    /// Applies the values of the present time, unless they are the ones applied last.
    void Sample();

    /// Moves on, applies the values and raises the events on the way. Those at the very start count too.
    void Advance(float seconds);

    /// Raises no further event, not even of a step that is under way.
    void Abandon() { abandoned = true; }

private:
    bool Passes(double moment, double before) const;

    Ref<AnimationClip> clip;
    std::vector<Channel> channels;
    double time;
    std::optional<float> sampled;
    bool isFirstStep = true;
    bool atEnd = false;
    bool abandoned = false;
};

} // namespace Vexlin
