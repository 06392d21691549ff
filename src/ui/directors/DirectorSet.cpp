/*
 * Plays a timeline and fires its events by comparing the director's time with a sorted list of
 * pending ones. `Play` arms the events and callbacks, starts the director and fires what is due;
 * `Update` repeats that check while the director plays, until the end is near enough to complete.
 * `isComplete` gates `Update`, so stopping or jumping to the end silences the play, while its
 * triggers stay armed until the next `Play` or `Reset`.
 */
#include "ui/directors/DirectorSet.h"

#include "engine/time/Clock.h"
#include "engine/timeline/TimelineDirector.h"

namespace Vexlin {

void DirectorSet::Awake() {
    if (!director) {
        director = GetComponent<TimelineDirector>();
    }
}

Ref<TimelineDirector> DirectorSet::Director() const {
    return director;
}

double DirectorSet::Duration() const {
    return director->Duration();
}

void DirectorSet::Play(float startTime, OwnedCallback<> completedCallback,
                       const QList<DirectorTimelineEventCallback>& eventCallbacks) {
    ClearTriggers();
    StopDirector();
    SetActiveEvents(startTime, std::move(completedCallback), eventCallbacks);
    PlayDirector(startTime);
    // Comes last: a callback due at the start may call `Play` again, and nothing after this
    // overwrites that newer play.
    CheckEventTriggers();
}

void DirectorSet::Stop() {
    StopDirector();
    emit stopped();
}

void DirectorSet::Reset() {
    ClearTriggers();
    director->SetTime(0);
    director->Evaluate();
    director->Stop();
}

void DirectorSet::JumpToEnd() {
    if (isComplete) {
        return;
    }
    EvaluateLastFrame();
    isComplete = true;
}

std::optional<DirectorTimelineEvent::Pending> DirectorSet::GetActiveEvent(const QString& key) const {
    for (const DirectorTimelineEvent::Pending& pending : activeEventTriggers) {
        if (pending.Key == key) {
            return pending;
        }
    }
    return std::nullopt;
}

void DirectorSet::Update() {
    if (isComplete) {
        return;
    }
    if (director->IsPlaying()) {
        CheckEventTriggers();
    }
    // Predicted from the last sample: the frame that would reach the end completes the play.
    isComplete = director->Duration() <= previousTime + Clock::DeltaTime();
    // Sampled after the test, which therefore uses the previous frame's time: with a duration of
    // 2, a last sample of 1.98 and a frame of 0.03, 2 <= 2.01 completes the play.
    previousTime = director->Time();
    if (isComplete) {
        Complete();
    }
}

void DirectorSet::Complete() {
    EvaluateLastFrame();
    if (completedTrigger || oneTimeCompletedTrigger) {
        // Both are disarmed before anything runs, so a handler of `completed` that calls `Play`
        // arms a new play that is not wiped here, and the old callback, held in a local, still
        // runs.
        const bool designerEvent = std::exchange(completedTrigger, false);
        const OwnedCallback<> callback = std::exchange(oneTimeCompletedTrigger, {});
        if (designerEvent) {
            emit completed();
        }
        if (callback) {
            callback();
        }
    }
    // `Play(0)` passes no callbacks, so the next round fires only the designers' events and
    // `completed`.
    if (loop) {
        Play(0);
    }
}

void DirectorSet::ClearTriggers() {
    activeEventTriggers.clear();
    oneTimeEventTriggers.clear();
    completedTrigger = false;
    oneTimeCompletedTrigger = {};
}

void DirectorSet::StopDirector() {
    isComplete = true;
    if (director->IsPlaying()) {
        director->Stop();
    }
}

void DirectorSet::SetActiveEvents(float startTime, OwnedCallback<> completedCallback,
                                  const QList<DirectorTimelineEventCallback>& eventCallbacks) {
    ClearTriggers();
    for (const Ref<DirectorTimelineEvent>& event : timelineEvents) {
        if (event->time < startTime) {
            continue;
        }
        // Goes in before the first later event, so times of 1, 3 and 2 become 1, 2, 3, and equal
        // times keep their authored order.
        const auto later = std::ranges::find_if(
            activeEventTriggers, [&](const auto& pending) { return pending.Time > event->time; });
        activeEventTriggers.insert(later, event->Clone());
        // A key that several events share arms its callbacks once; they run at the first of them.
        if (oneTimeEventTriggers.contains(event->key)) {
            continue;
        }
        for (const DirectorTimelineEventCallback& entry : eventCallbacks) {
            if (entry.Key == event->key) {
                oneTimeEventTriggers[entry.Key].append(entry.Callback);
            }
        }
    }
    completedTrigger = true;
    oneTimeCompletedTrigger = std::move(completedCallback);
}

void DirectorSet::PlayDirector(float startTime) {
    director->SetTime(startTime);
    previousTime = startTime;
    isComplete = false;
    director->Play();
}

void DirectorSet::CheckEventTriggers() {
    while (!activeEventTriggers.isEmpty() && director->Time() >= activeEventTriggers.first().Time) {
        // Taken out before anything runs: a callback may play, stop or reset this set.
        const DirectorTimelineEvent::Pending pending = activeEventTriggers.takeFirst();
        // Removing the key here leaves nothing to run for later events that share it.
        const QList<OwnedCallback<>> callbacks = oneTimeEventTriggers.take(pending.Key);
        if (pending.Event) {
            emit pending.Event->fired();
        }
        for (const OwnedCallback<>& callback : callbacks) {
            if (callback) {
                callback();
            }
        }
    }
}

void DirectorSet::EvaluateLastFrame() {
    director->SetTime(director->Duration());
    director->Evaluate();
    director->Stop();
}

} // namespace Vexlin
