/*
 * Moves one completion value from 0 to 1 by the real clock and derives both the meter's count and
 * its fill from it. `Init` must come before the run, which otherwise ends at once. A tap or cancel
 * sets the value to 1, which also ends the loop.
 */
#include "ui/sequences/SequenceActionMeterProgress.h"

#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <cmath>

namespace Vexlin {

void SequenceActionMeterProgress::Init(ProgressValue value) {
    progress = value;
    UpdateCompletion(0);
}

Task<bool> SequenceActionMeterProgress::ExecuteInternal() {
    if (!progress) {
        co_return true;
    }
    double previousTime = Clock::RealTime();
    double elapsed = 0;
    // Only `Init` puts the completion back to 0, so a second run without it skips the loop.
    while (!IsCancelled() && completion < 1) {
        elapsed += Clock::RealTime() - previousTime;
        // A meter without a fill time is full at once.
        UpdateCompletion(time > 0 ? std::min(float(elapsed / time), 1.0F) : 1);
        previousTime = Clock::RealTime();
        co_await NextFrame();
    }
    co_return true;
}

bool SequenceActionMeterProgress::Iterate() {
    if (completion < 1) {
        UpdateCompletion(1);
        return true;
    }
    return SequenceAction::Iterate();
}

void SequenceActionMeterProgress::UpdateCompletion(float pct) {
    completion = pct;
    if (!progress || !meter) {
        return;
    }
    const int change = progress->Current - progress->Previous;
    // From 3 to 8 at half way, floor(2.5) gives a count of 5, while the fill with a total of 10 is
    // 0.3 + 0.25 = 0.55.
    const int count = progress->Previous + int(std::floor(float(change) * pct));
    meter->SetCount(count, progress->Total);
    const float total = float(progress->Total);
    const float percent =
        progress->Total >= 1 ? float(progress->Previous) / total + completion * float(change) / total : 0;
    meter->SetPercentComplete(percent, PERCENT_COMPLETE_KEY);
}

} // namespace Vexlin
