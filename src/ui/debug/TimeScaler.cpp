#include "ui/debug/TimeScaler.h"

#include "engine/time/Clock.h"
#include "ui/debug/DebugOption_Slider.h"

namespace Vexlin {

void TimeScaler::Awake() {
    scale->ValueChanged.Add(this, &TimeScaler::OnScaleChanged);
}

void TimeScaler::OnEnable() {
    // The clock may have been changed elsewhere meanwhile.
    scale->SetValue(Clock::TimeScale());
}

void TimeScaler::OnScaleChanged(float value) {
    if (value >= 0) {
        Clock::SetTimeScale(value);
    }
}

} // namespace Vexlin
