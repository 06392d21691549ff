#pragma once

#include "engine/records/Value.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

/// How a screen receives its data. The component that implements it sits on the object that the screen's URL
/// names.
class IInitializer {
public:
    virtual ~IInitializer() = default;

    /// Null when the screen was opened without data.
    virtual void Initialize(const Value& initializerData) = 0;

    /// The screen is about to play its out transition.
    virtual void TransitionOut() {}
};

/// A screen that may refuse to be left, because it holds unsaved edits.
class IEditableInitializer : public IInitializer {
public:
    /// False keeps the user on the screen.
    virtual Task<bool> TryHaltAsync() = 0;
};

} // namespace Vexlin
