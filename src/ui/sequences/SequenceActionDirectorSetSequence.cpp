#include "ui/sequences/SequenceActionDirectorSetSequence.h"

#include "engine/events/OwnedCallback.h"
#include "ui/directors/DirectorSetSequence.h"

namespace Vexlin {

Ref<DirectorSetSequence> SequenceActionDirectorSetSequence::Sequence() const {
    return sequence;
}

Task<bool> SequenceActionDirectorSetSequence::ExecuteInternal() {
    SetHasPlayed(false);
    if (!sequence || !data || IsCancelled()) {
        SetHasPlayed(true);
        co_return true;
    }
    completionSource.emplace();
    const Task<bool> completion = completionSource->GetTask();
    sequence->Init(*data, OwnedCallback<>(this, &SequenceActionDirectorSetSequence::Finish),
                   OwnedCallback<>(this, [this] { emit iterated(); }));
    // A celebration with nothing to play completes inside `Play`.
    if (IsPlaying()) {
        sequence->Play();
    }
    const bool result = co_await completion;
    completionSource.reset();
    SetHasPlayed(true);
    co_return result;
}

bool SequenceActionDirectorSetSequence::IsPlaying() const {
    return completionSource && !completionSource->IsCompleted();
}

void SequenceActionDirectorSetSequence::Finish() {
    if (completionSource) {
        // The run resumes inside this call and drops its signal.
        const TaskCompletionSource<bool> signal = *completionSource;
        signal.TrySetResult(true);
    }
}

bool SequenceActionDirectorSetSequence::Iterate() {
    if (!IsPlaying()) {
        return SequenceAction::Iterate();
    }
    sequence->Skip();
    return true;
}

void SequenceActionDirectorSetSequence::CancelInternal() {
    if (IsPlaying()) {
        sequence->Reset();
    }
    Finish();
}

void SequenceActionDirectorSetSequence::Cleanup() {
    if (IsPlaying()) {
        sequence->Reset();
    }
    // A run under way would otherwise wait for a celebration that no longer plays.
    Finish();
    SequenceAction::Cleanup();
}

} // namespace Vexlin
