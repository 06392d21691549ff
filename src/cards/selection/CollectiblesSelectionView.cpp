/*
 * Shows and hides the parts of the card picker's bottom bar for the current mode and turns button
 * clicks into events. Show stores the options that SwitchMode reads, fills in the count and then
 * sets the mode. The click handlers change nothing in the bar; the mode buttons raise
 * ModeSelected, and the bar changes when its owner calls SwitchMode. A resize rebuilds the bar's
 * own layout and the list area given to Show.
 */
#include "cards/selection/CollectiblesSelectionView.h"

#include "core/localization/I2Loc.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/geometry/LayoutGroup.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {
namespace {

using Mode = CollectiblesSelectionMode;

// The handler is added under the owner's lifetime because the lambdas passed in capture the view
// itself.
void Wire(const Ref<Button>& button, const Lifetime& owner, std::function<void()> action) {
    if (button) {
        button->Clicked.Add(owner, std::move(action));
    }
}

} // namespace

void CollectiblesSelectionView::Awake() {
    // A bar without one of its parts works without it.
    Wire(autoSelectButton, this, [this] { AutoSelectSelected.Raise(); });
    Wire(cancelButton, this, [this] { CancelSelected.Raise(); });
    Wire(backButton, this, [this] { CancelSelected.Raise(); });
    Wire(acceptButton, this, [this] { AcceptSelected.Raise(); });
    Wire(previewButton, this, [this] { ModeSelected.Raise(Mode::PREVIEW); });
    Wire(editButton, this, [this] { ModeSelected.Raise(Mode::EDITING); });
    // Stays hidden until SwitchMode runs, since only Show tells whether auto-select is allowed.
    autoSelectButton.SetActive(false);
    if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
        Check(this, group, "GetComponent<LayoutGroup>")) {
        layoutGroupRectTransform = RectTransform::Of(group);
    }
    RectTransform::Of(Object())->Resized.Add(this, &CollectiblesSelectionView::OnResized);
}

void CollectiblesSelectionView::OnResized() {
    // The list above the bar follows the bar's new height in the same frame.
    if (!layoutGroupRectTransform) {
        // Without a layout group on this object, the list area is not rebuilt either.
        return;
    }
    LayoutRebuilder::ForceRebuild(layoutGroupRectTransform);
    if (collectionControllerRectTransform) {
        LayoutRebuilder::ForceRebuild(collectionControllerRectTransform);
    }
}

// The two flags must be stored before SwitchMode, which reads them. Accept starts disabled even
// when startingCount is above zero, so the caller has to enable it once the selection qualifies.
void CollectiblesSelectionView::Show(CollectiblesSelectionMode mode, std::optional<int> startingCount,
                                     std::optional<int> max, bool allowAuto, bool showCounter,
                                     const Ref<RectTransform>& collectionArea) {
    SetActive(true);
    allowAutoSelection = allowAuto;
    showEditingSelectionCounter = showCounter;
    collectionControllerRectTransform = collectionArea;
    SetSelection(startingCount.value_or(0), max);
    SetAcceptEnabled(false);
    SetAutoSelectEnabled(allowAutoSelection);
    SwitchMode(mode);
}

// EDITING offers back and preview, and accepting is reached through PREVIEW. NO_PREVIEW has no
// such step, so it shows cancel and accept at once.
void CollectiblesSelectionView::SwitchMode(CollectiblesSelectionMode mode) {
    const bool previewing = mode == Mode::PREVIEW;
    autoSelectButton.SetActive(!previewing && allowAutoSelection);
    cancelButton.SetActive(mode != Mode::EDITING);
    acceptButton.SetActive(mode != Mode::EDITING);
    backButton.SetActive(mode == Mode::EDITING);
    previewButton.SetActive(mode == Mode::EDITING);
    editButton.SetActive(previewing);
    selectionText.SetText(I2Loc::Get(previewing ? previewSelectionText : editingSelectionText));
    // A preview shows the count regardless of the flag; both choosing modes follow it.
    const bool counted = previewing || showEditingSelectionCounter;
    selectionText.SetActive(counted);
    selectedCountText.SetActive(counted);
    for (const Ref<SceneObject>& shownWhileChoosing : objectsToHideOnPreview) {
        if (shownWhileChoosing) {
            shownWhileChoosing->SetActive(!previewing);
        }
    }
}

// A count of 3 with a max of 10 reads "3/10", and without a max just "3". The test is for
// presence, so a max of 0 is still printed, as in "0/0".
void CollectiblesSelectionView::SetSelection(int count, std::optional<int> max) {
    selectedCountText.SetText(max ? Format("{0}/{1}", count, *max) : QString::number(count));
    autoSelectText.SetText(I2Loc::Get(count > 0 ? "Crafting/Deselect" : "Crafting/Auto Select"));
}

// Affects only whether the buttons react. SwitchMode changes only their visibility, so this
// setting carries over from one mode to the next.
void CollectiblesSelectionView::SetAcceptEnabled(bool enabled) {
    acceptButton.SetInteractable(enabled);
    previewButton.SetInteractable(enabled);
}

void CollectiblesSelectionView::SetAutoSelectEnabled(bool enabled) {
    autoSelectButton.SetInteractable(enabled);
}

void CollectiblesSelectionView::Hide() {
    SetActive(false);
}

} // namespace Vexlin::Collectibles
