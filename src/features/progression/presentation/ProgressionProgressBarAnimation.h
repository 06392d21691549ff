#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

#include <QList>

namespace Vexlin {
class Animator;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Progression {

/// The level badge and experience bar of a season. A new value moves the bar; a new level fills it to the
/// end, steps the badge up with its level-up animation and starts again, once for each level passed, never
/// beyond the season's last. Values that arrive while the bar moves wait their turn.
class ProgressionProgressBarAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Seconds for a whole bar.
    static constexpr float COUNT_OVER_TIME = 3.0F;
    /// A change of fill smaller than this is none.
    static constexpr float TOLERANCE = 0.001F;
    static constexpr auto LevelUpState = "LevelBadge_levelup";

    using Component::Component;

    /// `newValue` of `totalValue` within `level`; in the bonus level, `level` counts its completions and
    /// `maxLevel` is the largest int. A total of 0 is an empty bar.
    void AnimateProgressBar(int newValue, int totalValue, int level, int maxLevel, int accruedXP,
                            bool isBonusActive);
    /// Takes the values as those shown, without drawing, for the next animation to start from.
    void UpdateProgressBarValues(int newValue, int totalValue, int level, int maxLevel, int accruedXP,
                                 bool isBonusActive);
    void SetProgressMeter(float value);
    void SetProgressBarAnimations(bool active);
    static float GetProgressAnimationTime(float current, float target);
    /// Writes the level reached into the badge; the level-up animation calls it.
    Q_INVOKABLE void IterateLevel();

    int CurrentLevel() const { return currentLevel; }
    float CurrentPercent() const { return currentPercent; }
    bool IsAnimating() const { return !queue.isEmpty(); }
    /// The bar's fill, 0 to 1, which the template's bar follows.
    OBSERVABLE(float, fill, Fill, 0);

protected:
    void OnDisable() override;

private:
    struct Move {
        int newValue = 0;
        int totalValue = 0;
        int level = 0;
    };

    Routine RunQueue();
    Routine Play(Move move);
    Routine CountOverTime(float from, float to, float seconds);
    void ShowLevel();

    /// Runs only while the bar moves; may be left out.
    AUTHORED_REF(Animator, progressBarAnimator);
    /// Plays the level-up state on the badge.
    AUTHORED_REF(Animator, levelUpAnimator);
    AUTHORED_REQUIRED(TextItem, levelText);
    /// "80 / 150 XP".
    AUTHORED_REF(TextItem, valueText);
    /// Shown while the bar moves.
    AUTHORED_REF(SceneObject, progressBarParticles);
    /// Stands in place of the number in the bonus level.
    AUTHORED_REF(SceneObject, bonusLevelStar);

    int currentLevel = 0;
    float currentPercent = 0;
    int maxLevel = 0;
    int overallxp = -1;
    bool isBonusActive = false;
    /// The running move first.
    QList<Move> queue;
    Routine coordinator;
    bool startedSinceDisable = false;
};

} // namespace Vexlin::Progression
