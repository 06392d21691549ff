#pragma once

#include "cards/inspect/InspectModeTypes.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "ui/fields/PropertyField.h"
#include "ui/sequences/SequenceAction.h"

#include <map>

namespace Vexlin {
class Animator;
class AutoScrollCell;
class AutoScrollView;
class Button;
class LoadingScreenController;
class SceneObject;
class SequenceActionTextSetter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fields {
class PropertyFieldEvaluatorGroup;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {
class CollectibleTypeOverlay;
class UpgradableBadgePanel;
} // namespace Vexlin::Collectibles

namespace Vexlin::Redemption {

class CollectibleRedemptionSlot;
class CollectibleRedemptionSlotSequence;

/// The reveal of one container's cards: each comes on stage as a large 3D card, one after the other, while a
/// strip of slots shows which have been seen. A tap goes on to the next card, a tap on the selected slot
/// turns the large card over, a tap on a seen slot shows that card again, and a card owned for the first time
/// is marked as new while it is shown.
class CollectibleRedemptionListSequence : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Unviewed slots cannot be tapped, so unviewed cards come strictly in order.
    static constexpr bool LockOrder = true;
    /// Large cards prepared when the list starts.
    static constexpr int MAX_SLOT_SEQUENCE_COUNT = 4;

    using SequenceAction::SequenceAction;

    Task<bool> Init(ContainerDataPtr data);

    bool Iterate() override;
    void Cleanup() override;

    void Inspect(int index, InspectMode::Mode mode);
    void OnSlotInspect(int index) { Inspect(index, InspectMode::Mode::Inspect); }
    void OnSlotInteract(int index) { Inspect(index, InspectMode::Mode::Interact); }
    void OnSlotClicked(int index);
    /// Lists the prepared large cards, for tracing a reveal.
    void PrintSlotSequenceCache() const;

    int CurrentSlotIdx() const { return currentSlotIdx; }
    const QList<int>& UnviewedIndexes() const { return unviewedIndexes; }
    Ref<CollectibleRedemptionSlotSequence> CurrentSequence() const { return currentSequence; }
    QList<int> PreparedIndexes() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    int Count() const { return collectibleModels.size(); }
    bool IsUnviewed(int index) const { return unviewedIndexes.contains(index); }
    Ref<CollectibleRedemptionSlot> VisibleSlot(int index) const;

    void RefreshCounter();
    Ref<CollectibleRedemptionSlotSequence> GetSlotSequence(int index);
    void DestroySlotSequence(const Ref<CollectibleRedemptionSlotSequence>& slot);
    void SetNext(int index);
    Task<> HideSlot(Ref<CollectibleRedemptionSlotSequence> slot, int index);
    void RemoveHide(const Ref<CollectibleRedemptionSlotSequence>& slot);
    void OnCollectibleShown(int index);
    void MarkAsViewed(int index);
    void UpdateInteractable(bool immediate);
    void SetVisible(bool visible);
    void OnCellAdded(const Ref<AutoScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<AutoScrollCell>& cell, int index);
    static void StartAction(const Ref<SequenceAction>& action);
    static void CancelAction(const Ref<SequenceAction>& action);

    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, propertyGroup);
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_LIST(SceneObject, tapHintObjects);
    AUTHORED_REF(SequenceAction, introAction);
    AUTHORED_REF(SequenceAction, revealAction);
    AUTHORED(bool, playRevealOnFirst, false);
    AUTHORED_REF(SequenceAction, collectibleCounterAction);
    AUTHORED(bool, playCounterOnFirst, false);
    AUTHORED_REF(SequenceAction, newAction);
    AUTHORED_REF(SequenceActionTextSetter, collectibleCounterSetter);
    AUTHORED_REF(TextItem, collectibleCounter);
    /// One copy per prepared card, made under `slotSequenceAttach` in the celebration's 3D world.
    AUTHORED_TEMPLATE(slotSequenceTemplate);
    AUTHORED_REF(SceneObject, slotSequenceAttach);
    AUTHORED_REF(AutoScrollView, autoScrollView);
    AUTHORED_REF(Button, scrollButton);
    AUTHORED_REF(Collectibles::CollectibleTypeOverlay, typeOverlay);
    AUTHORED_REF(Collectibles::UpgradableBadgePanel, upgradableBadgePanel);
    AUTHORED_REF(Animator, visibilityAnimator);
    AUTHORED(QString, isVisibleTrigger, "show");
    AUTHORED(QString, notVisibleTrigger, "hide");

    int currentSlotIdx = -1;
    int nextSlotIdx = -1;
    QList<int> unviewedIndexes;
    bool firstLoopComplete = false;
    ContainerDataPtr container;
    QList<Collectibles::CollectibleModelPtr> collectibleModels;
    NewCollectibleTrackerPtr newTracker;
    Ref<LayeredScene> layeredScene;
    std::map<int, Ref<CollectibleRedemptionSlot>> visibleSlots;
    Ref<CollectibleRedemptionSlotSequence> currentSequence;
    Ref<CollectibleRedemptionSlotSequence> nextSequence;
    std::map<int, Ref<CollectibleRedemptionSlotSequence>> slotSequences;
    QList<std::pair<Ref<CollectibleRedemptionSlotSequence>, Task<>>> slotHideTasks;
};

/// Hands a container step's record to its reveal list.
class CollectibleRedemptionListPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    Task<TaskOutcome> InitList(ContainerDataPtr data);

    AUTHORED_REQUIRED(CollectibleRedemptionListSequence, list);
};

} // namespace Vexlin::Redemption
