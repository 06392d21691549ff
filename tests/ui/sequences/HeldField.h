#pragma once

#include "engine/tasks/TaskCompletionSource.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin::Testing {

/// Shows its value when the test lets it.
class HeldField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override {
        shown = value.ToString();
        return release.GetTask();
    }

    QString shown;
    TaskCompletionSource<TaskOutcome> release;
};

} // namespace Vexlin::Testing
