#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin::Testing {

/// The screen of a tab in a test: it writes down what it is told, and answers whether it may be left.
class TabProbe : public Component, public IEditableInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What all probes were told since the last call, as "A.Initialize(1) B.TransitionOut".
    static QString TakeNotes() { return std::exchange(notes, {}).join(' '); }

    void Initialize(const Value& initializerData) override {
        notes.append(label + ".Initialize(" + initializerData.ToString() + ")");
    }
    void TransitionOut() override { notes.append(label + ".TransitionOut"); }
    Task<bool> TryHaltAsync() override {
        notes.append(label + ".TryHalt");
        co_return mayLeave;
    }

    AUTHORED(QString, label);
    AUTHORED(bool, mayLeave, true);

private:
    static inline QStringList notes;
};

} // namespace Vexlin::Testing
