/*
 * Fills two contest views: the header of a joined contest and the reward panel of a finished one.
 * The header's overloads of Show narrow their input down to a title, a standing and the swap
 * rules, and fall back to placeholders when the standing or the rules are missing. The reward view
 * remembers the bundle it shows, loads the panel asynchronously, and fits the grid's cells to the
 * container after loading and on each resize. Awake must run before the first reward is shown,
 * because it records the designed cell width that the fitting starts from.
 */
#include "features/contests/presentation/views/JoinedContestViews.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/geometry/GridLayoutGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"

#include <QQuickItem>

#include <algorithm>

namespace Vexlin::Contests {

// The joined header.

QString JoinedContestInfoView::ScoreText(double score) {
    // Ties go to the even digit, so 0.125 reads 0.12 while 0.375 reads 0.38.
    return UIUtility::FormatRoundedNumber(score, 2, false, MidpointRounding::ToEven);
}

void JoinedContestInfoView::Awake() {
    if (seeScheduleButton) {
        seeScheduleButton->Clicked.Add(this, [this] { SeeScheduleSelected.Raise(); });
    }
    noSwapsLimitObject.SetActive(false);
}

void JoinedContestInfoView::Show(const Ptr<IJoinedContestInfo>& contest) {
    if (!contest) {
        SetActive(true);
        ShowInvalid();
        return;
    }
    // The joined contest is itself the standing, with score and rank, while its definition carries
    // the title and the swap rules.
    Show(contest->ContestDefinition().Title(), contest.get(), &contest->ContestDefinition());
}

void JoinedContestInfoView::Show(const QString& title, const Ptr<IContestScoringInfo>& scoring) {
    Show(title, scoring.get(), scoring ? &scoring->ContestInfo() : nullptr);
}

void JoinedContestInfoView::Show(const QString& title, const IStandingInfo* standing,
                                 const IContestCardsSwappingInfo* cardsSwapping) {
    SetActive(true);
    // A missing standing or missing swap rules blanks the whole header, even when a title was
    // passed.
    if (!standing || !cardsSwapping) {
        ShowInvalid();
        return;
    }
    // A title is the organiser's text, never markup.
    titleText->SetText(RichText::Escape(title));
    const std::optional<double> score = standing->Score();
    // A contest without a score yet gets the authored text, which is distinct from the "---" of a
    // missing contest.
    scoreText->SetText(score ? ScoreText(*score) : noScoresText);
    const std::optional<int> rank = standing->Rank();
    rankText->SetText(rank ? QString::number(*rank) : noScoresText);

    // The view can be shown again after an unlimited contest, which hid the count text, so both
    // are reset before a case is chosen.
    noSwapsLimitObject.SetActive(false);
    swapCountText->SetActive(true);
    // Quick play is tested first, so a swap limit on such a contest is not shown.
    if (cardsSwapping->CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
        swapCountText->SetText(I2Loc::Get(quickPlaySwapCountText));
    } else if (const std::optional<int> limit = cardsSwapping->CardSwapLimit()) {
        // With a limit of 5, 2 swaps used leave 3, and 7 used show 0 rather than -2.
        swapCountText->SetText(QString::number(std::max(0, *limit - cardsSwapping->CardSwapCount())));
    } else {
        swapCountText->SetText(I2Loc::Get(noSwapLimitText));
        // The text gives way only when there is an object to replace it; otherwise the localised
        // wording stays visible.
        if (noSwapsLimitObject) {
            noSwapsLimitObject.SetActive(true);
            swapCountText->SetActive(false);
        }
    }
}

void JoinedContestInfoView::ShowInvalid() {
    noSwapsLimitObject.SetActive(false);
    swapCountText->SetActive(true);
    for (const Ref<TextItem>& text :
         {titleText.GetRef(), scoreText.GetRef(), rankText.GetRef(), swapCountText.GetRef()}) {
        text->SetText("---");
    }
}

void JoinedContestInfoView::Hide() {
    SetActive(false);
}

// The reward of a finished contest.

float CompletedContestRewardView::FittedCellWidth(float originalCellWidth, float containerWidth,
                                                  float leftPadding, float rightPadding, float spacing,
                                                  int count) {
    // Guards the division below; with no items the designed width stands.
    if (count < 1) {
        return originalCellWidth;
    }
    // Four items in a width of 400, with paddings of 10 and spacing of 10, leave (400 - 20 - 30) /
    // 4 = 87.5 each. A designed width of 100 shrinks to 87.5, while one of 80 stays 80.
    const float available =
        (containerWidth - leftPadding - rightPadding - spacing * static_cast<float>(count - 1)) /
        static_cast<float>(count);
    return std::min(originalCellWidth, available);
}

void CompletedContestRewardView::Awake() {
    // Taken before FitGrid overwrites the cell size; fitting from the current size instead would
    // let cells shrink but never grow back.
    originalGridCellWidth = grid->CellSize().x;
    claimButton->Clicked.Add(this, [this] { CloseContestSelected.Raise(); });
    closeButton->Clicked.Add(this, [this] { CloseContestSelected.Raise(); });
    if (const Ref<RectTransform> area = RectTransform::Of(Object())) {
        area->Resized.Add(this, &CompletedContestRewardView::FitGrid);
    }
}

void CompletedContestRewardView::Show(RedeemablePtr shown) {
    SetActive(true);
    // The task is not awaited, so Show can return while the panel is still loading.
    UpdateReward(std::move(shown));
}

void CompletedContestRewardView::Hide() {
    ClearPanel();
    SetActive(false);
}

void CompletedContestRewardView::ClearPanel() {
    // Forgetting the bundle along with the panel's items makes a later Show of the same reward
    // rebuild the panel instead of taking the shortcut in UpdateReward.
    reward.reset();
    panel->Clear(true);
}

Task<> CompletedContestRewardView::UpdateReward(RedeemablePtr shown) {
    // The contests hand an empty bundle where a place won nothing.
    if (shown && shown->NumUniqueItems() == 0) {
        shown.reset();
    }
    // The shadow under a lone item; none without a reward.
    singleRewardShadow.SetActive(shown && shown->NumUniqueItems() == 1);
    if (!shown) {
        if (loadingScreen) {
            loadingScreen->Hide();
        }
        showOnWon.SetActive(false);
        showOnLoss.SetActive(true);
        ClearPanel();
        co_return;
    }
    showOnWon.SetActive(true);
    showOnLoss.SetActive(false);
    // An equal bundle with collectibles is already in the panel, so only the grid is fitted again
    // and the loading screen is not raised.
    if (shown->HasCollectibles() && reward && shown->Equals(reward.get())) {
        FitGrid();
        co_return;
    }
    if (loadingScreen) {
        loadingScreen->Show(true);
    }
    reward = shown;
    panel->SetActive(true);
    co_await panel->InitAsync(shown, false);
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    viewContainer->SetActive(true);
    FitGrid();
}

void CompletedContestRewardView::FitGrid() {
    if (panel->ItemsCount() < 1) {
        return;
    }
    const QQuickItem* container = viewContainer->Item();
    const Vector2 spacing = grid->Spacing();
    Vector2 cell = grid->CellSize();
    // Only the width changes; the cell keeps its height.
    cell.x = FittedCellWidth(originalGridCellWidth, static_cast<float>(container->width()),
                             grid->LeftPadding(), grid->RightPadding(), spacing.x, panel->ItemsCount());
    grid->SetCellSize(cell);
}

} // namespace Vexlin::Contests
