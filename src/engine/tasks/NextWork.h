#pragma once

#include "engine/time/Seconds.h"

#include <optional>

// The work that the next frames have waiting, which the frame loop looks at to pace them.

namespace Vexlin::Detail {

/// How long until the first delay that is waited for ends, in real time.
std::optional<Seconds> NextDelayEnd();

/// Whether work handed to the main thread waits for the next frame.
bool HasPostedActions();

} // namespace Vexlin::Detail
