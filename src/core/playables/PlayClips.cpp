/*
 * Picks the one clip a mixer should follow from the inputs of a frame.
 */
#include "core/playables/PlayClips.h"

#include "engine/events/EngineLog.h"

namespace Vexlin::PlayClips {

int ActiveIndex(const TimelineFrame& frame, const std::function<bool(const TimelineInput&)>& counts) {
    if (!frame.isPlaying) {
        return -1;
    }
    int active = -1;
    for (int index = 0; index < int(frame.inputs.size()); ++index) {
        const TimelineInput& input = frame.inputs[index];
        if (input.weight <= 0 || (counts && !counts(input))) {
            continue;
        }
        if (active >= 0) {
            EngineLog::Warning("Multiple play clips found!");
        }
        // The later input wins: weights of 0.5, 0 and 0.3 give index 2, after one warning.
        active = index;
    }
    return active;
}

} // namespace Vexlin::PlayClips
