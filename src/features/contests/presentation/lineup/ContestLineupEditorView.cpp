/*
 * Draws the lineup being edited with its swap count and passes the user's clicks on as events.
 * Show stores the contest, slots, count and selection, and UpdateView derives everything on screen
 * from them, so a new count alone can trigger a full redraw. The handlers set up in Awake forward
 * a click only while a slot list is held, that is from Show until Hide. A negative count turns
 * Confirm into a reminder of the swap limit.
 */
#include "features/contests/presentation/lineup/ContestLineupEditorView.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPanel.h"

namespace Vexlin::Contests {

void ContestLineupEditorView::Awake() {
    confirmButton->Clicked.Add(this, [this] {
        // Over the limit the lineup is not confirmed; the click brings the popup back if none is
        // held.
        if (swapLimitExited) {
            if (!swapLimitErrorPopupPanel) {
                ShowSwapLimitPopup();
            }
            return;
        }
        if (lineupSlots) {
            Confirmed.Raise();
        }
    });
    clearButton->Clicked.Add(this, [this] {
        // An already empty lineup raises nothing, as there would be nothing to clear.
        if (lineupSlots &&
            std::ranges::any_of(*lineupSlots, [](const auto& slot) { return slot->IsAssigned(); })) {
            Cleared.Raise();
        }
    });
    contestLineupSlotsView->SlotSelected.Add(this, [this](SlotPtr slot) {
        if (lineupSlots && slot) {
            SlotSelected.Raise(std::move(slot));
        }
    });
    contestLineupSlotsView->SlotClearClicked.Add(this, [this](SlotPtr slot) {
        if (lineupSlots && slot) {
            SlotClearClicked.Raise(std::move(slot));
        }
    });
    contestLineupSlotsView->CardClicked.Add(this, [this](SlotPtr slot, CollectibleModelPtr model) {
        if (lineupSlots && slot) {
            SlotCardClicked.Raise(std::move(slot), std::move(model));
        }
    });
}

void ContestLineupEditorView::Show(Ptr<IJoinedContestDetailedInfo> shownContest, SlotDetailList slotList,
                                   std::optional<int> remainingSwapCount, SlotPtr selected) {
    SetActive(true);
    contest = std::move(shownContest);
    lineupSlots = std::move(slotList);
    swapCount = remainingSwapCount;
    selectedSlot = std::move(selected);
    UpdateView();
}

void ContestLineupEditorView::SetRemainingSwapCount(std::optional<int> count) {
    swapCount = count;
    UpdateView();
}

// Independent of the swap limit, which the click handler enforces itself.
void ContestLineupEditorView::SetConfirmEnabled(bool enabled) {
    confirmButton.SetInteractable(enabled);
}

// Keeps the stored contest and slots; the next UpdateView takes the loading screen away again.
void ContestLineupEditorView::ShowLoading() {
    SetActive(true);
    CloseSwapLimitPopup();
    SetLoadingIndicatorVisible(true);
}

void ContestLineupEditorView::Hide() {
    SetLoadingIndicatorVisible(false);
    contestLineupSlotsView->Hide();
    contest = nullptr;
    selectedSlot = nullptr;
    // Without a list the handlers from Awake drop late clicks, and the flag reset below lets the
    // popup open anew for the next contest.
    lineupSlots.reset();
    swapLimitExited = false;
    CloseSwapLimitPopup();
    SetActive(false);
}

bool ContestLineupEditorView::IsStarted() const {
    return contest && contest->ContestDefinition().IsStarted();
}

// QUICKPLAY is decided by editability alone, the other types by the swaps left.
ContestLineupSlotsViewState ContestLineupEditorView::GetLineupState() const {
    if (!contest) {
        return ContestLineupSlotsViewState::EDITABLE;
    }
    const IContestInfo& definition = contest->ContestDefinition();
    if (definition.CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
        return contest->IsLineupEditable() ? ContestLineupSlotsViewState::EDITABLE
                                           : ContestLineupSlotsViewState::UNSELECTABLE;
    }
    if (!swapCount || *swapCount > 0) {
        return ContestLineupSlotsViewState::EDITABLE;
    }
    const std::optional<int> limit = definition.CardSwapLimit();
    // Nothing is left, but if unsaved edits used it up, they can still be taken back: limit 5, 3
    // used and 2 reassigned gives CLEARABLE. With 5 used there is nothing to win back, so
    // UNSELECTABLE.
    return !limit || definition.CardSwapCount() < *limit ? ContestLineupSlotsViewState::CLEARABLE
                                                         : ContestLineupSlotsViewState::UNSELECTABLE;
}

QString ContestLineupEditorView::SwapCountText() const {
    QString templateKey = swapCountTextTemplate;
    // A missing contest also counts as not started here. Without a count the general template
    // stays.
    if (swapCount && !IsStarted()) {
        templateKey = swapCountBeforeStartTextTemplate;
    } else if (swapCount && contest && !contest->IsCharged()) {
        templateKey = swapCountInitializationTextTemplate;
    }
    QString value;
    // Comes before the number, because the controller passes 0 for a QUICKPLAY contest with a
    // limit.
    if (contest && contest->ContestDefinition().CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
        value = I2Loc::Get(quickPlaySwapCountText);
    } else if (swapCount) {
        value = QString::number(*swapCount);
    } else {
        value = I2Loc::Get(noSwapLimitText);
    }
    const QString text = I2Loc::Get(templateKey);
    // "Left: {0}" with 2 gives "Left: 2"; a template that is empty or lacks the placeholder is
    // replaced by the bare value.
    return text.isEmpty() || !text.contains("{0}") ? value : QString(text).replace("{0}", value);
}

void ContestLineupEditorView::UpdateView() {
    SetLoadingIndicatorVisible(false);
    QList<int> blocked;
    // Blocks the slots that were filled in the saved lineup, not the edited one, so a card placed
    // since the start can still be changed. IsStarted also guards the access to the contest.
    if (IsStarted() &&
        contest->ContestDefinition().CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY &&
        contest->LineupSlots()) {
        for (const auto& slot : *contest->LineupSlots()) {
            if (slot->IsAssigned()) {
                blocked.append(slot->Id());
            }
        }
    }
    QList<SlotPtr> shown;
    for (const auto& slot : lineupSlots.value_or(SlotDetailList())) {
        shown.append(slot);
    }
    contestLineupSlotsView->Show(shown, GetLineupState(), selectedSlot, blocked);
    swapCountText.SetText(SwapCountText());
    // The popup opens only when the count turns negative. Going from -1 to -2 doesn't reopen one
    // that was dismissed; returning to 0 closes it and rearms the flag.
    if (swapCount && *swapCount < 0) {
        if (!swapLimitExited) {
            ShowSwapLimitPopup();
        }
        swapLimitExited = true;
    } else {
        swapLimitExited = false;
        CloseSwapLimitPopup();
    }
    const bool unlimited =
        contest && contest->ContestDefinition().CardsSwappingType() == ContestCardsSwappingType::UNLIMITED;
    // Clearing everything at once is offered only under UNLIMITED, where it costs no swaps.
    clearButton.SetActive(unlimited);
    if (unlimited) {
        clearButton.SetInteractable(
            std::ranges::any_of(shown, [](const SlotPtr& slot) { return slot->IsAssigned(); }));
    }
}

void ContestLineupEditorView::SetLoadingIndicatorVisible(bool visible) {
    content.SetActive(!visible);
    // A loading screen that is already running isn't started a second time.
    if (visible && !loadingScreen->IsLoading()) {
        loadingScreen->ShowDefault();
    } else if (!visible) {
        loadingScreen->Hide();
    }
}

void ContestLineupEditorView::ShowSwapLimitPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // At most one popup is held. If none could be opened, a click on Confirm tries again.
    if (!popups || swapLimitErrorPopupPanel) {
        return;
    }
    PopupData data;
    data.title = I2Loc::Get("Contests/SWAP_LIMIT_EXCEEDED");
    data.message = I2Loc::Get("Contests/MSG_REDUCE_YOUR_CHANGES");
    swapLimitErrorPopupPanel = popups->InstantiateImmediate(data);
}

void ContestLineupEditorView::CloseSwapLimitPopup() {
    if (swapLimitErrorPopupPanel) {
        swapLimitErrorPopupPanel->Destroy();
    }
    // Dropping the reference is what allows ShowSwapLimitPopup to open a new one.
    swapLimitErrorPopupPanel = nullptr;
}

} // namespace Vexlin::Contests
