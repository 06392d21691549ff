#include "ui/sequences/SequenceActionDirectorSet.h"

#include "engine/tasks/Tasks.h"
#include "ui/directors/DirectorSet.h"

namespace Vexlin {

Task<bool> SequenceActionDirectorSet::ExecuteInternal() {
    completionSource.emplace();
    if (!directorSet->IsActiveAndEnabled() && !IsCancelled()) {
        co_await NextFrame();
    }
    bool result = false;
    if (!IsCancelled()) {
        // A keyed run also ends with the timeline, in case its event lies in the last frame and never fires.
        const QList<DirectorTimelineEventCallback> events =
            timelineEventKey.isEmpty()
                ? QList<DirectorTimelineEventCallback>{}
                : QList{DirectorTimelineEventCallback{timelineEventKey, CompletionCallback()}};
        directorSet->Play(0, CompletionCallback(), events);
        const Task<bool> completion = completionSource->GetTask();
        result = co_await completion;
    }
    completionSource.reset();
    if (resetOnComplete) {
        directorSet->Reset();
    }
    co_return result;
}

OwnedCallback<> SequenceActionDirectorSet::CompletionCallback() {
    return {this, &SequenceActionDirectorSet::MarkComplete};
}

void SequenceActionDirectorSet::MarkComplete() {
    if (completionSource) {
        // The run resumes inside this call and drops its signal.
        const TaskCompletionSource<bool> signal = *completionSource;
        signal.TrySetResult(true);
    }
}

bool SequenceActionDirectorSet::IsAtEnd() const {
    if (!completionSource || completionSource->IsCompleted() || IsCancelled()) {
        return true;
    }
    if (timelineEventKey.isEmpty()) {
        return directorSet->IsComplete();
    }
    return !directorSet->GetActiveEvent(timelineEventKey);
}

void SequenceActionDirectorSet::JumpToEnd(bool ignoreEvent) {
    if (IsAtEnd()) {
        return;
    }
    if (ignoreEvent || timelineEventKey.isEmpty()) {
        directorSet->JumpToEnd();
    } else {
        // The timeline goes on from the event, as if it had got there by itself.
        const float eventTime = directorSet->GetActiveEvent(timelineEventKey)->Time;
        directorSet->Play(eventTime, {}, {{timelineEventKey, {}}});
    }
    MarkComplete();
}

bool SequenceActionDirectorSet::Iterate() {
    if (IsAtEnd()) {
        return SequenceAction::Iterate();
    }
    JumpToEnd(false);
    return true;
}

void SequenceActionDirectorSet::CancelInternal() {
    directorSet->JumpToEnd();
    MarkComplete();
}

void SequenceActionDirectorSet::Cleanup() {
    directorSet->Reset();
    // A run under way would otherwise wait for a timeline that no longer plays.
    MarkComplete();
    SequenceAction::Cleanup();
}

} // namespace Vexlin
