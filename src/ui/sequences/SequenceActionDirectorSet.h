#pragma once

#include "engine/events/OwnedCallback.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

class DirectorSet;

/// Plays a director set to its end, or only up to one of its keyed events while the timeline plays on. A tap
/// jumps to that point; a cancel jumps the whole timeline to its end.
class SequenceActionDirectorSet : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    bool Iterate() override;
    void Cleanup() override;

    /// Ends the run.
    void MarkComplete();
    bool IsAtEnd() const;
    void JumpToEnd(bool ignoreEvent);

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    OwnedCallback<> CompletionCallback();

    AUTHORED_REQUIRED(DirectorSet, directorSet);
    /// Without a key the run lasts the whole timeline.
    AUTHORED(QString, timelineEventKey);
    /// Rewinds the timeline as the run ends.
    AUTHORED(bool, resetOnComplete, false);

    std::optional<TaskCompletionSource<bool>> completionSource;
};

} // namespace Vexlin
