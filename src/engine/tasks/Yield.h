#pragma once

#include "engine/tasks/Task.h"

namespace Vexlin {

/// Gives way to what Qt's event loop holds and resumes on its next turn, within the frame: work that only has
/// to let others run first need not wait for the next frame.
Task<> Yield();

} // namespace Vexlin
