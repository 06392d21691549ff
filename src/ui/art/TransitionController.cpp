/*
 * Runs transitions over time and, separately, starts controllers picked at random. The base
 * controller adds up frame time and passes it to Process until the total time is reached, then
 * returns to the start; subclasses supply the total, the drawing and the preparation. The path
 * controller takes its length from the path and makes its other timelines fit it. The randomized
 * one moves controllers between a pool that is ready and a pool that waits.
 */
#include "ui/art/TransitionController.h"

#include "engine/geometry/Random.h"
#include "engine/time/Clock.h"
#include "ui/art/TransitionTimeline.h"

namespace Vexlin {

void TransitionController::Play(bool invert) {
    Guarded([&] {
        timeSinceStart = 0;
        isPlaying = true;
        PlayInternal(invert);
    });
}

void TransitionController::Stop() {
    Guarded([&] {
        isPlaying = false;
        // StopInternal may rebuild the timelines, so the start is shown after it.
        StopInternal(false);
        Process(0);
    });
}

void TransitionController::Update() {
    if (!isPlaying) {
        return;
    }
    timeSinceStart += Clock::DeltaTime();
    Process(timeSinceStart);
    if (timeSinceStart >= GetTotalTime()) {
        // This has to be cleared before StopInternal, which may call Play again for a bounce;
        // clearing it afterwards would end the new run at once.
        isPlaying = false;
        StopInternal(true);
        Process(0);
    }
}

void PointTracerTransitionController::Awake() {
    if (playOnAwake) {
        Play(inverted);
    }
}

void PointTracerTransitionController::Init() {
    // The path comes first, because measuring it sets the total time that the other timelines are
    // laid over.
    transition->Init(inverted);
    const float total = GetTotalTime();
    // Inversion reaches only the path above; these timelines get the same total but are not
    // reversed.
    for (const Ref<FloatTransition>& timeline : floatTransitions) {
        timeline->Init(total);
    }
    for (const Ref<Vector2Transition>& timeline : vector2Transitions) {
        timeline->Init(total);
    }
}

float PointTracerTransitionController::GetTotalTime() const {
    return transition->TotalTime();
}

void PointTracerTransitionController::Process(float time) {
    transition->Process(time);
    for (const Ref<FloatTransition>& timeline : floatTransitions) {
        timeline->Process(time);
    }
    for (const Ref<Vector2Transition>& timeline : vector2Transitions) {
        timeline->Process(time);
    }
}

void PointTracerTransitionController::PlayInternal(bool invert) {
    inverted = invert;
    Init();
}

void PointTracerTransitionController::StopInternal(bool atEnd) {
    Init();
    // Only a run that ran out turns back: a stop means stop.
    if (bounce && atEnd) {
        // Play stores the flipped direction in `inverted`, so the next bounce flips it back.
        Play(!inverted);
    }
}

void RandomizedTransitionController::Awake() {
    if (playOnAwake) {
        Play();
    } else {
        Stop();
    }
}

void RandomizedTransitionController::Play() {
    Guarded([&] {
        activationPool = transitionControllers.Items();
        activatedPool.clear();
        if (displayImmediately) {
            // A timer of 0 passes the check at once, so the first controller starts without a
            // wait.
            timer = 0;
            CheckForActivation();
        } else {
            RandomizeTimer();
        }
        isPlaying = true;
    });
}

void RandomizedTransitionController::Stop() {
    Guarded([&] {
        isPlaying = false;
        for (const Ref<TransitionController>& controller : transitionControllers) {
            controller->Stop();
        }
    });
}

void RandomizedTransitionController::RandomizeTimer() {
    timer = Random::Range(displayMinMax.x, displayMinMax.y);
}

void RandomizedTransitionController::Update() {
    if (!isPlaying) {
        return;
    }
    const float elapsed = Clock::DeltaTime();
    // Running backwards keeps the indexes still to be visited valid when an entry is taken out.
    for (qsizetype index = activatedPool.size() - 1; index >= 0; --index) {
        activatedPool[index].RepeatDelay -= elapsed;
        if (activatedPool[index].RepeatDelay <= 0) {
            activationPool.append(activatedPool.takeAt(index).Transition);
        }
    }
    timer -= elapsed;
    // Checking after the pools are updated lets a controller whose wait ended in this frame be
    // chosen right away.
    CheckForActivation();
}

void RandomizedTransitionController::CheckForActivation() {
    // Without directions to choose from there is nothing to play.
    if (timer > 0 || activationPool.isEmpty() || states.isEmpty()) {
        // While nothing can be chosen the timer keeps falling, so the next play starts as soon as
        // a controller is ready again.
        return;
    }
    const Ref<TransitionController> chosen =
        activationPool.takeAt(Random::Range(0, int(activationPool.size())));
    // The wait counts from the start of the play, not from its end.
    activatedPool.append({chosen, repeatDelay});
    chosen->Play(states[Random::Range(0, int(states.size()))]);
    RandomizeTimer();
}

} // namespace Vexlin
