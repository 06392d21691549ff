/*
 * Fills the widgets that present a contest: its prize, reward grid, icon, title, information block
 * and list cell. A list cell passes its contest to ContestInfoView, which works out the time left,
 * swaps and state text and delegates the prize and title to child views; the title in turn drives
 * the icon. Views are reused for different contests, so a Show has to undo what the last one left
 * behind. The Awake methods record authored defaults and build lookup maps that later calls fall
 * back on or read, so they need to run first.
 */
#include "features/contests/presentation/views/ContestInfoViews.h"

#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/geometry/GridLayoutGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/images/ImageView.h"
#include "ui/widgets/meters/TimeoutView.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Vexlin::Contests {

// The prize summary.

void ContestPrizeInfoView::Show(RedeemablePtr reward) {
    SetActive(true);
    if (!panel) {
        invalidPrizeMark.SetActive(true);
        return;
    }
    // The contests hand an empty bundle where a bucket names no reward.
    if (reward && reward->NumUniqueItems() > 0) {
        // An equal reward is not loaded into the panel again, but one without collectibles is
        // rebuilt on every call. Skipping is sound because data is set only together with an
        // active, initialised panel, and Clear resets it when it deactivates the panel.
        const bool same = reward->HasCollectibles() && data && reward->Equals(data.get());
        if (!same) {
            data = reward;
            panel->SetActive(true);
            panel->Init(reward, false);
        }
        invalidPrizeMark.SetActive(false);
        return;
    }
    Clear();
    invalidPrizeMark.SetActive(true);
}

void ContestPrizeInfoView::Clear() {
    data.reset();
    if (panel) {
        panel->Clear(true);
        panel->SetActive(false);
    }
}

void ContestPrizeInfoView::Hide() {
    Clear();
    SetActive(false);
}

// The reward grid.

std::optional<ContestRewardView::GridFit> ContestRewardView::FitGrid(const GridLayoutGroup& layout,
                                                                     float areaWidth, float areaHeight,
                                                                     float originalLeftPadding) {
    const Vector2 cell = layout.CellSize();
    const Vector2 spacing = layout.Spacing();
    switch (layout.GridConstraint()) {
    case GridLayoutGroup::Constraint::FixedRowCount: {
        // Counts the rows that fit after the first, which has no gap before it; the + 1 below adds
        // that first row back. With height 320, paddings of 10, cells of 100 and spacing of 10,
        // (320 - 20 - 100) / 110 floors to 1, giving 2 rows.
        const float rows = std::floor((areaHeight - layout.TopPadding() - layout.BottomPadding() - cell.y) /
                                      (cell.y + spacing.y));
        return GridFit{.constraintCount = static_cast<int>(rows) + 1, .leftPadding = layout.LeftPadding()};
    }
    case GridLayoutGroup::Constraint::FixedColumnCount: {
        // Uses the authored left padding, not the grid's current one, which an earlier fit may
        // have widened; otherwise the column count could drift from one resize to the next.
        const float columns = std::floor((areaWidth - originalLeftPadding - layout.RightPadding() - cell.x) /
                                         (cell.x + spacing.x));
        // Splits the leftover width to centre the columns, then keeps it between one and two
        // authored paddings. With width 500, side paddings of 20, cells of 100 and spacing of 10,
        // 4 columns leave 500 - 400 - 30 = 70, so the padding is 35, within 20 to 40. The clamp
        // needs an authored padding that is not negative.
        const float padding = std::floor((areaWidth - cell.x * (columns + 1) - spacing.x * columns) / 2);
        return GridFit{.constraintCount = static_cast<int>(columns) + 1,
                       .leftPadding = std::clamp(padding, originalLeftPadding, 2 * originalLeftPadding)};
    }
    default:
        // Other constraints have no fixed count to work out, so the caller leaves the grid as it
        // is.
        return std::nullopt;
    }
}

void ContestRewardView::Awake() {
    if (grid) {
        // Read before the first fit, because FitGrid overwrites the grid's left padding.
        originalGridLeftPadding = grid->LeftPadding();
    }
    if (const Ref<RectTransform> area = RectTransform::Of(Object())) {
        area->Resized.Add(this, [this] { FitGrid(); });
    }
}

void ContestRewardView::Show(RedeemablePtr reward) {
    ContestPrizeInfoView::Show(std::move(reward));
    FitGrid();
}

void ContestRewardView::FitGrid() {
    if (!grid) {
        return;
    }
    const QQuickItem* area = Item();
    const std::optional<GridFit> fit = FitGrid(*grid, static_cast<float>(area->width()),
                                               static_cast<float>(area->height()), originalGridLeftPadding);
    if (!fit) {
        return;
    }
    // A view too small for one cell still shows one.
    grid->SetConstraintCount(std::max(1, fit->constraintCount));
    grid->SetLeftPadding(fit->leftPadding);
}

// The icon.

QUrl ContestIconView::IconFor(const QUrl& inProgress, const QUrl& completed, bool contestCompleted) {
    if (completed.isEmpty()) {
        return contestCompleted ? inProgress : QUrl();
    }
    return contestCompleted ? completed : inProgress;
}

void ContestIconView::Awake() {
    if (swappingTypeIconImage) {
        // Kept before RefreshIcon replaces the sprite, as it is the fallback for types without an
        // icon.
        defaultswappingTypeIconSprite = swappingTypeIconImage->GetSprite();
    }
    for (const Ref<ContestSwappingTypeIcons>& entry : swappingTypeIcons) {
        if (entry) {
            // When two entries share a type, the later one wins.
            swappingTypeIconsMap.insert(entry->type, entry);
        }
    }
}

void ContestIconView::Show(ContestCardsSwappingType type, bool contestCompleted) {
    SetActive(true);
    cardsSwappingType = type;
    completed = contestCompleted;
    RefreshIcon();
}

void ContestIconView::Hide() {
    SetActive(false);
}

void ContestIconView::RefreshIcon() {
    if (!swappingTypeIconImage) {
        return;
    }
    // A type missing from the map yields an empty reference, which leads to an empty url and so to
    // the default sprite.
    const Ref<ContestSwappingTypeIcons> entry =
        swappingTypeIconsMap.value(static_cast<int>(cardsSwappingType));
    const QUrl icon =
        entry ? IconFor(entry->inProgressIconSprite, entry->completedIconSprite, completed) : QUrl();
    swappingTypeIconImage->SetSprite(icon.isEmpty() ? defaultswappingTypeIconSprite : Sprite::Load(icon));
}

// The title.

void ContestTitleView::Awake() {
    // In other apps the colour is not read from the image, and the field keeps the value it
    // already had.
    if (GameConfig::App() == GameConfig::AppName::Zezezuve && titleImage) {
        defaultTitleImageColor = titleImage->GetColor().ToQColor();
    }
}

void ContestTitleView::SetTitleImageColor(const QColor& color) {
    if (titleImage) {
        titleImage->SetColor(Color(color));
    }
}

void ContestTitleView::Show(const Ptr<IContestInfo>& contest, bool completed) {
    SetActive(true);
    // Without a contest the title is drawn as one in progress, whatever the completed argument
    // says. The objects are switched back explicitly because the view may last have shown a
    // completed contest.
    if (!contest) {
        titleText->SetText("---");
        contestIconView->Show(ContestCardsSwappingType::UNLIMITED, false);
        SetTitleImageColor(defaultTitleImageColor);
        for (const Ref<SceneObject>& object : objectsToShowOnCompleted) {
            if (object) {
                object->SetActive(false);
            }
        }
        for (const Ref<SceneObject>& object : objectsToHideOnCompleted) {
            if (object) {
                object->SetActive(true);
            }
        }
        return;
    }
    // A title is the organiser's text, never markup.
    const QString title = RichText::Escape(contest->Title());
    // Only the title has been escaped, so markup in the template itself is not affected. An empty
    // template leaves the title as it is.
    titleText->SetText(completed && !completedTitleTemplate.isEmpty() ? Format(completedTitleTemplate, title)
                                                                      : title);
    contestIconView->Show(contest->CardsSwappingType(), completed);
    SetTitleImageColor(completed ? completedColorTint : defaultTitleImageColor);
    for (const Ref<SceneObject>& object : objectsToShowOnCompleted) {
        if (object) {
            object->SetActive(completed);
        }
    }
    for (const Ref<SceneObject>& object : objectsToHideOnCompleted) {
        if (object) {
            object->SetActive(!completed);
        }
    }
}

void ContestTitleView::Hide() {
    SetActive(false);
    contestIconView->Hide();
}

// The information block.

std::optional<int> ContestInfoView::SwapsLeft(const IContestInfo& contest) {
    // No value stands for two cases, quick play and no limit. Show tests for quick play first, so
    // there an empty result can only mean unlimited swaps.
    if (contest.CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY || !contest.CardSwapLimit()) {
        return std::nullopt;
    }
    // A limit of 5 with 3 swaps made leaves 2; a count above the limit gives 0 rather than a
    // negative number.
    return std::max(0, *contest.CardSwapLimit() - contest.CardSwapCount());
}

QString ContestInfoView::SwapsLine(const QString& localisedTemplate, const QString& value) {
    // "Swaps: {0}" with "4" gives "Swaps: 4"; a template that is empty or lacks the placeholder
    // gives just "4", so the number is not lost.
    if (!localisedTemplate.isEmpty() && localisedTemplate.contains("{0}")) {
        return Format(localisedTemplate, value);
    }
    return value;
}

void ContestInfoView::Awake() {
    ShowNoSwapsLimitImage(false);
    for (const Ref<ContestStateNaming>& naming : contestStatesNames) {
        if (naming) {
            contestStateNameMap.insert(naming->type, naming->name);
        }
    }
}

void ContestInfoView::ShowNoSwapsLimitImage(bool show) {
    // Without the mark of unlimited swaps, the swaps line says so in words.
    if (noSwapsLimitObject) {
        noSwapsLimitObject->SetActive(show);
        swapCountText.SetActive(!show);
    }
}

QString ContestInfoView::StateName(ContestState state) const {
    const auto found = contestStateNameMap.constFind(static_cast<int>(state));
    // The map holds localisation terms, translated at each lookup. A state with no authored term
    // shows its enum name.
    return found == contestStateNameMap.cend() ? EnumName(state) : I2Loc::Get(*found);
}

void ContestInfoView::Show(const Ptr<IMilestoneContestInfo>& contest, bool completed) {
    SetActive(true);
    // Clears the unlimited mark of the contest shown before and brings the swaps text back; only
    // the no-limit branch further down turns the mark on again.
    ShowNoSwapsLimitImage(false);
    if (!contest) {
        prizeImageView->SetActive(true);
        prizeImageView->Show(QString());
        prizeInfoView->Hide();
        HideTimeout();
        playerCountText.SetText("---");
        shortDescriptionText.SetText("---");
        swapCountText->SetTextWithEvent("---");
        contestTitleView->Show(nullptr, completed);
        return;
    }

    // The image and the reward panel exclude each other, so showing one hides the other, which may
    // still be up from the previous contest.
    if (contest->PrizeImage().isEmpty()) {
        prizeImageView->Hide();
        prizeInfoView->Show(contest->Prize());
    } else {
        prizeInfoView->Hide();
        prizeImageView->SetActive(true);
        prizeImageView->Show(contest->PrizeImage());
    }

    // Taken from the contest's own state, this picks the timer and state templates. The completed
    // argument affects only the title, so the two may differ: a list cell passes false for any
    // contest.
    const bool over = IsCompletedState(contest->State());
    // An absent start is the largest date: the span saturates rather than wraps.
    const TimeSpan timeLeft = contest->Time().IsMaxValue()
                                  ? TimeSpan::MaxValue()
                                  : contest->Time() - ServiceLocator::DateTimeProvider().UtcNow();
    const bool timedOut = timeLeft.Ticks() <= 0;
    if (timeoutView) {
        timeoutView->SetTimedOutTemplate(over ? finalTimedOutTemplate : timedOutTemplate);
        // Activated on every show, since a previous contest whose time had run out may have left
        // the timer hidden. The check after StartTimeout then hides it again if this contest's
        // time is up too.
        timeoutView->SetActive(true);
        timeoutView->SetTimeout(timeLeft);
        timeoutView->StartTimeout();
        if (timedOut && hideTimerOnTimeEnd) {
            timeoutView->SetActive(false);
        }
    }

    playerCountText.SetText(QString::number(contest->PlayerCount()));
    shortDescriptionText.SetText(RichText::Escape(contest->ShortDescription()));

    // Every toggle is written, not just the matching one, so the toggle of the previous state goes
    // off.
    for (const Ref<ContestStateToggles>& entry : contestStateToggles) {
        if (entry && entry->toggle) {
            entry->toggle->SetValue(entry->State() == contest->State());
        }
    }

    const auto& milestones = contest->ContestMilestones();
    milestonesTagRoot.SetActive(milestones && !milestones->isEmpty() && contest->MilestoneEnabled());

    if (contestStateText) {
        contestStateText->SetActive(true);
        contestStateText->SetText(Format(over ? completedContestStateTemplate : liveContestStateTemplate,
                                         I2Loc::Get(contestStateTerm), StateName(contest->State())));
    }

    QString swaps;
    if (contest->CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
        swaps = I2Loc::Get(quickPlaySwapCountText);
    } else if (const std::optional<int> left = SwapsLeft(*contest)) {
        // Zero swaps left is still a value and prints "0"; it does not fall through to the
        // no-limit text.
        swaps = QString::number(*left);
    } else {
        swaps = I2Loc::Get(noSwapLimitText);
        ShowNoSwapsLimitImage(true);
    }
    swapCountText->SetTextWithEvent(SwapsLine(I2Loc::Get(swapCountTextTemplate), swaps));

    contestTitleView->Show(contest, completed);
}

void ContestInfoView::HideTimeout() {
    if (timeoutView) {
        timeoutView->Hide();
    }
}

void ContestInfoView::Hide() {
    SetActive(false);
    HideTimeout();
    prizeImageView->Hide();
    prizeInfoView->Hide();
    contestTitleView->Hide();
}

// A list cell.

void ContestViewBase::Awake() {
    // The handler reads data at the moment of the click, so this one subscription serves whichever
    // contest the cell currently holds.
    seeDetailsButton->Clicked.Add(this, [this] {
        if (data) {
            SeeDetailsSelected.Raise(data);
        }
    });
}

void ContestViewBase::Show(const Ptr<IMilestoneContestInfo>& contest) {
    SetActive(true);
    data = contest;
    contestInfoView->Show(contest, false);
}

void ContestViewBase::Hide() {
    SetActive(false);
    contestInfoView->Hide();
    // Dropping the contest makes a click on a hidden cell raise nothing.
    data.reset();
}

} // namespace Vexlin::Contests
