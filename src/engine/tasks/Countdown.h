#pragma once

#include "engine/tasks/Routine.h"
#include "engine/text/DateTime.h"

#include <functional>

namespace Vexlin {

/// Waits until the clock's UTC time reaches `end`, looking once a second, then calls `fired` on the next
/// frame, once the routine has ended, so that `fired` may start the next countdown in its place.
Routine CountdownTo(DateTime end, std::function<void()> fired);

} // namespace Vexlin
