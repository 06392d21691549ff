#pragma once

#include "cards/views/ICollectibleLayer.h"
#include "core/events/TaskOutcome.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"

#include <optional>

namespace Vexlin::Collectibles {

/// The base of the card components that take part in render-queue sorting and run one evaluation at a time
/// with a cancellation of their own: effect steps and layer attributes.
///
/// A step is taken by an evaluation and stays taken until `Reset`, so that evaluating it twice without a
/// reset is refused instead of stacking the second evaluation's work on the first's.
class CollectibleAttribute : public Component, public ICollectibleLayer {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// The render-queue offset the component needs; 0 for one that draws nothing.
    int GetOffset() override { return 0; }
    /// Gives the component a render queue, and returns the queue it used.
    int SetRenderQueue(int queue) override { return queue; }
    /// Cancels the current evaluation and frees the step. Overrides drop what their evaluation made, then run
    /// this.
    virtual void Reset();
    /// Releases everything; always ends in the step's own `Reset`. Overrides release more first, then run
    /// this.
    virtual void Cleanup() { Reset(); }

    /// Takes the step for a new evaluation: refused while it is busy, else it is reset and given a fresh
    /// cancellation.
    TaskOutcome TryInitEvaluation();

    /// Whether an evaluation has taken the step since the last reset.
    bool IsBusy() const { return busy; }
    /// The token of the current evaluation; read only while evaluating.
    CancellationToken GetCancellationToken() const;
    bool IsCancellationRequested() const { return GetCancellationToken().IsCancelled(); }

protected:
    /// The runtime class name without its namespace, which begins the error texts of steps.
    QString TypeName() const;

private:
    std::optional<CancellationSource> cancellationTokenSource;
    bool busy = false;
};

} // namespace Vexlin::Collectibles
