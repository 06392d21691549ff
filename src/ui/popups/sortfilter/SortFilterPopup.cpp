/*
 * Adds Accept, Cancel and a block of custom options to the editing base. The base's Initialize
 * calls the Refresh override here, which renews the working copy and rebuilds the custom block,
 * then the base's blocks, then the empty notice. A custom switch is written to the working copy
 * and reported to the caller at once, while the other choices are handed over on Accept. Both
 * answers close the popup before they call back, and the closed flag lets only the first one
 * through.
 */
#include "ui/popups/sortfilter/SortFilterPopup.h"

#include "engine/controls/Button.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/SceneObject.h"
#include "ui/layout/frame/ToggleBlock.h"

namespace Vexlin {

using SortFilter::SortFilterDataPtr;

void SortFilterPopup::Initialize(const SortFilterDataPtr& data, AcceptCallback acceptCallback,
                                 PopupCallback cancelCallback,
                                 CustomOptionCallback customOptionSelectedCallback) {
    if (!SortFilterPopupViewBase::Initialize(data)) {
        // Refresh has not run in this case, so the blocks are hidden here. The notice goes by
        // their active state and would stay hidden if one of them were still active.
        for (const Ref<ToggleBlock>& block :
             {categoryBlock.GetRef(), sortBlock.GetRef(), filterBlock.GetRef(), customBlock.GetRef()}) {
            if (block) {
                block->Object()->SetActive(false);
            }
        }
        RefreshEmptyNotice();
        return;
    }
    acceptedEvent = std::move(acceptCallback);
    cancelEvent = std::move(cancelCallback);
    customOptionSelectedEvent = std::move(customOptionSelectedCallback);
}

void SortFilterPopup::Refresh(const SortFilterDataPtr& data) {
    // The clone replaces the working copy, so choices made so far survive only if data holds them.
    // Without data the current working copy is shown again.
    if (data) {
        modifiedData = CloneData(*data);
    }
    RefreshCustomOptions();
    SortFilterPopupViewBase::Refresh(data);
    RefreshEmptyNotice();
}

void SortFilterPopup::RefreshEmptyNotice() {
    const auto shown = [](const Ref<ToggleBlock>& block) { return block && block->Object()->IsActive(); };
    const bool anyChoice =
        shown(categoryBlock) || shown(sortBlock) || shown(filterBlock) || shown(customBlock);
    emptyNotice->SetActive(!anyChoice);
}

void SortFilterPopup::RefreshCustomOptions() {
    if (!customBlock || !modifiedData) {
        return;
    }
    const SortFilter::CustomBlockPtr& custom = modifiedData->GetCustomBlockData();
    // A lone custom option does not bring up the block; it takes two.
    const bool hasChoice = custom && custom->Options.size() >= 2;
    customBlock->Object()->SetActive(hasChoice);
    if (!hasChoice) {
        return;
    }
    customBlock->SetBlockTitle(custom->Title);
    customBlock->Clear();
    for (const SortFilter::CustomOptionPtr& option : custom->Options) {
        customBlock->AddOption(
            option->Name, option->Active,
            OwnedCallback<int, bool>(this, [this](int index, bool on) { OnCustomOptionSwitched(index, on); }),
            false, option->RegisterToggle);
    }
}

void SortFilterPopup::OnCustomOptionSwitched(int index, bool active) {
    const SortFilter::CustomBlockPtr& custom = modifiedData->GetCustomBlockData();
    if (!custom || index < 0 || index >= custom->Options.size()) {
        return;
    }
    custom->Options[index]->Active = active;
    customOptionSelectedEvent(index, active);
}

void SortFilterPopup::OnAccept() {
    if (closed) {
        return;
    }
    // The working copy goes to the caller, and the popup lets go of it as it closes.
    const SortFilterDataPtr chosen = modifiedData;
    // Compares the end result with the model handed in, not whether anything was tapped along the
    // way.
    const bool unchanged = originalData && chosen && originalData->CompareKeys(*chosen);
    Close();
    // A popup opened without data has nothing to hand back, so Accept just closes it.
    if (chosen) {
        acceptedEvent(chosen, unchanged);
    }
}

void SortFilterPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    cancelEvent();
}

// Called directly, this closes the popup without running either callback. The flag is set before
// Destroy, so a later tap on Accept or Cancel is ignored.
void SortFilterPopup::Close() {
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void SortFilterPopup::Awake() {
    cancelButton->Clicked.Add(this, &SortFilterPopup::OnCancel);
    acceptButton->Clicked.Add(this, &SortFilterPopup::OnAccept);
    if (exitButton) {
        exitButton->Clicked.Add(this, &SortFilterPopup::OnCancel);
    }
}

} // namespace Vexlin
