/*
 * Combines effects into larger ones: together, delayed, looped, picked at random or switched by
 * configuration. Each wrapper passes plays and stops on to its children and works out its own
 * duration from theirs, with an empty value for unknown. The delayed and looped effects wait in
 * routines of their own, which their Stop has to end as well as the child.
 */
#include "ui/effects/CompositeEffect.h"

#include "core/config/ConfigManager.h"
#include "core/utility/Check.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Random.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"

namespace Vexlin {
std::optional<int> RandomDraw::Next(int count, bool nonrepeatable, QList<int>& played) {
    if (count <= 0) {
        return std::nullopt;
    }
    if (count > 1 && nonrepeatable) {
        // With a count of 3 and 0 and 2 played, a draw of 2 is rejected and a draw of 1 is
        // accepted; the next call finds all three played and starts afresh. Attempts are limited
        // to the count, after which the plain draw below may return a played index and doesn't
        // record it.
        for (int attempt = 0; attempt < count; ++attempt) {
            if (played.size() >= count) {
                played.clear();
            }
            const int drawn = Random::Range(0, count);
            if (!played.contains(drawn)) {
                played.append(drawn);
                return drawn;
            }
        }
    }
    return Random::Range(0, count);
}

std::optional<float> CompositeEffect::Duration() const {
    std::optional<float> longest;
    for (const Ref<Effect>& child : effects) {
        const std::optional<float> duration = child ? child->Duration() : std::nullopt;
        // Children of unknown length are left out: 1.5, unknown and 2 give 2. The result is
        // unknown only if no child's length is known.
        if (IsKnown(duration) && (!longest || *duration > *longest)) {
            longest = duration;
        }
    }
    return longest;
}

std::optional<float> CompositeEffect::PlayEffect() {
    for (const Ref<Effect>& child : effects) {
        if (child) {
            child->Play();
        }
    }
    return Duration();
}

void CompositeEffect::Stop() {
    for (const Ref<Effect>& child : effects) {
        if (child) {
            child->Stop();
        }
    }
}

std::optional<float> DelayedEffect::Duration() const {
    const std::optional<float> child = effect->Duration();
    // A negative delay counts as zero: a child of 3 seconds lasts 5 with a delay of 2, and 3 with
    // a delay of -2.
    return child ? std::optional(*child + std::max(delay, 0.0F)) : std::nullopt;
}

std::optional<float> DelayedEffect::PlayEffect() {
    // A new play replaces the one before it, whether that is still waiting or its child has
    // already started.
    pending.Stop();
    effect->Stop();
    pending = PlayLater();
    return Duration();
}

Routine DelayedEffect::PlayLater() {
    if (delay > 0) {
        co_await DelayScaled(Seconds(delay));
    } else {
        // Even without a delay the child starts on the next frame, not within the call.
        co_await NextFrame();
    }
    effect->Play();
}

void DelayedEffect::Stop() {
    pending.Stop();
    effect->Stop();
    Effect::Stop();
}

void LoopedEffect::CheckSettings() {
    if (!Check(this, loopDelay >= 0, "loopDelay")) {
        loopDelay = 0;
    }
}

void LoopedEffect::BeginPlay() {
    loop = Loop();
}

Routine LoopedEffect::Loop() {
    isLooping = true;
    ++loopCount;
    while (true) {
        effect->Play();
        const float duration = effect->Duration().value_or(0);
        // An unknown duration counts as zero. With a pause of 0.5 the child then restarts every
        // half second; with no pause there would be nothing to wait for, so the loop ends after
        // one play.
        if (duration + loopDelay <= 0) {
            break;
        }
        co_await DelayScaled(Seconds(duration + loopDelay));
    }
    EngineLog::Warning(Format("'{0}' LoopedEffect failed to loop '{1}' effect, switched to 'Interrupt'",
                              Name(), effect->Name()));
    --loopCount;
    isLooping = loopCount > 0;
}

void LoopedEffect::Stop() {
    loop.Stop();
    isLooping = false;
    loopCount = 0;
    effect->Stop();
    Effect::Stop();
}

Ref<Effect> RandomEffect::NextEffect() const {
    // The draw is kept until it is played, so a duration asked for beforehand belongs to the
    // effect that will play.
    if (!nextEffect) {
        nextEffect = GetNextRandomEffect();
    }
    return nextEffect;
}

Ref<Effect> RandomEffect::GetNextRandomEffect() const {
    const std::optional<int> index = RandomDraw::Next(int(effects.Items().size()), nonrepeatable, played);
    return index ? effects.Items()[*index] : Ref<Effect>();
}

std::optional<float> RandomEffect::Duration() const {
    const Ref<Effect> next = NextEffect();
    return next ? next->Duration() : std::nullopt;
}

std::optional<float> RandomEffect::PlayEffect() {
    const Ref<Effect> next = NextEffect();
    if (!next) {
        return std::nullopt;
    }
    // Read before playing, because a child that is itself a RandomEffect draws its next effect
    // during Play and would then report that one's duration.
    const std::optional<float> duration = next->Duration();
    next->Play();
    playedEffect = next;
    nextEffect = GetNextRandomEffect();
    return duration;
}

void RandomEffect::Stop() {
    if (playedEffect) {
        playedEffect->Stop();
    }
    Effect::Stop();
}

bool EffectInterrupter::IsInterrupted() const {
    return !ConfigManager::Get<bool>(primaryKey, secondaryKey, defaultValue);
}

std::optional<float> EffectInterrupter::Duration() const {
    if (IsInterrupted()) {
        return std::nullopt;
    }
    return effect->Duration();
}

void EffectInterrupter::CheckSettings() {
    Check(this, !secondaryKey.isEmpty(), "secondaryKey");
}

std::optional<float> EffectInterrupter::PlayEffect() {
    if (IsInterrupted()) {
        return std::nullopt;
    }
    effect->Play();
    return Duration();
}

void EffectInterrupter::Stop() {
    // A play begun before the switch went off can still be stopped. The child is left alone only
    // when the switch is off and nothing is playing.
    if (!(IsInterrupted() && !IsPlaying())) {
        effect->Stop();
    }
}

} // namespace Vexlin
