/*
 * Moves a level badge and an experience bar from the values last taken to new ones.
 * AnimateProgressBar turns a change into a queued move, RunQueue plays the moves in order, and
 * Play splits one into fills run by CountOverTime. currentLevel and currentPercent hold where the
 * next move starts from; UpdateProgressBarValues sets them directly. OnDisable stops the routine
 * and jumps to the last queued move.
 */
#include "features/progression/presentation/ProgressionProgressBarAnimation.h"

#include "core/localization/I2Loc.h"
#include "engine/animation/Animator.h"
#include "engine/events/Guard.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vexlin::Progression {
namespace {

float Ratio(int value, int total) {
    return total != 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0F;
}

} // namespace

void ProgressionProgressBarAnimation::AnimateProgressBar(int newValue, int totalValue, int level,
                                                         int maxLevel, int accruedXP, bool isBonusActive) {
    // Returns before anything is stored, so the same total can still animate once the bar is
    // active.
    if (!IsActiveInTree()) {
        return;
    }
    this->maxLevel = maxLevel;
    this->isBonusActive = isBonusActive;
    bonusLevelStar.SetActive(isBonusActive);
    levelText->Object()->SetActive(!isBonusActive);
    valueText.SetText(I2Loc::Get("Progressions/XP_OF", {std::max(0, newValue), std::max(0, totalValue)}));
    const float target = Ratio(newValue, totalValue);
    // overallxp is the total last queued or taken over, not the last one fully played, so a total
    // that arrives twice during a move is queued once. It starts at -1, which no total from 0 up
    // equals.
    if (accruedXP == overallxp || (std::abs(target - currentPercent) < TOLERANCE && level == currentLevel)) {
        SetProgressMeter(currentPercent);
        return;
    }
    overallxp = accruedXP;
    // A level past the season's last is shown as the last, so the bar never climbs for ever.
    queue.append({newValue, totalValue, std::min(level, std::max(0, maxLevel))});
    // The running move stays at the head of the queue until it ends, so a size of 1 means the
    // queue was empty and RunQueue must be started; otherwise the running one picks the move up.
    if (queue.size() == 1) {
        startedSinceDisable = true;
        coordinator = RunQueue();
    }
}

void ProgressionProgressBarAnimation::UpdateProgressBarValues(int newValue, int totalValue, int level,
                                                              int maxLevel, int accruedXP,
                                                              bool isBonusActive) {
    currentPercent = Ratio(newValue, totalValue);
    currentLevel = std::min(level, std::max(0, maxLevel));
    this->maxLevel = maxLevel;
    this->isBonusActive = isBonusActive;
    overallxp = accruedXP;
}

void ProgressionProgressBarAnimation::SetProgressMeter(float value) {
    SetFill(std::clamp(value, 0.0F, 1.0F));
}

void ProgressionProgressBarAnimation::SetProgressBarAnimations(bool active) {
    progressBarParticles.SetActive(active);
    if (progressBarAnimator) {
        progressBarAnimator->SetEnabled(active);
    }
}

// A whole bar takes 3 seconds, but no move takes less than 1: from 0.2 to 0.8 is 1.8 seconds, from
// 0.5 to 0.6 is 1, and a falling fill is also 1.
float ProgressionProgressBarAnimation::GetProgressAnimationTime(float current, float target) {
    return std::max((target - current) * COUNT_OVER_TIME, 1.0F);
}

void ProgressionProgressBarAnimation::IterateLevel() {
    Guarded([this] { ShowLevel(); });
}

void ProgressionProgressBarAnimation::ShowLevel() {
    levelText->SetText(QString::number(currentLevel));
}

Routine ProgressionProgressBarAnimation::RunQueue() {
    while (!queue.isEmpty()) {
        co_await Play(queue.first());
        queue.removeFirst();
    }
}

// A climb from level 3 at 0.4 to level 5 at 0.25 fills to the end in 1.8 seconds, steps to 4,
// fills a whole bar in 3, steps to 5, then fills to 0.25 in 1.
Routine ProgressionProgressBarAnimation::Play(Move move) {
    const float target = Ratio(move.newValue, move.totalValue);
    // The first values and a drop in level are set at once, with no animation.
    if ((currentPercent == 0 && currentLevel == 0) || move.level < currentLevel) {
        currentPercent = target;
        currentLevel = move.level;
        // At the last level outside the bonus the bar reads empty, whatever the ratio.
        SetProgressMeter(move.level == maxLevel && !isBonusActive ? 0 : target);
        ShowLevel();
        co_return;
    }
    SetProgressBarAnimations(true);
    if (move.level == currentLevel) {
        co_await CountOverTime(currentPercent, target, GetProgressAnimationTime(currentPercent, target));
        currentPercent = target;
        SetProgressBarAnimations(false);
        co_return;
    }
    co_await CountOverTime(currentPercent, 1, GetProgressAnimationTime(currentPercent, 1));
    while (true) {
        currentLevel = std::clamp(currentLevel + 1, 1, std::max(1, maxLevel));
        if (!isBonusActive && levelUpAnimator) {
            // Its animation event writes the new number (IterateLevel).
            levelUpAnimator->Play(LevelUpState, 0);
        } else if (!levelUpAnimator) {
            ShowLevel();
        }
        if (currentLevel < move.level) {
            co_await CountOverTime(0, 1, COUNT_OVER_TIME);
            continue;
        }
        break;
    }
    currentPercent = target;
    if (target > 0 && currentLevel != maxLevel && !isBonusActive) {
        co_await CountOverTime(0, target, GetProgressAnimationTime(0, target));
    } else {
        SetProgressMeter(0);
    }
    SetProgressBarAnimations(false);
}

Routine ProgressionProgressBarAnimation::CountOverTime(float from, float to, float seconds) {
    float elapsed = 0;
    SetProgressMeter(from);
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        // The cap makes the last frame land exactly on `to` when the elapsed time overshoots. The
        // loop is entered only for seconds above 0, so the division is never by zero.
        SetProgressMeter(from + (to - from) * std::min(1.0F, elapsed / seconds));
    }
}

void ProgressionProgressBarAnimation::OnDisable() {
    if (!startedSinceDisable) {
        return;
    }
    startedSinceDisable = false;
    // The newest move is copied before the queue is cleared; moves waiting ahead of it are
    // skipped.
    const std::optional<Move> last = queue.isEmpty() ? std::nullopt : std::optional(queue.last());
    queue.clear();
    coordinator.Stop();
    SetProgressBarAnimations(false);
    // An interrupted move ends on the values it was moving to: those of the season this bar shows, which on
    // another collector's profile is not the user's own.
    if (!last) {
        return;
    }
    currentPercent = Ratio(last->newValue, last->totalValue);
    currentLevel = last->level;
    SetProgressMeter(currentLevel == maxLevel && !isBonusActive ? 0 : currentPercent);
    ShowLevel();
}

} // namespace Vexlin::Progression
