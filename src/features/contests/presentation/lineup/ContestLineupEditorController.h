#pragma once

#include "engine/tasks/Routine.h"
#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/lineup/ContestCardSelectionController.h"
#include "features/contests/presentation/lineup/ContestLineupEditorView.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin::Contests {

/// One slot of the lineup as the user edits it: the card it was saved with and the one placed since.
class EditableContestSlot : public IContestSlotDetailedInfo {
public:
    explicit EditableContestSlot(SlotDetailPtr info) : info(std::move(info)) {}

    int Id() const override { return info->Id(); }
    QStringList RestrictionDesignationIdList() const override { return info->RestrictionDesignationIdList(); }
    Ptr<IContestSlotFilterInfo> FilterInfo() const override { return info->FilterInfo(); }
    QString AssignedCardId() const override { return isChanged ? newAssignedCardId : info->AssignedCardId(); }
    bool IsAssigned() const override { return !AssignedCardId().isEmpty(); }
    CollectibleModelPtr AssignedCardCollectibleModel() const override {
        return isChanged ? newAssignedCardCollectibleModel : info->AssignedCardCollectibleModel();
    }

    QString OriginalAssignedCardId() const { return info->AssignedCardId(); }
    /// A null id empties the slot; it is changed when it differs from the saved one, null from "" too.
    void SetNewAssignedCardId(const QString& cardId) {
        newAssignedCardId = cardId;
        isChanged = cardId.isNull() != info->AssignedCardId().isNull() || cardId != info->AssignedCardId();
    }
    QString NewAssignedCardId() const { return newAssignedCardId; }
    bool IsChanged() const { return isChanged; }

    /// The model of the card picked for the slot; the last picked stays known after a clear.
    CollectibleModelPtr newAssignedCardCollectibleModel;
    CollectibleModelPtr collectibleModel;

private:
    SlotDetailPtr info;
    QString newAssignedCardId;
    bool isChanged = false;
};

using EditableSlotPtr = std::shared_ptr<EditableContestSlot>;

/// The lineup editor: fills, changes and clears the slots of a joined contest, counts the swaps that the
/// changes cost, and saves the lineup.
class ContestLineupEditorController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;

    int ChangedSlotCount() const;
    std::optional<QHash<QString, int>> AssignedCardIdList() const;
    int ReassignedSlotCount() const;
    std::optional<int> RemainingSwapCount() const;

    // What the view and the picker report.
    void OnSlotSelected(const SlotPtr& slot);
    void OnSlotClearClicked(const SlotPtr& slot);
    void OnSlotCardClicked(const SlotPtr& slot, const CollectibleModelPtr& collectibleModel);
    void OnConfirmed();
    void OnRejected();
    void OnCleared();
    void OnCardSelected(const SlotDetailPtr& slot, const CollectibleModelPtr& collectibleModel);
    void OnCardSelectionCancelled();

    const QList<EditableSlotPtr>& EditableSlots() const { return editableSlots; }
    Ptr<IJoinedContestDetailedInfo> Contest() const { return contest; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;
    void OnCanvasInvisible() override;

private:
    void UpdateView(const QList<Ptr<IJoinedContestDetailedInfo>>& data, std::optional<int> index);
    void SelectLineupCardFor(const Ptr<IJoinedContestDetailedInfo>& shown, const SlotDetailPtr& slot);
    void UpdateConfirmButton();
    SlotDetailPtr GetNextSlotToEdit(const SlotDetailPtr& currentSlot) const;
    EditableSlotPtr EditableSlotWithId(int id) const;
    void AssignSlots();
    Task<> AssignLineupSlotsAsync(Ptr<IJoinedContestDetailedInfo> saved, AssignedCardMap assignedCardIdList,
                                  LineupMap lineup);
    void OnLineupChanged(const Ptr<IJoinedContestDetailedInfo>& saved, bool isCharged);
    void ShowAssignError(AssignLineupSlotsResultCode code, const QString& error);
    void NavigateToInProgress(const Ptr<IJoinedContestDetailedInfo>& shown);
    bool CheckError(DetailedJoinedContestsResultCode code, const QString& message);
    void TryRestartDelayedUpdateContestState();
    void StopDelayedUpdateContestState();
    Routine DelayedUpdateContestState(double seconds);
    void LeaveEditing();

    AUTHORED_EXPECTED(ContestLineupEditorView, contestLineupEditorView);
    AUTHORED_EXPECTED(ContestCardSelectionController, contestCardSelectionController);

    QString contestId;
    std::optional<int> slotIndex;
    bool navigateToLineupOnConfirm = false;
    Ptr<IJoinedContestDetailedInfo> contest;
    QList<EditableSlotPtr> editableSlots;
    bool hasEditableSlots = false;
    Routine delayedUpdateContestStateCoroutine;
};

} // namespace Vexlin::Contests
