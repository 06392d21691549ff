#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <optional>

namespace Vexlin {

/// One step of an animated presentation. Its owner runs the root step, passes every tap to it (`Iterate`),
/// skips it to its end state (`Cancel`) and releases it (`Cleanup`) before the tree goes. A step's result is
/// true when it completed normally; a composite's is the AND of its children's.
///
/// On its own, with `waitOnComplete`, it simply waits for a tap.
class SequenceAction : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The only way to run a step.
    Task<bool> Execute();
    /// The user tapped. True when the tap was used.
    virtual bool Iterate();
    /// Brings the step to its end state and stops it.
    void Cancel();
    /// Drops what was set up for a run, and cancels.
    virtual void Cleanup();

    bool IsCancelled() const { return cancellationTokenSource.IsCancelled(); }
    CancellationToken GetCancellationToken() const { return cancellationTokenSource.Token(); }

    /// False from the start of a run until it has finished, its wait for a tap included.
    bool FinishedExecuting() const { return finishedExecuting; }
    void SetFinishedExecuting(bool finished) { finishedExecuting = finished; }
    bool WaitOnComplete() const { return waitOnComplete; }

protected:
    virtual Task<bool> ExecuteInternal();
    /// Runs with the source already cancelled.
    virtual void CancelInternal() {}

private:
    void ReleaseWait();

    /// A step that finished its own work without being cancelled waits for a tap or a cancel.
    AUTHORED(bool, waitOnComplete, false);

    bool finishedExecuting = false;
    CancellationSource cancellationTokenSource;
    std::optional<TaskCompletionSource<bool>> waitSource;
};

} // namespace Vexlin
