/*
 * Runs the life of a play: settings are checked on waking, Play applies the rule for an earlier
 * play, and a routine per play waits out the duration that PlayEffect returns. The count of
 * running plays decides whether the effect is playing.
 */
#include "ui/effects/Effect.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"

namespace Vexlin {

void Effect::Awake() {
    // Must come before Play, since the checks may change the settings it reads, such as
    // prevPlayChange.
    CheckSettings();
    if (playOnAwake) {
        Play();
    }
}

void Effect::Play() {
    Guarded([&] {
        if (!IsActiveInTree()) {
            return;
        }
        switch (prevPlayChange) {
        case PrevPlayChange::Interrupt:
            Stop();
            BeginPlay();
            break;
        case PrevPlayChange::Continue:
            if (!isPlaying) {
                Stop();
                BeginPlay();
            }
            break;
        case PrevPlayChange::Repeat:
            // Doesn't stop the earlier play, so several routines may run at once.
            BeginPlay();
            break;
        }
    });
}

void Effect::BeginPlay() {
    plays.removeIf([](const Routine& play) { return play.IsCompleted(); });
    const Routine play = PlayRoutine();
    // A play of unknown duration has nothing to wait for and is already over, so it isn't kept.
    if (!play.IsCompleted()) {
        plays.append(play);
    }
}

Routine Effect::PlayRoutine() {
    isPlaying = true;
    ++playCount;
    const std::optional<float> duration = PlayEffect();
    if (!IsKnown(duration) && prevPlayChange == PrevPlayChange::Continue) {
        prevPlayChange = PrevPlayChange::Interrupt;
        EngineLog::Warning(Format(
            "'{0}' Effect may not be 'Continue' due to unknown effect duration, switched to 'Interrupt'",
            Name()));
    }
    if (IsKnown(duration)) {
        co_await DelayScaled(Seconds(*duration));
    }
    --playCount;
    // With two overlapping plays, the first to end leaves a count of 1 and the effect still
    // playing.
    isPlaying = playCount > 0;
}

void Effect::EndPlays() {
    // Routines stopped here never count themselves down.
    for (const Routine& play : std::exchange(plays, {})) {
        play.Stop();
    }
    isPlaying = false;
    playCount = 0;
}

void Effect::RefuseContinue(const char* kind) {
    if (prevPlayChange == PrevPlayChange::Continue) {
        prevPlayChange = PrevPlayChange::Interrupt;
        EngineLog::Warning(Format("'{0}' {1} may not be 'Continue', switched to 'Interrupt'", Name(), kind));
    }
}

} // namespace Vexlin
