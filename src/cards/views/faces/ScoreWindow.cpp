/*
 * Writes a game's stats into two texts: a list with one line per stat, and a featured line for the
 * stat with the largest score. Init picks that stat while it builds the list and formats both
 * through FormatScore; an empty list goes to SetToEmpty instead.
 */
#include "cards/views/faces/ScoreWindow.h"

#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

namespace {

/// The shortest text that reads back as the same float, as the default format of a float writes it.
QString FloatText(float value) {
    // Seven significant digits without trailing zeros: 6 stays 6 and 2.50 becomes 2.5.
    return QString::number(value, 'g', 7);
}

} // namespace

void ScoreWindow::Init(const QList<Stat>& stats) {
    if (stats.isEmpty()) {
        SetToEmpty();
        return;
    }
    const Stat* top = &stats.first();
    QStringList lines;
    for (const Stat& stat : stats) {
        // Scores compare by size without their sign, and a tie keeps the earlier stat: of 6, -8
        // and 8 the -8 is featured.
        if (std::abs(stat.evaluatedScore) > std::abs(top->evaluatedScore)) {
            top = &stat;
        }
        lines.append(FormatScore(stat, {}));
    }
    scoreListText->SetText(lines.join('\n'));
    featuredScoreText->SetText(FormatScore(*top, I2Loc::Get("Cards/TOP_SCORING_STAT")));
}

void ScoreWindow::SetToEmpty() {
    const QString empty = I2Loc::Get("Cards/NO_SCORING_STATS");
    for (const Ref<TextItem>& text : {featuredScoreText.GetRef(), scoreListText.GetRef()}) {
        if (text) {
            text->SetText(empty);
        }
    }
}

QString ScoreWindow::FormatScore(const Stat& stat, const QString& prefix) const {
    QString formatted;
    if (!prefix.isEmpty()) {
        formatted += prefix + ' ';
    }
    formatted +=
        (playerEventTypeNamings ? playerEventTypeNamings->GetEventTypeName(stat.name) : stat.name) + ' ';
    // A count of 1 or less is left out of the text.
    if (stat.count > 1) {
        formatted += "x" + FloatText(stat.count) + ' ';
    }
    // Zero takes the plus sign, as (+0); a negative number brings its own minus, as (-2).
    formatted += stat.evaluatedScore >= 0 ? "(+" + FloatText(stat.evaluatedScore) + ")"
                                          : "(" + FloatText(stat.evaluatedScore) + ")";
    return formatted;
}

} // namespace Vexlin::Collectibles
