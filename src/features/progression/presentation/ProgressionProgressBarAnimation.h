#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Progression {

/// The level badge and experience bar of a season. A new value fills the bar; a new level fills it to the
/// end, counts the badge up by one (`IterateLevel`, the level-up's animation event) and starts again, once
/// for each level passed, never beyond the season's last.
class ProgressionProgressBarAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// `current` of `span` within `level`; a span of 0 shows an empty bar.
    void AnimateProgressBar(int current, int span, int level, int maxLevel, int accrued, bool isBonusActive);
    /// Counts the badge up by one level.
    Q_INVOKABLE void IterateLevel();

    int ShownLevel() const { return shownLevel; }
    /// The bar's fill, 0 to 1, which the template's bar follows.
    OBSERVABLE(float, fill, Fill, 0);
    /// Set while the bar climbs through levels.
    OBSERVABLE(bool, levelingUp, LevelingUp, false);

private:
    Routine Play(float target, int level, int maxLevel);
    void ShowTexts(int current, int span, bool isBonusActive);
    Task<> Tween(float to);

    AUTHORED_REQUIRED(TextItem, levelText);
    /// "80 / 150 XP".
    AUTHORED_REF(TextItem, valueText);
    /// Stands beside the badge in the bonus level.
    AUTHORED_REF(SceneObject, bonusStar);
    /// Seconds for a whole bar.
    AUTHORED(float, fillTime, 0.6F);

    Routine playing;
    int shownLevel = -1;
    int targetLevel = -1;
};

} // namespace Vexlin::Progression
