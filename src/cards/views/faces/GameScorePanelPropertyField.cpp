/*
 * Takes a list of games and shows it as bars, with the details of one selected game. `SetValue`
 * checks the list and passes it to `SetGameInfo`, which builds the bars and selects index 0;
 * buttons and bars come in through `SelectGame` later. The refresh methods share `gameModels` and
 * `selectedGameIndex`, and two of them index the list without a check, so they rely on
 * `SelectGame` to turn away an empty list and bring the index into range.
 */
#include "cards/views/faces/GameScorePanelPropertyField.h"

#include "cards/views/faces/ScoreWindow.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/meters/DynamicGraph.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

#include <cmath>
#include <limits>

namespace Vexlin::Collectibles {

namespace {

/// Below this a score counts as none.
constexpr float ZeroScore = 8 * std::numeric_limits<float>::denorm_min();

} // namespace

QString GameScorePanelPropertyField::GameStatusLocalizationKey(const QString& status) {
    static const QHash<QString, QString> keys = {
        {"in_progress", "Awards/IN_PROGRESS"}, {"in progress", "Awards/IN_PROGRESS"},
        {"finished", "Contests/FINAL"},        {"completed", "Contests/FINAL"},
        {"final", "Contests/FINAL"},           {"pending", "Contests/UPCOMING"},
    };
    // The match is exact, case included; any other status gives an empty string.
    return keys.value(status);
}

QString GameScorePanelPropertyField::PointsText(float points) {
    const float whole = std::nearbyint(points);
    // The tolerance grows with the number: for 12.04 it is about 0.000012, far below the
    // difference of 0.04, so the decimal form is used. The floor matters at 0, where the relative
    // part is 0 and the strict comparison below would fail.
    const float tolerance = std::max(0.000001F * std::max(std::abs(whole), std::abs(points)), ZeroScore);
    if (std::abs(whole - points) < tolerance) {
        return UIUtility::FormatSignedNumber(whole);
    }
    return UIUtility::RoundAndFormatSignedNumber(points, 1);
}

void GameScorePanelPropertyField::Awake() {
    PropertyField::Awake();
    if (nextGameButton) {
        nextGameButton->Clicked.Add(this, &GameScorePanelPropertyField::OnNextGameClicked);
    }
    if (previousGameButton) {
        previousGameButton->Clicked.Add(this, &GameScorePanelPropertyField::OnPreviousGameClicked);
    }
    if (scoreGraph) {
        scoreGraph->OnBarClick = {this, &GameScorePanelPropertyField::OnGraphBarClicked};
    }
}

Task<TaskOutcome> GameScorePanelPropertyField::SetValue(Value value) {
    QList<GameModelPtr> games;
    // A null value is an empty list, not an error, and brings up the objects for no games.
    if (!value.IsNull()) {
        const ValueList* list = value.AsList();
        if (!list) {
            return Done(WrongValue(value, "a list of games"));
        }
        for (const Value& entry : *list) {
            const GameModelPtr game = entry.AsObject<GameModel>();
            // One wrong entry rejects the whole list before `SetGameInfo` runs, so the panel keeps
            // the games it had.
            if (!game) {
                return Done(WrongValue(value, "a list of games"));
            }
            games.append(game);
        }
    }
    SetGameInfo(games);
    return Done();
}

void GameScorePanelPropertyField::SetGameInfo(const QList<GameModelPtr>& games) {
    gameModels = games;
    const int count = NumGames();
    gameInfoObjects.SetActive(count > 0);
    noGameInfoObjects.SetActive(count < 1);
    if (count == 0) {
        return;
    }
    if (scoreGraph) {
        QList<float> points;
        for (const GameModelPtr& game : gameModels) {
            points.append(game->CalculatedPoints());
        }
        // The bars have to exist before `SelectGame` at the end marks one of them.
        scoreGraph->Generate(points);
    }
    scoreGraphTitle.SetText(I2Loc::Get("Cards/LAST_GAMES_PLAYED", {count}));
    if (scoreEnhanceablePanel) {
        scoreEnhanceablePanel->Minimize();
    }
    SelectGame(0);
}

void GameScorePanelPropertyField::SelectGame(int index) {
    if (gameModels.isEmpty()) {
        return;
    }
    // Set before the refreshes, which read it. An index outside the list falls back to the first
    // game: with 3 games, both -1 and 3 select 0.
    selectedGameIndex = index >= 0 && index < NumGames() ? index : 0;
    RefreshStats();
    RefreshGameScores();
    RefreshGameButtons();
}

void GameScorePanelPropertyField::RefreshStats() {
    if (scoreGraph) {
        scoreGraph->SelectBar(selectedGameIndex);
    }
    if (!scoreWindow) {
        return;
    }
    QList<Stat> scored;
    if (const EvaluatedStatsPtr evaluated = gameModels[selectedGameIndex]->GetDefaultEvaluatedStats()) {
        for (const Stat& stat : evaluated->stats) {
            // Stats that scored nothing are left out. The test is on the absolute value, so
            // negative scores stay.
            if (std::abs(stat.baseScore) >= ZeroScore) {
                scored.append(stat);
            }
        }
    }
    // Called even with an empty list, so that a game without stats does not leave those of the
    // last one.
    scoreWindow->Init(scored);
}

void GameScorePanelPropertyField::RefreshGameScores() {
    const GameModel& game = *gameModels[selectedGameIndex];
    const DateTime time = game.GameTime();
    gameTime.SetText(time.IsMinValue() ? QString(MISSING_DATA_TEXT) : UIUtility::FormatToDateAndTime(time));
    gameStatus.SetText(I2Loc::Get(GameStatusLocalizationKey(game.Status())));
    gamePoints.SetText(PointsText(game.CalculatedPoints()));
    homeTeamName.SetText(game.HomeTeamName());
    homeTeamScore.SetText(QString::number(game.HomeTeamScore()));
    awayTeamName.SetText(game.AwayTeamName());
    awayTeamScore.SetText(QString::number(game.AwayTeamScore()));
}

void GameScorePanelPropertyField::RefreshGameButtons() {
    // With 3 games, index 0 allows only the previous game, index 1 both, and index 2 only the
    // next.
    nextGameButton.SetInteractable(CanSelectNextGame());
    previousGameButton.SetInteractable(CanSelectPreviousGame());
}

} // namespace Vexlin::Collectibles
