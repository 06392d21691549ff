#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Tasks.h"

#include <functional>

namespace Vexlin::ComponentExtensions {

/// Gives `component` the values of the properties that its own class declares, if `other` is of that class.
void Copy(QObject& component, const QObject& other);

/// Calls back in the next frame, unless the owner is deactivated or destroyed first.
template <std::derived_from<Behaviour> Owner>
Routine DelayByFrame(Owner& owner, std::function<void()> callback) {
    co_await NextFrame();
    callback();
}

} // namespace Vexlin::ComponentExtensions
