#pragma once

#include "core/events/TaskOutcome.h"
#include "ui/fields/PropertyFieldModel.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

class LoadingScreenController;

namespace Fields {
class PropertyFieldEvaluatorGroup;
} // namespace Fields

/// Binds a step tree to a model: its group of property fields shows the model, at `Init` or when the step
/// runs, and then its child step plays. Celebrations derive their model-bound steps from it.
class SequenceActionPropertyFieldEvaluator : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    /// Shows the model now, under the loading screen, and says whether every field could; in the deferred
    /// mode it only keeps the model.
    virtual Task<TaskOutcome> Init(Fields::PropertyFieldModelPtr data);

    bool Iterate() override;
    void Cleanup() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    AUTHORED_REF(SequenceAction, action);
    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, propertyEvaluator);
    /// Shows the model when the step runs instead of at `Init`, and reports no failure.
    AUTHORED(bool, evaluateOnExecute, false);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    Fields::PropertyFieldModelPtr propertyFieldData;
};

} // namespace Vexlin
