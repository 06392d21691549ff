#include "features/progression/presentation/ProgressionProgressBarAnimation.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

#include <algorithm>

namespace Vexlin::Progression {

void ProgressionProgressBarAnimation::AnimateProgressBar(int current, int span, int level, int maxLevel,
                                                         int accrued, bool isBonusActive) {
    Q_UNUSED(accrued);
    const float target =
        span > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(span), 0.0F, 1.0F) : 0.0F;
    ShowTexts(current, span, isBonusActive);
    bonusStar.SetActive(isBonusActive);
    // Past the last level the badge stops: a level beyond it is shown as the last.
    const int last = std::max(0, maxLevel);
    targetLevel = std::clamp(level, 0, last);
    playing.Stop();
    if (shownLevel < 0 || targetLevel < shownLevel || !IsActiveInTree()) {
        shownLevel = targetLevel;
        levelText->SetText(QString::number(shownLevel));
        SetLevelingUp(false);
        SetFill(target);
        return;
    }
    playing = Play(target, targetLevel, last);
}

void ProgressionProgressBarAnimation::IterateLevel() {
    if (shownLevel < targetLevel) {
        ++shownLevel;
    }
    levelText->SetText(QString::number(shownLevel));
}

void ProgressionProgressBarAnimation::ShowTexts(int current, int span, bool isBonusActive) {
    Q_UNUSED(isBonusActive);
    valueText.SetText(I2Loc::Get("Progressions/XP_OF", {std::max(0, current), std::max(0, span)}));
}

Routine ProgressionProgressBarAnimation::Play(float target, int level, int maxLevel) {
    while (shownLevel < level && shownLevel < maxLevel) {
        SetLevelingUp(true);
        co_await Tween(1);
        IterateLevel();
        SetFill(0);
    }
    SetLevelingUp(false);
    co_await Tween(target);
}

Task<> ProgressionProgressBarAnimation::Tween(float to) {
    const float from = Fill();
    const float seconds = std::max(0.05F, fillTime * std::abs(to - from));
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        SetFill(from + (to - from) * std::min(1.0F, elapsed / seconds));
    }
    SetFill(to);
}

} // namespace Vexlin::Progression
