/*
 * Splits one fraction over a row of pips. `Layout` matches the number of pips to `stepCount` and
 * spaces them by anchors; it runs on waking, on each resize and before each new value, because the
 * gap is a share of the current width.
 */
#include "ui/widgets/meters/SteppedMeter.h"

#include "engine/controls/Image.h"
#include "engine/geometry/RectTransform.h"

namespace Vexlin {

void SteppedMeterPip::SetValue(float pct, bool fullStep) {
    // With `fullStep` a pip at 0.6 stays empty until it reaches 1.
    meter->SetFillAmount(fullStep ? (pct >= 1 ? 1.0F : 0.0F) : std::clamp(pct, 0.0F, 1.0F));
}

void SteppedMeter::Awake() {
    RectTransform::Of(Object())->Resized.Add(this, &SteppedMeter::Layout);
    Layout();
}

void SteppedMeter::Layout() {
    const int count = std::max(stepCount, 0);
    while (pips.size() > count) {
        if (const Ref<SteppedMeterPip> pip = pips.takeLast()) {
            Destroy(pip->Object());
        }
    }
    // Without a template the loop must end here, or it would never reach the count.
    while (pips.size() < count && pipTemplate) {
        pips.append(pipTemplate.Instantiate<SteppedMeterPip>(Object()));
    }
    const float width = RectTransform::Of(Object())->Width();
    // A meter that has no width yet shares it out without gaps.
    const float gap = width > 0 ? spacing / width : 0;
    // Width 200, spacing 10 and 4 steps give a gap of 0.05 and a share of 0.85 / 4 = 0.2125, so
    // the second pip runs from 0.2625 to 0.475.
    const float share = count > 0 ? (1 - gap * static_cast<float>(count - 1)) / static_cast<float>(count) : 0;
    for (int index = 0; index < pips.size(); ++index) {
        if (!pips[index]) {
            continue;
        }
        const auto step = static_cast<float>(index);
        const Ref<RectTransform> rect = RectTransform::Of(pips[index]->Object());
        pips[index]->SetActive(true);
        rect->SetLocalScale({1, 1});
        rect->SetAnchors({step * share + step * gap, 0}, {step * gap + (step + 1) * share, 1});
        rect->SetOffsets({0, 0}, {0, 0});
    }
}

void SteppedMeter::SetValue(float pct) {
    Layout();
    const auto count = static_cast<float>(pips.size());
    for (int index = 0; index < pips.size(); ++index) {
        const auto step = static_cast<float>(index);
        // At 0.6 with 4 pips the first two are full, the third gets (0.6 - 0.5) * 4 = 0.4 and the
        // last is empty. The comparisons below set exactly 1 or 0, so rounding cannot leave a
        // finished step just short of full.
        float value = (pct - step / count) * count;
        if (pct >= (step + 1) / count) {
            value = 1;
        } else if (pct <= step / count) {
            value = 0;
        }
        if (pips[index]) {
            pips[index]->SetValue(value, fullStep);
        }
    }
}

} // namespace Vexlin
