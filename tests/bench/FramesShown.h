#pragma once

#include <algorithm>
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

/// The main thread's time of the frames that each refresh of a display takes in, as `FramesShown` places
/// the refreshes: of the frames whose swaps came at `swaps` (in seconds, in order) after `seconds` each of
/// the main thread's time, the sum of those that fell between two refreshes, for every interval that any
/// fell in, over all the phases. A window that draws a frame for every pointer move cuts into several small
/// frames the work that one drawn a refresh does in one, and a display shows only one picture of them.
inline std::vector<double> RefreshSums(const std::vector<double>& swaps, const std::vector<double>& seconds,
                                       double refresh) {
    constexpr int Phases = 16;
    std::vector<double> sums;
    const std::size_t frames = std::min(swaps.size(), seconds.size());
    if (frames == 0 || refresh <= 0) {
        return sums;
    }
    for (int phase = 0; phase < Phases; ++phase) {
        const double offset = (phase + 0.5) / Phases * refresh - swaps.front();
        double lastRefresh = std::floor((swaps.front() + offset) / refresh);
        double sum = 0;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double refreshBefore = std::floor((swaps[frame] + offset) / refresh);
            if (refreshBefore != lastRefresh) {
                sums.push_back(sum);
                sum = 0;
                lastRefresh = refreshBefore;
            }
            sum += seconds[frame];
        }
        sums.push_back(sum);
    }
    return sums;
}

} // namespace Vexlin::Bench
