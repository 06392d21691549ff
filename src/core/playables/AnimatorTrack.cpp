/*
 * Drives an `Animator` from a timeline in two ways. An `AnimatorTrack` has one mixer, which finds
 * the current clip in each frame, sets the clip's trigger when it changes and writes the progress.
 * An `AnimatorStateControlClip` has a behaviour of its own, which performs one action on the first
 * frame that it can and then rests until a play or pause rearms it.
 */
#include "core/playables/AnimatorTrack.h"

#include "engine/animation/Animator.h"
#include "engine/geometry/Random.h"

#include <algorithm>

namespace Vexlin {
namespace {

class AnimatorMixerBehaviour : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        const int current = CurrentIndex(frame);
        const Ref<Animator> animator = frame.Binding<Animator>();
        if (current >= 0 && animator) {
            // The cast is unchecked, so the track must hold `AnimatorClip`s and no others.
            Drive(frame, *animator, *static_cast<const AnimatorClip*>(frame.inputs[current].clip), current);
        }
        // A frame in which the timeline does not play stores -1 here, so the next playing one sets
        // the trigger again.
        playIndex = current;
    }

private:
    /// The last clip that plays or is over; before any has begun, the first.
    static int CurrentIndex(const TimelineFrame& frame) {
        if (!frame.isPlaying) {
            return -1;
        }
        int current = -1;
        for (int index = 0; index < int(frame.inputs.size()); ++index) {
            const TimelineInput& input = frame.inputs[index];
            // With clips from 0 to 2 and from 3 to 5, a time of 2.5 still gives the first, which
            // is over while the second has no weight yet. Where two overlap, the later index wins.
            if (index == 0 || frame.time > input.clip->End() || input.weight > 0) {
                current = index;
            }
        }
        return current;
    }

    void Drive(const TimelineFrame& frame, Animator& animator, const AnimatorClip& clip, int current) {
        const bool atEnd = frame.time == frame.duration;
        if (current != playIndex) {
            animator.SetTrigger(clip.trigger);
            // A clip entered on the very last frame tells its end in this same call, so the flag
            // is set at once. Any other new clip clears it.
            lastFrameProcessed = atEnd;
        } else if (atEnd) {
            // The end is told once, however long the timeline rests there.
            if (std::exchange(lastFrameProcessed, true)) {
                return;
            }
        }
        const double length = clip.End() - clip.Start();
        // A clip from 2 to 6 gives 0.25 at time 3. One without length counts as complete, which
        // avoids a division by zero. The clamp below holds 0 ahead of the first clip and 1 in the
        // gap after a clip.
        const double progress = length > 0 ? (frame.time - clip.Start()) / length : 1;
        animator.SetFloat(AnimatorTrack::PROGRESS_PARAMETER, std::clamp(float(progress), 0.0F, 1.0F));
    }

    int playIndex = -1;
    bool lastFrameProcessed = false;
};

class AnimatorStateControlBehavior : public TimelineBehaviour {
public:
    explicit AnimatorStateControlBehavior(AnimatorStateControlClip& clip) : clip(&clip) {}

    void OnPlay() override { isActive = false; }
    void OnPause() override { isActive = false; }

    // The order of the tests matters: `isActive` is set only once animator and clip are both
    // there, so the action waits for a late binding instead of being lost.
    void ProcessFrame(const TimelineFrame& frame) override {
        const Ref<Animator> animator = frame.Binding<Animator>();
        // A clip removed while its timeline plays acts no more.
        if (!animator || !clip || std::exchange(isActive, true)) {
            return;
        }
        Perform(*animator);
    }

private:
    void Perform(Animator& animator) const {
        using Option = AnimatorStateControlClip::AnimatorOptions;
        switch (clip->animatorOption) {
        case Option::Play:
            animator.Play(clip->paramName);
            break;
        case Option::PlayRandomClip:
            // An empty list has nothing to choose from.
            if (!clip->randomClipName.isEmpty()) {
                // The upper bound is exclusive: three names give an index from 0 to 2.
                animator.Play(clip->randomClipName[Random::Range(0, int(clip->randomClipName.size()))]);
            }
            break;
        case Option::SetTrigger:
            animator.SetTrigger(clip->paramName);
            break;
        case Option::SetFloat:
            animator.SetFloat(clip->paramName, clip->floatValue);
            break;
        case Option::SetBool:
            animator.SetBool(clip->paramName, clip->boolValue);
            break;
        case Option::SetInt:
            animator.SetInteger(clip->paramName, clip->intValue);
            break;
        case Option::SetRandomInt:
            animator.SetInteger(clip->paramName, Random::Range(clip->randomintMin, clip->randomintMax));
            break;
        }
    }

    Ref<AnimatorStateControlClip> clip;
    bool isActive = false;
};

} // namespace

std::unique_ptr<TimelineBehaviour> AnimatorTrack::CreateMixer() {
    return std::make_unique<AnimatorMixerBehaviour>();
}

std::unique_ptr<TimelineBehaviour> AnimatorStateControlClip::CreateBehaviour() {
    return std::make_unique<AnimatorStateControlBehavior>(*this);
}

} // namespace Vexlin
