/*
 * Switches one list cell between a card, a loading look, an empty look and being hidden, and turns
 * taps into events that carry the cell and its model. Show, ShowLoading and ShowEmpty each switch
 * editing off first, so a list that is being edited has to call SetEditing again after them. The
 * grid cell adds the card's own remove layer as a second source of removal, and the row cell keeps
 * its two texts in step with each look.
 */
#include "cards/grids/RemovableCollectibleViewBase.h"

#include "cards/grids/CollectibleCellDecoration.h"
#include "cards/grids/CollectibleSlotView.h"
#include "engine/controls/Button.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

using DisplayableItems::LayerType;

// A cell without its slot or its remove control is reported as it wakes and does without it.
void RemovableCollectibleViewBase::Awake() {
    if (collectibleSlotView) {
        collectibleSlotView->CollectibleClicked.Add(
            this, [this](Ref<CollectibleSlotView>, CollectibleModelPtr) { OnCollectibleClicked(); });
    }
    if (removeButton) {
        removeButton->Clicked.Add(this, &RemovableCollectibleViewBase::OnRemoveSelected);
    }
    // isEditing starts out false, but the button's authored state may differ, so this call brings
    // the two together.
    SetEditing(false, creationData);
}

Ref<CollectibleSlotView> RemovableCollectibleViewBase::Slot() const {
    return collectibleSlotView.GetRef();
}

void RemovableCollectibleViewBase::Show(const CollectibleModelPtr& model,
                                        const CollectibleCreationDataPtr& data) {
    SetActive(true);
    collectibleModel = model;
    creationData = data;
    // creationData already equals data here, so this call only resets the button and the flag, and
    // the slot is drawn once, by the Show below.
    SetEditing(false, data);
    if (collectibleSlotView) {
        collectibleSlotView->Show(model, data);
    }
    // The decoration is optional and is found even while inactive; its taps go to the same handler
    // as those of the slot.
    if (const auto decoration = GetComponentInChildren<CollectibleCellDecoration>(Inactive::Include)) {
        decoration->Init(model, OwnedCallback<>(this, [this] { OnCollectibleClicked(); }));
    }
}

void RemovableCollectibleViewBase::ShowLoading() {
    SetActive(true);
    SetEditing(false, creationData);
    if (collectibleSlotView) {
        collectibleSlotView->ShowLoading();
    }
    if (const auto decoration = GetComponentInChildren<CollectibleCellDecoration>(Inactive::Include)) {
        decoration->InitAsLoading();
    }
}

void RemovableCollectibleViewBase::ShowEmpty() {
    SetActive(true);
    SetEditing(false, creationData);
    if (collectibleSlotView) {
        collectibleSlotView->Hide();
    }
    if (const auto decoration = GetComponentInChildren<CollectibleCellDecoration>(Inactive::Include)) {
        decoration->InitAsEmpty();
    }
}

void RemovableCollectibleViewBase::Hide() {
    // With the model gone, a tap that still arrives raises nothing.
    collectibleModel.reset();
    if (const auto decoration = GetComponentInChildren<CollectibleCellDecoration>(Inactive::Include)) {
        decoration->InitAsEmpty();
    }
    if (collectibleSlotView) {
        collectibleSlotView->Hide();
    }
    SetActive(false);
}

void RemovableCollectibleViewBase::SetEditing(bool editing, const CollectibleCreationDataPtr& data) {
    // Going from editing to editing is ignored, new data included, while switching off runs each
    // time.
    if (isEditing && editing) {
        return;
    }
    if (data && data != creationData && collectibleSlotView) {
        // Drawn again with the overlay layers of the new mode.
        collectibleSlotView->Show(collectibleModel, data);
    }
    // With the remove layer the card carries its own control.
    const bool cardRemoves = data && data->LayerTypes.contains(LayerType::Remove);
    // While editing, a Remove layer in data keeps this button hidden; without that layer, or with
    // null data, the button shows.
    removeButton.SetActive(editing && !cardRemoves);
    // Stored only now, because the comparison above needs the previous data.
    creationData = data;
    isEditing = editing;
}

void RemovableCollectibleViewBase::OnCollectibleClicked() {
    if (collectibleModel) {
        CollectibleClicked.Raise(this, collectibleModel);
    }
}

void RemovableCollectibleViewBase::OnRemoveSelected() {
    // This check covers both the button and the card's own remove layer: outside editing neither
    // raises.
    if (isEditing) {
        RemoveSelected.Raise(this, collectibleModel);
    }
}

void RemovableCollectibleGridView::Awake() {
    RemovableCollectibleViewBase::Awake();
    if (const Ref<CollectibleSlotView> slot = Slot()) {
        slot->RemoveClicked.Add(
            this, [this](Ref<CollectibleSlotView>, CollectibleModelPtr) { OnRemoveSelected(); });
    }
}

void RemovableCollectibleView::Show(const CollectibleModelPtr& model,
                                    const CollectibleCreationDataPtr& data) {
    RemovableCollectibleViewBase::Show(model, data);
    Describe(model);
}

void RemovableCollectibleView::ShowLoading() {
    RemovableCollectibleViewBase::ShowLoading();
    Describe(nullptr);
}

void RemovableCollectibleView::ShowEmpty() {
    RemovableCollectibleViewBase::ShowEmpty();
    Describe(nullptr);
}

void RemovableCollectibleView::Hide() {
    Describe(nullptr);
    RemovableCollectibleViewBase::Hide();
}

// A null model clears both texts and a card without a parallel clears the second, so a reused row
// doesn't keep an earlier card's words.
void RemovableCollectibleView::Describe(const CollectibleModelPtr& model) {
    nameText->SetText(model ? model->FullName() : QString());
    const ParallelModelPtr parallel = model ? model->Parallel() : nullptr;
    parallelText->SetText(parallel ? parallel->Name() : QString());
}

} // namespace Vexlin::Collectibles
