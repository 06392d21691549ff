#include "ui/sequences/SequenceAction.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<bool> SequenceAction::Execute() {
    finishedExecuting = false;
    // The previous source is left as it is: a cancel issued before this run has no effect on it.
    cancellationTokenSource = CancellationSource();
    const bool result = co_await ExecuteInternal();
    if (!IsCancelled() && waitOnComplete) {
        waitSource.emplace();
        const Task<bool> released = waitSource->GetTask();
        co_await released;
        waitSource.reset();
    }
    finishedExecuting = true;
    co_return result;
}

Task<bool> SequenceAction::ExecuteInternal() {
    co_return true;
}

bool SequenceAction::Iterate() {
    if (!waitOnComplete || !waitSource) {
        return false;
    }
    ReleaseWait();
    return true;
}

void SequenceAction::Cancel() {
    cancellationTokenSource.Cancel();
    CancelInternal();
    if (waitOnComplete && waitSource) {
        ReleaseWait();
    }
}

void SequenceAction::Cleanup() {
    cancellationTokenSource.Cancel();
}

void SequenceAction::ReleaseWait() {
    // The run resumes inside this call and drops its signal, so the call works on a copy.
    const TaskCompletionSource<bool> signal = *waitSource;
    signal.TrySetResult(true);
}

} // namespace Vexlin
