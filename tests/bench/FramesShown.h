#pragma once

#include <cmath>
#include <vector>

namespace Vexlin::Bench {

/// How many of the frames swapped at `swaps` (in seconds, in order) a display that shows a new picture every
/// `refresh` seconds shows: it shows the last frame swapped before each of its refreshes, and one that
/// another follows before the next refresh is never seen. Where the refreshes fall is not known, so this is
/// the count for refreshes evenly spread over one interval, on average. Counted from one swap's own time,
/// every swap of a steady pace would lie on a refresh, and the least delay would push half of them into the
/// next interval.
inline double FramesShown(const std::vector<double>& swaps, double refresh) {
    constexpr int Phases = 16;
    if (swaps.empty() || refresh <= 0) {
        return 0;
    }
    double shown = 0;
    for (int phase = 0; phase < Phases; ++phase) {
        const double offset = (phase + 0.5) / Phases * refresh - swaps.front();
        double lastRefresh = -1;
        for (const double swap : swaps) {
            const double refreshBefore = std::floor((swap + offset) / refresh);
            shown += refreshBefore != lastRefresh ? 1 : 0;
            lastRefresh = refreshBefore;
        }
    }
    return shown / Phases;
}

} // namespace Vexlin::Bench
