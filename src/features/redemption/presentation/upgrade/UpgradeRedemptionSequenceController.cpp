/*
 * Shows upgraded cards one at a time, each in a slot made from a template, and lists cards in a
 * separate summary. The property field passes the cards to Init, SetIndex picks the slot for the
 * next run, and Execute shows that slot or, in hide mode, plays it out and removes it. The trigger
 * sets the mode and forwards its calls to the controller. slotSequences holds the prepared slots
 * by card index, while currentSequence and nextSequence point into them.
 */
#include "features/redemption/presentation/upgrade/UpgradeRedemptionSequenceController.h"

#include "engine/controls/ScrollRect.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/RectTransform.h"
#include "engine/geometry/VerticalLayoutGroup.h"
#include "engine/tasks/Tasks.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlotSequence.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Redemption {

// The controller.

Task<bool> UpgradeRedemptionSequenceController::Init(std::shared_ptr<UpgradeRedemptionSequenceData> data) {
    upgradeData = std::move(data);
    if (IsCancelled() || CardCount() == 0) {
        co_return true;
    }
    // Only the first slots are made here, and only card 0 is waited for. Were PRE_LOAD_SLOT_COUNT
    // 3 with five cards, slots 0 to 2 would be made now, and OnCollectibleShown would add slot 3
    // once card 0 is shown.
    for (int index = 0; index < std::min(CardCount(), PRE_LOAD_SLOT_COUNT); ++index) {
        LoadSequence(index);
    }
    nextSequence = LoadSequence(0);
    if (const Ref<CollectibleRedemptionSlotSequence> first = nextSequence) {
        co_await first->AwaitLoading();
    }
    co_return true;
}

int UpgradeRedemptionSequenceController::SetIndex(int index) {
    nextSequence = LoadSequence(index);
    if (CardCount() == 0) {
        return 0;
    }
    // Counts the cards left, this one included: index 3 of five gives 2, and index 5 gives 0 with
    // no next slot.
    return CardCount() - index;
}

Ref<CollectibleRedemptionSlotSequence> UpgradeRedemptionSequenceController::LoadSequence(int index) {
    if (const auto found = slotSequences.find(index); found != slotSequences.end()) {
        return found->second;
    }
    if (index < 0 || index >= CardCount()) {
        return {};
    }
    const Ref<CollectibleRedemptionSlotSequence> slot =
        slotSequenceTemplate.Instantiate<CollectibleRedemptionSlotSequence>(Object());
    // Nothing is stored for a failed copy, so the next call for this index tries again.
    if (!slot) {
        return {};
    }
    slot->Object()->SetName(QString("Slot%1").arg(index));
    slot->Object()->SetActive(true);
    slot->Init(upgradeData->Upgradables.at(index), upgradeData->LayeredScene, true,
               {this, [this, index] { OnCollectibleShown(index); }});
    slotSequences[index] = slot;
    return slot;
}

void UpgradeRedemptionSequenceController::OnCollectibleShown(int index) {
    LoadSequence(index + PRE_LOAD_SLOT_COUNT);
}

QList<int> UpgradeRedemptionSequenceController::PreparedIndexes() const {
    QList<int> indexes;
    for (const auto& [index, slot] : slotSequences) {
        indexes.append(index);
    }
    return indexes;
}

Task<bool> UpgradeRedemptionSequenceController::ExecuteInternal() {
    // Showing and then hiding one card uses the same slot, so the current slot is removed here
    // only when the next one is another or none.
    if (currentSequence != nextSequence) {
        RemoveSequence(currentSequence);
    }
    const Ref<CollectibleRedemptionSlotSequence> slot = nextSequence;
    if (!slot) {
        co_return true;
    }
    currentSequence = slot;
    // The mode can change during the waits below, so this run remembers the one it started with.
    const bool showing = show;
    loadingScreen->Show(true);
    co_await slot->AwaitLoading();
    // Hidden ahead of the check below, so that a stale run doesn't leave the loading screen up.
    loadingScreen->Hide();
    // A cancel, a removal, another current card or another mode while the card loaded: this run is stale.
    if (IsCancelled() || !slot || currentSequence != slot || show != showing) {
        co_return true;
    }
    if (showing) {
        slot->SetToShow(false);
        co_await slot->Execute();
        co_return true;
    }
    slot->SetToHide();
    co_await slot->Execute();
    if (currentSequence == slot && !show) {
        currentSequence = {};
    }
    // A hidden card is finished. This also empties nextSequence, so another Execute without a
    // SetIndex in between does nothing and reports success.
    RemoveSequence(slot);
    co_return true;
}

void UpgradeRedemptionSequenceController::RemoveSequence(const Ref<CollectibleRedemptionSlotSequence>& slot) {
    if (!slot) {
        return;
    }
    for (auto it = slotSequences.begin(); it != slotSequences.end(); ++it) {
        if (it->second == slot) {
            slotSequences.erase(it);
            break;
        }
    }
    slot->Cleanup();
    Destroy(slot->Object());
    // The handles read as none from here on.
    if (currentSequence == slot) {
        currentSequence = {};
    }
    if (nextSequence == slot) {
        nextSequence = {};
    }
}

bool UpgradeRedemptionSequenceController::Iterate() {
    if (currentSequence) {
        return currentSequence->Iterate();
    }
    return SequenceAction::Iterate();
}

void UpgradeRedemptionSequenceController::CancelInternal() {
    if (!currentSequence) {
        return;
    }
    // A cancel can come while the slot still loads, before ExecuteInternal has given it a mode, so
    // the mode is set here first.
    if (show) {
        currentSequence->SetToShow(false);
    } else {
        currentSequence->SetToHide();
    }
    currentSequence->Cancel();
}

void UpgradeRedemptionSequenceController::OnDestroy() {
    for (const auto& [index, slot] : slotSequences) {
        if (slot) {
            slot->Cleanup();
        }
    }
    slotSequences.clear();
    upgradeData.reset();
}

void UpgradeRedemptionSequenceController::Cleanup() {
    CollectibleRedemptionSlotSequence::DestroyAll(slotSequences);
    currentSequence = {};
    nextSequence = {};
    SequenceAction::Cleanup();
}

// The trigger and the field.

void UpgradeRedemptionSequenceControllerTrigger::SetControllerState() {
    if (show) {
        controller->SetToShow();
    } else {
        controller->SetToHide();
    }
}

void UpgradeRedemptionSequenceControllerTrigger::setControllerState() {
    Guarded([&] { SetControllerState(); });
}

Task<bool> UpgradeRedemptionSequenceControllerTrigger::ExecuteInternal() {
    // Set again before each run and each cancel, so a trigger that shows and one that hides can
    // share one controller.
    SetControllerState();
    co_return co_await controller->Execute();
}

bool UpgradeRedemptionSequenceControllerTrigger::Iterate() {
    if (controller->Iterate()) {
        return true;
    }
    return SequenceAction::Iterate();
}

void UpgradeRedemptionSequenceControllerTrigger::CancelInternal() {
    SetControllerState();
    controller->Cancel();
}

Task<TaskOutcome> UpgradeRedemptionSequenceControllerPropertyField::SetValue(Value value) {
    const auto data = value.AsObject<UpgradeRedemptionSequenceData>();
    if (!data) {
        return Done(TaskOutcome::Failure("Invalid list of CollectibleModels"));
    }
    return InitController(data);
}

Task<TaskOutcome> UpgradeRedemptionSequenceControllerPropertyField::InitController(
    std::shared_ptr<UpgradeRedemptionSequenceData> data) {
    const bool initialised = co_await controller->Init(std::move(data));
    co_return initialised ? TaskOutcome::Success() : TaskOutcome::Failure({});
}

void UpgradeRedemptionSequenceControllerPropertyField::Cleanup() {
    controller->Cleanup();
}

// The summary.

Ref<SceneObject> UpgradeRedemptionSummary::Parent() const {
    return SceneObject::Of(verticalLayoutGroup.Get());
}

float UpgradeRedemptionSummary::MinHeightOf(const Ref<SceneObject>& copy) {
    const Ref<LayoutElement> layout = copy ? copy->GetComponent<LayoutElement>() : nullptr;
    // A copy without a LayoutElement, or with a negative minimum height, counts as 0.
    return layout ? std::max(layout->MinHeight(), 0.0F) : 0;
}

Task<TaskOutcome> UpgradeRedemptionSummary::Init(QList<Collectibles::CollectibleModelPtr> upgradables) {
    for (const Collectibles::CollectibleModelPtr& card : upgradables) {
        if (!card) {
            continue;
        }
        // A divider is made ahead of each row but the first, so three cards give three rows with
        // two dividers between them.
        if (!items.isEmpty() && divider) {
            if (const Ref<SceneObject> line = divider.Instantiate<SceneObject>(Parent())) {
                line->SetActive(true);
                dividers.append(line);
            }
        }
        const Ref<SceneObject> row = itemTemplate.Instantiate<SceneObject>(Parent());
        if (!row) {
            continue;
        }
        row->SetActive(true);
        items.append(row);
        if (const auto fields = row->GetComponent<Fields::PropertyFieldEvaluatorGroup>()) {
            // The evaluations are kept but not awaited: the height below is worked out from
            // minimum heights and does not wait for the rows' fields.
            evaluations.append(fields->Evaluate(card));
        }
    }
    const float height = ContentHeight();
    // With a maxHeight of 400, content of 520 gives a root of 400 that scrolls; content of 400 or
    // less gets its own height and no scrolling.
    const bool scrolls = height > maxHeight;
    RectTransform::Of(resizeRoot)->SetSize(Axis::Vertical, std::min(maxHeight, height));
    scrollView->SetEnabled(scrolls);
    if (scrolls) {
        scrollView->SetVerticalNormalizedPosition(1);
        scrollView->StopMovement();
    }
    hideOnScrollable.SetActive(!scrolls);
    showOnScrollable.SetActive(scrolls);
    co_return TaskOutcome::Success();
}

// Every row counts with the first row's minimum height, and the dividers likewise with the first
// divider's. Three rows of 50, two dividers of 2, spacing 4, paddings of 10 and no offset give 20
// + 16 + 150 + 4 = 190.
float UpgradeRedemptionSummary::ContentHeight() const {
    const int rows = int(items.size());
    const int lines = int(dividers.size());
    float height = resizeOffset;
    height += verticalLayoutGroup->TopPadding() + verticalLayoutGroup->BottomPadding() +
              verticalLayoutGroup->Spacing() * float(rows + lines - 1);
    height += (items.isEmpty() ? 0 : MinHeightOf(items.first())) * float(rows);
    height += (dividers.isEmpty() ? 0 : MinHeightOf(dividers.first())) * float(lines);
    return height;
}

void UpgradeRedemptionSummary::OnDestroy() {
    for (const Ref<SceneObject>& copy : items + dividers) {
        if (copy) {
            Destroy(copy);
        }
    }
    items.clear();
    dividers.clear();
}

Task<TaskOutcome> UpgradeRedemptionSummaryPropertyField::SetValue(Value value) {
    const ValueList* list = value.AsList();
    if (!list) {
        return Done(TaskOutcome::Failure("Invalid data"));
    }
    QList<Collectibles::CollectibleModelPtr> cards;
    for (const Value& entry : *list) {
        // Entries that are not cards are dropped without failing the field.
        if (const auto card = entry.AsObject<Collectibles::CollectibleModel>()) {
            cards.append(card);
        }
    }
    // A field without a summary succeeds, but only after the list check above, so a value that is
    // no list still fails.
    if (!summary) {
        return Done();
    }
    return summary->Init(cards);
}

} // namespace Vexlin::Redemption
