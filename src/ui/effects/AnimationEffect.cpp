/*
 * Lets an animator, a particle system and a timeline be played as effects. The base class calls
 * CheckSettings on waking and PlayEffect on each play, and uses the returned duration to tell how
 * long the play lasts. An empty duration means the length is unknown.
 */
#include "ui/effects/AnimationEffect.h"

#include "core/utility/Check.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/TimelineDirector.h"

namespace Vexlin {

std::optional<float> AnimationEffect::Duration() const {
    const Ref<AnimationClip> clip = animationToPlay ? animationToPlay->FindClip() : Ref<AnimationClip>();
    return clip ? std::optional(clip->Duration()) : std::nullopt;
}

void AnimationEffect::CheckSettings() {
    // Switches a 'Continue' setting to 'Interrupt' on waking, so a new play restarts the animation
    // instead of being ignored while one runs.
    RefuseContinue("AnimationEffect");
}

std::optional<float> AnimationEffect::PlayEffect() {
    if (!animationToPlay) {
        return std::nullopt;
    }
    animationToPlay->Play();
    return Duration();
}

void AnimationEffect::Stop() {
    if (animationToPlay) {
        animationToPlay->Stop();
    }
}

std::optional<float> ParticleEffect::Duration() const {
    // A duration of zero or less is reported as unknown, not as an effect that ends at once.
    return emitter->duration > 0 ? std::optional(emitter->duration) : std::nullopt;
}

void ParticleEffect::CheckSettings() {
    // A burst that starts by itself is not the effect's to play.
    Check(this, !emitter->playOnAwake, "emitter");
    RefuseContinue("ParticleEffect");
}

std::optional<float> ParticleEffect::PlayEffect() {
    emitter->Play();
    return Duration();
}

void ParticleEffect::Stop() {
    emitter->Stop();
}

std::optional<float> DirectorEffect::Duration() const {
    return float(director->Duration());
}

void DirectorEffect::CheckSettings() {
    // Leaves PlayEffect to start the timeline, so that it doesn't also start by itself.
    director->SetPlayOnAwake(false);
}

std::optional<float> DirectorEffect::PlayEffect() {
    director->Play();
    return Duration();
}

void DirectorEffect::Stop() {
    director->Stop();
}

} // namespace Vexlin
