#include "ui/navigation/transitions/TransitionManager.h"

#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

#include <QRandomGenerator>

namespace Vexlin {

void TransitionManager::Begin() {
    const Ref<TransitionManager> manager = Instance();
    if (manager && manager->ending.IsRunning()) {
        // It has yet to cover the screen for the screen before, and now covers it for this one.
        manager->ending.Stop();
        return;
    }
    if (!manager || manager->playing == true || manager->transitions.Items().isEmpty()) {
        return;
    }
    const QList<Ref<TransitionAnimation>> choices = manager->transitions.Items();
    manager->currentAnimation = choices[QRandomGenerator::global()->bounded(choices.size())];
    if (manager->currentAnimation) {
        manager->currentAnimation->Begin();
        manager->playing = true;
        manager->covering.Stop();
        manager->covering = manager->AskForTheFrameThatCovers();
    }
}

void TransitionManager::EndLoop() {
    const Ref<TransitionManager> manager = Instance();
    if (!manager) {
        return;
    }
    manager->ending.Stop();
    // A screen made while the transition covers the splash can be ready before the window is covered, and
    // what lies under the transition must not show until it is.
    if (IsReadyForUIChange()) {
        manager->Finish();
    } else {
        manager->ending = manager->EndOnceCovered();
    }
}

void TransitionManager::Finish() {
    if (const Ref<TransitionAnimation> ending = std::exchange(currentAnimation, nullptr)) {
        ending->EndLoop();
        endedAnimation = ending;
    }
    const bool stops = playing != false;
    playing = false;
    if (stops) {
        Stopped.RaiseGuarded();
    }
}

bool TransitionManager::IsReadyForUIChange() {
    const Ref<TransitionManager> manager = Instance();
    return !manager || !manager->currentAnimation || manager->currentAnimation->IsInLoop();
}

std::optional<bool> TransitionManager::IsPlaying() {
    return Instance() ? Instance()->playing : std::nullopt;
}

bool TransitionManager::IsUncovered() {
    const Ref<TransitionManager> manager = Instance();
    return !manager || (!manager->currentAnimation &&
                        (!manager->endedAnimation || !manager->endedAnimation->IsShowing()));
}

Routine TransitionManager::EndOnceCovered() {
    // Looked at as each frame ends, after its animation step: the frame that covers the window ends it,
    // rather than the next one.
    while (!IsReadyForUIChange()) {
        co_await EndOfFrame();
    }
    // Done waiting: a transition begun by what its stop sets off is one of its own.
    ending = {};
    Finish();
}

Routine TransitionManager::AskForTheFrameThatCovers() {
    // What waits for the cover (the screen's activation, the end of a loop asked for early, the splash) looks
    // as each frame ends; the frame that covers comes when the animation does, not at the loop's next tick.
    while (currentAnimation && !currentAnimation->IsInLoop()) {
        co_await EndOfFrame();
        // The frame that covers has come, and the pace goes on from it: asking now would start the next at
        // once.
        if (!currentAnimation || currentAnimation->IsInLoop()) {
            break;
        }
        const std::optional<Seconds> left = currentAnimation->TimeToLoop();
        if (left && Clock::TimeScale() > 0) {
            FrameLoop::RequestFrameBy(Clock::UnscaledTime() + left->count() / Clock::TimeScale());
        }
    }
}

} // namespace Vexlin
