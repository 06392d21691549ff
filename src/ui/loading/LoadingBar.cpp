/*
 * Moves a bar's fill and text to a new value, at once or eased over several frames. SetProgress
 * stops the running ease before it starts another or writes directly. UpdateDisplay records what
 * is shown and when: the next ease starts from that fraction, and the rate limit counts from that
 * time.
 */
#include "ui/loading/LoadingBar.h"

#include "engine/controls/Image.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

#include <cmath>

namespace Vexlin {
namespace {

QString ProgressText(float fraction, qint64 totalBytes, const QString& suffix) {
    // The cast drops the decimals, so 0.999 gives 99 and only a full bar reads 100.
    const QString number = Format("{0}{1}", static_cast<int>(std::clamp(fraction, 0.0F, 1.0F) * 100), suffix);
    if (totalBytes < 1) {
        return number;
    }
    const auto total = static_cast<double>(totalBytes);
    const QString sizes =
        UIUtility::BytesToString(total * fraction) + " / " + UIUtility::BytesToString(total);
    return suffix.isEmpty() ? sizes : Format("{0} ({1})", number, sizes);
}

} // namespace

void LoadingBar::SetProgress(float fraction, qint64 totalBytes) {
    completionPercent = fraction;
    lerpCoroutine.Stop();
    const bool isRateLimited = updatesPerSec > 0;
    const bool eases = isRateLimited ? displayedPercent <= fraction : lerpDuration > 0;
    if (eases && IsActiveInTree()) {
        lerpCoroutine = Ease(totalBytes);
    } else {
        UpdateDisplay(fraction, totalBytes);
    }
}

Routine LoadingBar::Ease(qint64 totalBytes) {
    const float start = displayedPercent;
    for (float step = 0; step < 1;) {
        // With 0.1 s frames and a duration of 0.5 s, step grows by 0.2; from 0.2 to 0.6, the first
        // frame gives 0.28.
        step = lerpDuration > 0 ? std::min(step + Clock::DeltaTime() / lerpDuration, 1.0F) : 1;
        const float fraction = std::clamp(std::lerp(start, completionPercent, step), 0.0F, 1.0F);
        if (fraction < displayedPercent || TimeToNextDisplay() <= 0s) {
            UpdateDisplay(fraction, totalBytes);
        }
        co_await NextFrame();
    }
    if (updatesPerSec <= 0 || displayedPercent == completionPercent) {
        co_return;
    }
    // The rate limit may have held back the last step. A full bar does not wait for it.
    if (displayedPercent < completionPercent && completionPercent < 1) {
        co_await DelayScaled(TimeToNextDisplay());
    }
    UpdateDisplay(completionPercent, totalBytes);
}

// At 2 updates a second, 0.2 s after the last one, 0.3 s are left. Negative once the wait is over.
Seconds LoadingBar::TimeToNextDisplay() const {
    if (updatesPerSec <= 0 || lastDisplayTime <= 0) {
        return 0s;
    }
    return Seconds(1 / updatesPerSec - (Clock::RealTime() - lastDisplayTime));
}

void LoadingBar::UpdateDisplay(float fraction, qint64 totalBytes) {
    fill->SetFillAmount(fraction);
    percent->SetTextWithEvent(ProgressText(fraction, totalBytes, suffix));
    displayedPercent = fraction;
    lastDisplayTime = Clock::RealTime();
}

} // namespace Vexlin
