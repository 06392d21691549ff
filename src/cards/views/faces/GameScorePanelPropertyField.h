#pragma once

#include "cards/collectibles/ScoreModel.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin {
class Button;
class DynamicGraph;
class EnhanceablePanel;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class ScoreWindow;

/// A scoring card's recent games: a bar of points for each game and, for the chosen one, its time, status,
/// points, sides and scores with the stats that scored. Bars and the two buttons move between the games;
/// every new list of games chooses the first and folds the panel.
class GameScorePanelPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    static constexpr auto MISSING_DATA_TEXT = "-";

    /// The term that names a game's status; none for a status the table does not know.
    static QString GameStatusLocalizationKey(const QString& status);
    /// "+12" for points that are whole, else "+12.3" to one decimal; a negative number carries its own sign.
    static QString PointsText(float points);

    Task<TaskOutcome> SetValue(Value value) override;
    void SetGameInfo(const QList<GameModelPtr>& games);
    void SelectGame(int index);

    int NumGames() const { return static_cast<int>(gameModels.size()); }
    int SelectedGameIndex() const { return selectedGameIndex; }
    bool CanSelectNextGame() const { return selectedGameIndex > 0; }
    bool CanSelectPreviousGame() const { return selectedGameIndex < NumGames() - 1; }

    /// The next game is the one before the chosen one in the list, the newer one.
    void OnNextGameClicked() { SelectGame(selectedGameIndex - 1); }
    void OnPreviousGameClicked() { SelectGame(selectedGameIndex + 1); }
    void OnGraphBarClicked(int index) { SelectGame(index); }

protected:
    void Awake() override;

private:
    void RefreshStats();
    void RefreshGameScores();
    void RefreshGameButtons();

    AUTHORED_LIST(SceneObject, gameInfoObjects);
    AUTHORED_LIST(SceneObject, noGameInfoObjects);
    AUTHORED_REF(Button, nextGameButton);
    AUTHORED_REF(Button, previousGameButton);
    AUTHORED_REF(EnhanceablePanel, scoreEnhanceablePanel);
    AUTHORED_REF(ScoreWindow, scoreWindow);
    AUTHORED_REF(DynamicGraph, scoreGraph);
    AUTHORED_REF(TextItem, scoreGraphTitle);
    AUTHORED_REF(TextItem, gameTime);
    AUTHORED_REF(TextItem, gameStatus);
    AUTHORED_REF(TextItem, gamePoints);
    AUTHORED_REF(TextItem, homeTeamName);
    AUTHORED_REF(TextItem, homeTeamScore);
    AUTHORED_REF(TextItem, awayTeamName);
    AUTHORED_REF(TextItem, awayTeamScore);

    QList<GameModelPtr> gameModels;
    int selectedGameIndex = -1;
};

} // namespace Vexlin::Collectibles
