#pragma once

#include "features/contests/presentation/lineup/ContestLineupSlotsView.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class PopupPanel;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Contests {

using SlotDetailList = QList<Ptr<IContestSlotDetailedInfo>>;

/// The lineup editor's view: the slots, the swaps left, confirm and clear-all, a loading look, and the
/// warning that the pending changes use more swaps than are left.
class ContestLineupEditorView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<SlotPtr> SlotSelected;
    Event<SlotPtr> SlotClearClicked;
    Event<SlotPtr, CollectibleModelPtr> SlotCardClicked;
    Event<> Confirmed;
    /// No control of this view raises it; the editor's own rejections do.
    Event<> Rejected;
    Event<> Cleared;

    void Show(Ptr<IJoinedContestDetailedInfo> contest, SlotDetailList lineupSlots,
              std::optional<int> remainingSwapCount, SlotPtr selectedSlot);
    void SetRemainingSwapCount(std::optional<int> swapCount);
    void SetConfirmEnabled(bool enabled);
    void ShowLoading();
    void Hide();

    ContestLineupSlotsViewState GetLineupState() const;
    /// The text beside the swaps: the count, "no limit" or "none", in its template.
    QString SwapCountText() const;

protected:
    void Awake() override;

private:
    void UpdateView();
    void SetLoadingIndicatorVisible(bool visible);
    void ShowSwapLimitPopup();
    void CloseSwapLimitPopup();
    bool IsStarted() const;

    AUTHORED_REQUIRED(ContestLineupSlotsView, contestLineupSlotsView);
    AUTHORED_REQUIRED(Button, confirmButton);
    AUTHORED_REQUIRED(Button, clearButton);
    AUTHORED_REF(SceneObject, content);
    AUTHORED_REF(TextItem, swapCountText);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED(QString, swapCountTextTemplate, "Contests/SWAPS_REMAINING");
    AUTHORED(QString, swapCountInitializationTextTemplate, "Contests/SWAPS_REMAINING_AFTER_CHANGE");
    AUTHORED(QString, swapCountBeforeStartTextTemplate, "Contests/SWAPS_REMAINING_AFTER_CONTEST_START");
    AUTHORED(QString, noSwapLimitText, "Contests/UNLIMITED");
    AUTHORED(QString, quickPlaySwapCountText, "Contests/NONE_LIMIT");

    Ptr<IJoinedContestDetailedInfo> contest;
    std::optional<SlotDetailList> lineupSlots;
    std::optional<int> swapCount;
    SlotPtr selectedSlot;
    bool swapLimitExited = false;
    Ref<PopupPanel> swapLimitErrorPopupPanel;
};

} // namespace Vexlin::Contests
