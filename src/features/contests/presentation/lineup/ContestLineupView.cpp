/*
 * Shows a joined contest's lineup for viewing, with its header, title and edit button, and adds
 * the contest to the events that its parts raise. Show and ShowLoading switch between the content
 * and the loading screen, and Hide ends both. The contest in `data` guards the handlers: while it
 * is null, clicks and taps are dropped.
 */
#include "features/contests/presentation/lineup/ContestLineupView.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Contests {

// Gives null when the placed object does not implement the header interface, so callers have to
// test the result.
IJoinedContestHeaderView* ContestLineupView::Header() const {
    return dynamic_cast<IJoinedContestHeaderView*>(contestInfoView.Get());
}

void ContestLineupView::Awake() {
    editButton->Clicked.Add(this, [this] {
        if (data) {
            EditSelected.Raise(data);
        }
    });
    if (IJoinedContestHeaderView* header = Header()) {
        header->SeeScheduleSelected.Add(this, [this] {
            if (data) {
                SeeScheduleSelected.Raise(data);
            }
        });
    }
    contestLineupSlotsView->SlotSelected.Add(this, [this](SlotPtr slot) {
        if (data && slot) {
            SlotSelected.Raise(data, std::move(slot));
        }
    });
    contestLineupSlotsView->CardClicked.Add(this, [this](SlotPtr slot, CollectibleModelPtr model) {
        if (data && slot) {
            SlotCardClicked.Raise(data, std::move(slot), std::move(model));
        }
    });
}

void ContestLineupView::Show(JoinedDetailPtr contest) {
    SetActive(true);
    data = std::move(contest);
    // Undoes ShowLoading, which may have run before.
    content.SetActive(true);
    loadingScreen->Hide();
    IJoinedContestHeaderView* header = Header();
    if (!data) {
        if (header) {
            header->ShowHeader(nullptr);
        }
        titleText.SetText(QString());
        // An empty list also clears the slots of the contest shown before.
        contestLineupSlotsView->Show({}, ContestLineupSlotsViewState::UNSELECTABLE, nullptr, {});
        return;
    }
    if (header) {
        header->ShowHeader(data);
    }
    titleText.SetText(data->ContestDefinition().Title());
    const bool editable = data->IsLineupEditable();
    QList<SlotPtr> slotList;
    if (data->LineupSlots()) {
        slotList = *data->LineupSlots();
    }
    // Nothing is selected or blocked here, so in an editable lineup the open slots can be picked
    // and the filled ones cannot. Taps on a card are still passed on in either state.
    contestLineupSlotsView->Show(slotList,
                                 editable ? ContestLineupSlotsViewState::SELECTABLE
                                          : ContestLineupSlotsViewState::UNSELECTABLE,
                                 nullptr, {});
    editButton.SetInteractable(editable);
}

void ContestLineupView::ShowLoading() {
    SetActive(true);
    content.SetActive(false);
    // A loading screen that is already running is not started again.
    if (!loadingScreen->IsLoading()) {
        loadingScreen->ShowDefault();
    }
}

// The header is hidden explicitly because it is a separate object that this view merely refers to.
void ContestLineupView::Hide() {
    loadingScreen->Hide();
    if (IJoinedContestHeaderView* header = Header()) {
        header->HideHeader();
    }
    contestLineupSlotsView->Hide();
    data = nullptr;
    SetActive(false);
}

} // namespace Vexlin::Contests
