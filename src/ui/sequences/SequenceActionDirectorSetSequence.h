#pragma once

#include "ui/sequences/SequenceAction.h"

#include <memory>

namespace Vexlin {

class DirectorSetSequence;
struct DirectorSetSequenceData;

/// Plays a timeline-driven celebration as one step: it gives the celebration its data and plays it, passes
/// every tap on as a skip, and ends when the celebration completes. A cancel or a cleanup resets the
/// celebration, which stops and destroys everything that it made, and ends the step. Without data the step
/// ends at once.
class SequenceActionDirectorSetSequence : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    void SetData(std::shared_ptr<const DirectorSetSequenceData> value) { data = std::move(value); }
    const std::shared_ptr<const DirectorSetSequenceData>& Data() const { return data; }
    Ref<DirectorSetSequence> Sequence() const;

    bool Iterate() override;
    void Cleanup() override;

    /// True once a run has played its celebration to the end, until the next run; for templates that show
    /// what follows.
    OBSERVABLE(bool, played, HasPlayed, false);

signals:
    /// The celebration moved on to its next part by itself.
    void iterated();

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    bool IsPlaying() const;
    void Finish();

    AUTHORED_REF(DirectorSetSequence, sequence);

    std::shared_ptr<const DirectorSetSequenceData> data;
    std::optional<TaskCompletionSource<bool>> completionSource;
};

} // namespace Vexlin
