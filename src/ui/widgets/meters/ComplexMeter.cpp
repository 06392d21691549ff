/*
 * Shows progress as a count, a percentage and a fill, each of them optional. `SetProgress` writes
 * the count and turns it into a fraction for `SetPercentComplete`, which moves either the fill
 * amount or the right anchor. `CompletableComplexMeter` adds a full state on top, swapping border
 * and count for a check mark and dimming the fill.
 */
#include "ui/widgets/meters/ComplexMeter.h"

#include "core/localization/StringAndParams.h"
#include "engine/controls/Image.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {

Ref<Image> ComplexMeter::Meter() const {
    return meter;
}

Ref<RectTransform> ComplexMeter::MeterTransform() {
    if (meterTransform) {
        return RectTransform::Of(meterTransform.GetRef());
    }
    return meter ? RectTransform::Of(meter.GetRef()) : Ref<RectTransform>();
}

void ComplexMeter::SetProgress(int currentCount, int totalCount, const QString& suffixText,
                               const QString& formatString) {
    SetCount(currentCount, totalCount, suffixText);
    // A total of zero gives 0 and avoids the division. 12 of 10 gives 1.2, which is clamped to a
    // full meter while the count still reads "12 / 10".
    const float percent =
        totalCount == 0 ? 0 : static_cast<float>(currentCount) / static_cast<float>(totalCount);
    SetPercentComplete(percent, formatString);
}

void ComplexMeter::SetCount(int currentCount, int totalCount, const QString& suffixText) {
    if (!count) {
        return;
    }
    // The suffix goes in last, because chained `arg` calls would fill a place marker inside a
    // suffix put in earlier.
    count->SetText(suffixText.isEmpty()
                       ? QString("%1 / %2").arg(currentCount).arg(totalCount)
                       : QString("%1 / %2 %3").arg(currentCount).arg(totalCount).arg(suffixText));
}

void ComplexMeter::SetPercentComplete(float percent, const QString& formatLocKey) {
    percent = std::clamp(percent, 0.0F, 1.0F);
    if (percentComplete) {
        const QString number = UIUtility::FormatRoundedNumber(percent * 100, PERCENT_DECIMAL_COUNT);
        percentComplete->SetText(formatLocKey.isEmpty()
                                     ? number + "%"
                                     : StringAndParams(formatLocKey, {number}).ToLocalizedString());
    }
    if (controlWithTransform) {
        if (const Ref<RectTransform> transform = MeterTransform()) {
            // At 0.3 the fill spans the left 30% of its parent; the vertical anchors stay as they
            // were.
            transform->SetAnchorMin({0, transform->AnchorMin().y});
            transform->SetAnchorMax({percent, transform->AnchorMax().y});
        }
    } else if (meter) {
        meter->SetFillAmount(percent);
    }
}

void ComplexMeter::SetCountTextEnabled(bool enabled) {
    count.SetActive(enabled);
}

void CompletableComplexMeter::SetProgress(int currentCount, int totalCount, const QString& suffixText,
                                          const QString& formatString) {
    ComplexMeter::SetProgress(currentCount, totalCount, suffixText, formatString);
    // Compares the counts themselves, so rounding in the percentage cannot decide whether the
    // meter is full.
    ToggleMeterComplete(currentCount >= totalCount);
}

void CompletableComplexMeter::ToggleMeterComplete(bool complete) {
    meterBorder->SetActive(!complete);
    completionCheckMark->SetActive(complete);
    SetCountTextEnabled(!complete);
    const Ref<Image> fill = Meter();
    if (!fill) {
        return;
    }
    // A full meter steps back behind its check mark, once, and comes forward again when it is no longer full.
    if (complete && !incompleteAlpha) {
        incompleteAlpha = fill->GetColor().a;
        fill->SetAlpha(*incompleteAlpha * CompleteAlpha);
    } else if (!complete && incompleteAlpha) {
        fill->SetAlpha(*std::exchange(incompleteAlpha, std::nullopt));
    }
}

} // namespace Vexlin
