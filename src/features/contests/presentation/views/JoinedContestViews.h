#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/contests/data/ContestInterfaces.h"
#include "features/contests/presentation/lineup/ContestLineupPorts.h"

namespace Vexlin {
class Button;
class GridLayoutGroup;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
}

namespace Vexlin::Contests {

/// The header of a joined contest: its title, the user's score and rank, and the swaps left.
class JoinedContestInfoView : public Component, public IJoinedContestHeaderView {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The score as shown: two decimals at most, rounded half to even, grouped, trailing zeros dropped.
    static QString ScoreText(double score);

    /// None shows the placeholders.
    void Show(const Ptr<IJoinedContestInfo>& contest);
    void Show(const QString& title, const Ptr<IContestScoringInfo>& scoring);
    void Show(const QString& title, const IStandingInfo* standing,
              const IContestCardsSwappingInfo* cardsSwapping);
    void Hide();

    void ShowHeader(Ptr<IJoinedContestInfo> contest) override { Show(contest); }
    void HideHeader() override { Hide(); }

protected:
    void Awake() override;

private:
    void ShowInvalid();

    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(TextItem, scoreText);
    AUTHORED_REQUIRED(TextItem, rankText);
    AUTHORED_REQUIRED(TextItem, swapCountText);
    AUTHORED(QString, noSwapLimitText, "Contests/UNLIMITED");
    AUTHORED_REF(SceneObject, noSwapsLimitObject);
    AUTHORED(QString, quickPlaySwapCountText, "Contests/NONE_LIMIT");
    AUTHORED(QString, noScoresText, "-");
    AUTHORED_REF(Button, seeScheduleButton);
};

/// The reward of a finished contest with the buttons that claim it; the look of a contest that won nothing
/// when there is none. The list that shows it decides what a tap means.
class CompletedContestRewardView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The width of a grid cell for `count` items in a row of this width, never wider than designed.
    static float FittedCellWidth(float originalCellWidth, float containerWidth, float leftPadding,
                                 float rightPadding, float spacing, int count);

    Event<> CloseContestSelected;

    void Show(RedeemablePtr reward);
    void Hide();

protected:
    void Awake() override;

private:
    Task<> UpdateReward(RedeemablePtr shown);
    void FitGrid();
    void ClearPanel();

    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REQUIRED(Button, closeButton);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, panel);
    AUTHORED_REQUIRED(GridLayoutGroup, grid);
    AUTHORED_REQUIRED(SceneObject, viewContainer);
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(SceneObject, singleRewardShadow);
    AUTHORED_LIST(SceneObject, showOnWon);
    AUTHORED_LIST(SceneObject, showOnLoss);

    float originalGridCellWidth = 0;
    RedeemablePtr reward;
};

} // namespace Vexlin::Contests
