#pragma once

#include "engine/tasks/Routine.h"

namespace Vexlin {

/// Runs a routine apart from the activity of the object that wrote it; it still ends with its owner. The
/// routines of a plain manager need none of this: calling one starts it.
struct CoroutineManager {
    /// Gives the handle, which is empty for an empty routine.
    static Routine Start(const Routine& routine) { return routine ? routine.Detach() : Routine(); }
    static void Stop(const Routine& routine) { routine.Stop(); }
};

} // namespace Vexlin
