#pragma once

#include "engine/timeline/TimelineBehaviour.h"

namespace Vexlin::PlayClips {

/// The clip that drives a playing track's output: the last one with weight. Overlapping clips are reported.
/// -1 while the timeline does not play. `counts` may leave some clips out.
int ActiveIndex(const TimelineFrame& frame, const std::function<bool(const TimelineInput&)>& counts = {});

} // namespace Vexlin::PlayClips
