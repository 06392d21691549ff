#pragma once

#include "engine/objects/Component.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin::Testing {

/// A screen that notes what it is given, and may refuse to be left.
class HaltingScreen : public Component, public IEditableInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override {
        initialized.append(Name() + '=' + initializerData.ToString());
    }

    Task<bool> TryHaltAsync() override { return Task<bool>::Completed(mayLeave); }

    /// "Object=data", in order.
    static inline QStringList initialized;
    static inline bool mayLeave = true;
};

} // namespace Vexlin::Testing
