/*
 * Lifts an item out of its place into the panel, puts the requested buttons beside it and gives it
 * back on closing. Show first clears the previous request, then records the item's layout, builds
 * the buttons, moves the panel over the item, and only then takes the item in. A routine
 * afterwards slides the panel into the viewport if it sticks out. Closing normally goes through
 * the manager, so that the canvas is switched off along with the panel.
 */
#include "ui/layout/overlay/OverlayUiPanel.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "ui/layout/overlay/OverlayUiButton.h"
#include "ui/layout/overlay/OverlayUiManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/utility/RectTransformExtensions.h"
#include "ui/widgets/panels/PressOutsideHandler.h"

#include <algorithm>

namespace Vexlin {

void OverlayUiPanel::Awake() {
    if (pressHandler) {
        pressHandler->OnPressOutside.Add(this, &OverlayUiPanel::OnPressOutside);
    }
    for (const Ref<KeyButtonPair>& pair : buttonPairs) {
        if (!pair) {
            continue;
        }
        // The first pair with a given key wins; later ones are reported and ignored.
        if (lookup.contains(pair->key)) {
            EngineLog::Warning(Format("Multiple keys found: {0}", pair->key));
            continue;
        }
        lookup[pair->key] = pair;
    }
    if (attachClickHandler) {
        attachClickHandler->Clicked.Add(this, &OverlayUiPanel::OnAttachTapped);
    }
}

void OverlayUiPanel::Show(const OverlayUiPanelData& data) {
    // Has to come first: the previous item must be back in place before PrepareAttach overwrites
    // the stored parent and layout.
    ResetPanel();
    // One back handler while open, however many requests replace each other.
    if (!std::exchange(isOpen, true)) {
        BackButtonManager::AddHandler(this, &OverlayUiPanel::OnBackPressed);
    }
    onClose = data.OnClose;
    SetActive(true);
    PrepareAttach(data);
    MakeButtons(data.Buttons);
    // Measures the item where it still lies, so it must run before the item is moved under attach,
    // and after the buttons exist because they affect the layout.
    PlaceOverItem();
    if (attachedItemTransform && attach) {
        attachedItemTransform->Object()->SetParent(attach->Object());
        attachedItemTransform->SetLocalScale(Vector2::One());
        // Anchors from zero to one with zero offsets stretch the item over the whole of attach,
        // which PrepareAttach has given at least the item's own size.
        attachedItemTransform->SetAnchors(Vector2::Zero(), Vector2::One());
        attachedItemTransform->SetOffsets(Vector2::Zero(), Vector2::Zero());
    }
    transitionInsideViewport.Stop();
    transitionInsideViewport = TransitionInsideViewport();
    if (animator && !showTrigger.isEmpty()) {
        animator->SetTrigger(showTrigger);
    }
}

void OverlayUiPanel::PrepareAttach(const OverlayUiPanelData& data) {
    const Ref<RectTransform> item = data.Item ? RectTransform::Of(data.Item) : nullptr;
    // Without an item the panel still opens with its buttons, but is neither moved over anything
    // nor given anything to return.
    if (!item) {
        return;
    }
    attachedItemTransform = item;
    attachedItemOrigin = data.Item->Parent();
    attachedItemOriginalSize = item->Size();
    attachedItemOriginalAnchorMin = item->AnchorMin();
    attachedItemOriginalAnchorMax = item->AnchorMax();
    attachedItemOriginalPivot = item->Pivot();
    attachedItemOriginalPosition = item->AnchoredPosition();
    attachedItemOriginalScale = item->LocalScale();
    attachLayout->SetMinWidth(item->Width());
    attachLayout->SetMinHeight(item->Height());
    attachCanvasGroup->SetBlocksRaycasts(data.EnableItemInteraction);
    attachCanvasGroup->SetInteractable(data.EnableItemInteraction);
    // The click handler is on only while the item itself takes no input, so a tap on the item then
    // closes the overlay instead of being lost.
    attachClickHandler.SetActive(!data.EnableItemInteraction);
}

void OverlayUiPanel::MakeButtons(const QList<OverlayUiPanelData::ButtonData>& requested) {
    for (const OverlayUiPanelData::ButtonData& data : requested) {
        const auto pair = lookup.find(data.ButtonType);
        if (pair == lookup.end() || !pair->second) {
            EngineLog::Error(Format("{0} has not been assigned!!!", data.ButtonType));
            continue;
        }
        const Ref<OverlayUiButton> made = pair->second->button.Instantiate<OverlayUiButton>(
            buttonParent ? buttonParent.GetRef() : Object());
        if (!made) {
            continue;
        }
        made->Init(data.Image, data.Icon, data.Text, data.Interactable, data.OnClick, data.CloseOnClick);
        made->SetActive(true);
        buttons.append(made);
    }
}

void OverlayUiPanel::PlaceOverItem() {
    if (!attachedItemTransform || !attachRoot) {
        return;
    }
    // The new minimum size and buttons must be laid out first, or the slot would be measured at
    // its old place.
    LayoutRebuilder::ForceRebuild(Object());
    const Ref<RectTransform> panel = RectTransform::Of(Object());
    const Rect item = RectTransformExtensions::GetLocalCorners(panel, attachedItemTransform);
    const Rect slot = RectTransformExtensions::GetLocalCorners(panel, attachRoot);
    // Moves the panel by the gap between the two corners: with the item at (40, 300) and the slot
    // at (10, 20) it shifts by (30, 280), which brings the slot onto the item.
    panel->SetAnchoredPosition(panel->AnchoredPosition() + (item.Min() - slot.Min()));
}

Routine OverlayUiPanel::TransitionInsideViewport() {
    const Ref<RectTransform> panel = RectTransform::Of(Object());
    const Vector2 start = panel->LocalPosition();
    Vector2 end = start;
    const Ref<SceneObject> parent = Object()->Parent();
    const Rect bounds = parent ? RectTransformExtensions::GetLocalCorners(RectTransform::Of(parent), viewport)
                               : viewport->ScreenRect();
    end = RectTransformExtensions::GetPositionInsideLocalRect(panel, bounds);
    if (!Vector2::Approximately(start, end)) {
        // With a transitionTime of zero the loop is skipped, so there is no division by zero and
        // the panel goes straight to its end position.
        for (float elapsed = 0; elapsed < transitionTime; elapsed += Clock::DeltaTime()) {
            // The clamp keeps an easing that overshoots from carrying the panel past either end.
            // At an eased value of 0.5, a move from 100 to 60 stands at 80.
            const float eased = std::clamp(Ease::Get(elapsed / transitionTime, transitionEase), 0.0F, 1.0F);
            panel->SetLocalPosition(start + (end - start) * eased);
            co_await EndOfFrame();
        }
    }
    // The last pass of the loop runs before the full time is reached, so the exact end is set
    // here.
    panel->SetLocalPosition(end);
    co_await NextFrame();
}

void OverlayUiPanel::Close() {
    if (std::exchange(isOpen, false)) {
        BackButtonManager::RemoveHandler(this, &OverlayUiPanel::OnBackPressed);
    }
    SetActive(false);
    // The callback is taken out before it runs, so a callback that calls Close again does not run
    // twice. The item is still lifted at this point and goes back in ResetPanel.
    if (const auto closed = std::exchange(onClose, {})) {
        closed();
    }
    ResetPanel();
}

void OverlayUiPanel::ResetPanel() {
    ReturnItem();
    for (const Ref<OverlayUiButton>& button : std::exchange(buttons, {})) {
        if (button) {
            Destroy(button->Object());
        }
    }
    transitionInsideViewport.Stop();
    // Dropped without being called; Close has already taken out and run its callback before it
    // gets here.
    onClose = {};
}

void OverlayUiPanel::ReturnItem() {
    // Both fields are emptied up front, so a second call finds no item and does nothing.
    const Ref<RectTransform> item = std::exchange(attachedItemTransform, nullptr);
    const Ref<SceneObject> origin = std::exchange(attachedItemOrigin, nullptr);
    if (!item) {
        return;
    }
    if (!origin) {
        // Its place went while it was lifted.
        Destroy(item->Object());
        return;
    }
    item->Object()->SetParent(origin);
    item->SetLocalScale(attachedItemOriginalScale);
    // Anchors and pivot go back before size and position, because those two are measured against
    // them.
    item->SetAnchors(attachedItemOriginalAnchorMin, attachedItemOriginalAnchorMax);
    item->SetPivot(attachedItemOriginalPivot);
    item->SetSize(attachedItemOriginalSize);
    item->SetAnchoredPosition(attachedItemOriginalPosition);
}

bool OverlayUiPanel::OnBackPressed() {
    if (!IsActiveInTree()) {
        return false;
    }
    // Going through the manager also switches the canvas off; without one, the panel can only
    // close itself.
    if (const Ref<OverlayUiManager> overlay = OverlayUiManager::Instance()) {
        overlay->Close();
    } else {
        Close();
    }
    return true;
}

void OverlayUiPanel::OnAttachTapped() {
    if (!attachCanvasGroup->Interactable()) {
        OnPressOutside();
    }
}

void OverlayUiPanel::OnPressOutside() {
    if (const Ref<OverlayUiManager> overlay = OverlayUiManager::Instance()) {
        overlay->Close();
    }
}

} // namespace Vexlin
