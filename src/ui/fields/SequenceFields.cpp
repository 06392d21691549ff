/*
 * Hands model values to the steps of a sequence: a count target, a flag, a progress or a whole
 * nested model. The first three fields check the value's kind, then that their step exists, and
 * complete at once. The evaluator field instead returns the task of its step.
 */
#include "ui/fields/SequenceFields.h"

#include "core/utility/ProgressValue.h"
#include "engine/events/EngineLog.h"
#include "ui/sequences/SequenceActionIncrementCountTransition.h"
#include "ui/sequences/SequenceActionMeterProgress.h"
#include "ui/sequences/SequenceActionPropertyFieldEvaluator.h"
#include "ui/sequences/SequenceActionToggle.h"

#include <limits>

namespace Vexlin::Fields {

namespace {

/// A whole number that fits in 32 bits, or a single-precision fraction; the counters take nothing else.
std::optional<float> CountTargetOf(const Value& value) {
    if (value.IsInteger()) {
        const std::optional<qint64> number = value.TryTo<qint64>();
        // The range is that of a signed 32-bit number: 2147483647 passes, 2147483648 gives
        // nullopt.
        if (number && std::in_range<qint32>(*number)) {
            return float(*number);
        }
        return std::nullopt;
    }
    // Reached only by values that are not integers; kinds other than `Float` end as nullopt.
    if (value.GetKind() == Value::Kind::Float) {
        return value.To<float>();
    }
    return std::nullopt;
}

} // namespace

Task<TaskOutcome> SequenceActionIncrementCountPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a number"));
    }
    const std::optional<float> target = CountTargetOf(value);
    if (!target) {
        // An unsupported number is logged but reported as a success, and the step keeps its
        // earlier target; a null value, by contrast, fails above.
        EngineLog::Error("Unsupported numeric type!");
        return Done();
    }
    if (!actionTransition) {
        return Done(TaskOutcome::Failure(Label() + " has no count-up step"));
    }
    actionTransition->Init(*target);
    return Done();
}

Task<TaskOutcome> SequenceActionTogglePropertyField::SetValue(Value value) {
    if (!value.IsBool()) {
        return Done(WrongValue(value, "a flag"));
    }
    if (!actionToggle) {
        return Done(TaskOutcome::Failure(Label() + " has no toggle step"));
    }
    // `!=` between two bools flips the flag when `invert` is set: true with `invert` gives false,
    // false with `invert` gives true.
    actionToggle->SetIsActive(value.To<bool>() != invert);
    return Done();
}

Task<TaskOutcome> MeterProgressPropertyField::SetValue(Value value) {
    const ProgressValue* progress = value.Unbox<ProgressValue>();
    // `Unbox` gives a pointer, null when the value holds no ProgressValue, so it must be tested
    // before it is dereferenced below.
    if (!progress) {
        return Done(TaskOutcome::Failure("Value is not a ProgressValue!"));
    }
    if (!meterProgressAction) {
        return Done(TaskOutcome::Failure(Label() + " has no meter step"));
    }
    meterProgressAction->Init(*progress);
    return Done();
}

Task<TaskOutcome> SequenceActionEvaluatorPropertyField::SetValue(Value value) {
    // The step's own task is passed on, so the outcome is whatever `Init` reports.
    return evaluatorAction->Init(value.AsObject<IPropertyFieldModel>());
}

void SequenceActionEvaluatorPropertyField::Cleanup() {
    // The field's own description stays: only the step lets go of its model.
    evaluatorAction->Cleanup();
}

} // namespace Vexlin::Fields
