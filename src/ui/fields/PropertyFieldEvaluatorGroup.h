#pragma once

#include "ui/fields/PropertyFieldEvaluator.h"

#include "engine/tasks/Cancellation.h"

#include <optional>

namespace Vexlin::Fields {

/// The bindings of one view, evaluated together for a model. Fields in `modelPropertyFields` get the whole
/// model; each evaluator, and each field below the group that carries a key, gets the model's value for its
/// key. All start before any is awaited, and the group reports one combined outcome. Every model kind uses
/// this one group: keys are read by name against the model's own property enumeration.
class PropertyFieldEvaluatorGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<TaskOutcome> Evaluate(PropertyFieldModelPtr model);
    /// Waits for the tasks of the evaluation under way and combines them.
    virtual Task<TaskOutcome> AwaitLoading();
    /// Cancels the evaluation under way and cleans the evaluators' fields.
    void Cleanup();

    bool FinishedLoading() const { return finishedLoading; }
    void SetFinishedLoading(bool finished) { finishedLoading = finished; }

    /// The explicit evaluators, then one for each keyed field that belongs to this group.
    const QList<Ref<PropertyFieldEvaluator>>& Evaluators();

private:
    AUTHORED_LIST(PropertyField, modelPropertyFields);
    AUTHORED_LIST(PropertyFieldEvaluator, evaluators);

    std::optional<CancellationSource> cancellationTokenSource;
    QList<Task<TaskOutcome>> loadingTasks;
    std::optional<QList<Ref<PropertyFieldEvaluator>>> bindings;
    bool finishedLoading = false;
};

} // namespace Vexlin::Fields
