/*
 * Plays one clip: keeps its normalized time, writes the channels' values and raises the clip's
 * events. `Advance` moves the time, emits `entered` on the first step, samples, and then emits the
 * events passed and `ended`. A handler may abandon the playback, so the flag is tested again
 * before each later emission.
 */
#include "engine/animation/Playback.h"

#include "engine/geometry/Maths.h"

namespace Vexlin {
namespace {

/// Frame times do not add up exactly, and a clip of 30 frames should not take 31.
constexpr double EndTolerance = 1e-5;

} // namespace

Playback::Playback(AnimationClip* clip, QObject* defaultTarget, float startTime)
    : clip(clip), channels(clip->MakeChannels(defaultTarget)), time(clip->Duration() > 0 ? startTime : 1) {
    if (clip->IsScrubbed()) {
        time = clip->Position();
    }
}

void Playback::Sample() {
    const float moment = clip->Loops() ? Maths::Repeat(float(time), 1) : Maths::Clamp01(float(time));
    if (std::exchange(sampled, moment) == moment) {
        return;
    }
    for (const Channel& channel : channels) {
        channel.Sample(moment);
    }
}

void Playback::Advance(float seconds) {
    // Events of the opening moment count; so do all those of a pose, which has only that moment.
    const double opening = clip->Duration() > 0 ? time : 0;
    const bool isFirst = std::exchange(isFirstStep, false);
    // Starting just below the opening time lets an event placed exactly there meet `before <
    // moment`.
    const double before = isFirst ? opening - EndTolerance : time;
    if (clip->IsScrubbed()) {
        time = clip->Position();
    } else if (clip->Duration() > 0) {
        time += seconds / clip->Duration();
    }
    // Thirty steps of 1/30 may sum to just under 1; without the snap the clip would need another
    // frame.
    time = std::abs(time - 1) < EndTolerance ? 1 : time;
    const bool ends = Passes(1, before);
    atEnd = clip->Loops() ? ends : time >= 1;

    if (isFirst) {
        Q_EMIT clip->entered();
    }
    if (abandoned) {
        return;
    }
    Sample();
    // A clip that had already ended holds its last values and raises nothing more.
    if (before >= 1 && !clip->Loops()) {
        return;
    }
    for (const Ref<AnimationEvent>& event : clip->Events()) {
        if (!abandoned && Passes(event->At(), before)) {
            Q_EMIT event->reached();
        }
    }
    if (!abandoned && ends) {
        Q_EMIT clip->ended();
    }
}

bool Playback::Passes(double moment, double before) const {
    if (clip->Loops()) {
        // Shifts the moment to its first repeat after `before`: 0.25 with `before` at 2.5 becomes
        // 0.25 + 3 = 3.25. A step over several rounds therefore counts once.
        moment += std::max(0.0, std::floor(before - moment) + 1);
    }
    return before < moment && moment <= time;
}

} // namespace Vexlin
