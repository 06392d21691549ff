#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin::Testing {

/// A field that notes every value it is given, as a look would apply it.
class StateNote : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    Task<TaskOutcome> SetValue(Value value) override {
        notes.append(value.ToString());
        return Done();
    }

    QStringList notes;
};

} // namespace Vexlin::Testing
