/*
 * Moves a tray between closed, initial and maximized positions by changing the height of a spacer,
 * so a smaller margin means a taller tray. Switch and Close set a margin range, a duration and a
 * starting level, then let the panel animate between level 0 and level 1; its callbacks finish the
 * job in OnEnhancingComplete or OnClosed. Dragging writes the margin directly, and on release
 * SnapTo turns it back into a level. A tray that may not be closed travels between initMargin and
 * maxMargin only, apart from a forced opening or closing animation.
 */
#include "ui/popups/trays/FloatingPopupController.h"

#include "engine/controls/Button.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/RectTransform.h"
#include "engine/input/PointerEventData.h"
#include "engine/tasks/Tasks.h"
#include "ui/enhanceables/LayoutEnhanceable.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/widgets/buttons/DragButton.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin {

void FloatingPopupController::Switch(bool maximized, bool switching, float transitionOverride) {
    initialization = !initialized;
    // Must be set before SetActive, because OnEnable switches off a tray that is not yet
    // initialized.
    initialized = true;
    SetActive(true);
    if (!switching) {
        isOpening = true;
        isSwitching = false;
    }
    if (!viewport || !header) {
        return;
    }
    const float closed = ClosedMargin();
    if (initialization) {
        // Read once, before SetTransitionTime first overwrites it; later durations are scaled from
        // this value.
        initialTransitionTime = transitionEnhanceable->TransitionTime();
    }
    if (Animated()) {
        const float start = switching ? CurrentMargin() : closed;
        const float target = static_cast<float>(maximized ? maxMargin : initMargin);
        isSwitching = switching;
        SetLayoutRange(start, target);
        if (transitionOverride > 0) {
            // Kept beyond this call: Close uses the same duration.
            closeOverrideTime = transitionOverride;
            SetTransitionTime(transitionOverride);
        } else {
            const float travel = std::abs(start - target);
            const float fullTravel = std::abs(closed - static_cast<float>(maxMargin));
            const float longer = std::max(travel, fullTravel);
            // Scales the time by distance. With closed at 800, maxMargin at 100 and a target of
            // 400, the travel is 400 of 700, so 0.7 seconds become 0.4. The ratio never exceeds 1,
            // and no distance at all gives 0.
            const float ratio = longer > 0 ? std::min(travel, fullTravel) / longer : 0;
            SetTransitionTime(initialTransitionTime * ratio);
        }
        SetLevelAtOnce(0);
        initialization = false;
        enhanceablePanel->Maximize();
        return;
    }
    // Without the opening animation, level 0 stands for initMargin and level 1 for maxMargin, and
    // the tray is put at one of them directly.
    SetLayoutRange(static_cast<float>(initMargin), static_cast<float>(maxMargin));
    SetTransitionTime(initialTransitionTime * TravelShare(static_cast<float>(initMargin - maxMargin)));
    SetLevelAtOnce(maximized ? 1 : 0);
    if (maximized && enhanceablePanel->Minimized()) {
        enhanceablePanel->Maximize();
    } else if (!maximized && !enhanceablePanel->Minimized()) {
        enhanceablePanel->Minimize();
    }
    OnEnhancingComplete();
    // Cleared last, because OnClosed ignores calls while the flag is set and the first Minimize
    // must not count as a close.
    initialization = false;
}

// Each call gets its own task, and all pending ones finish together: true once the tray is closed,
// false if the component is destroyed first.
Task<bool> FloatingPopupController::Close() {
    Reset();
    const TaskCompletionSource<bool> closing;
    // Added before any path that calls OnClosed, which completes whatever is in the list at that
    // moment.
    closedTaskCompletionSources.append(closing);
    if (!initialized) {
        // A tray that never opened is closed already.
        OnClosed();
    } else if (Animated() && viewport && header) {
        const float closed = ClosedMargin();
        const float current = CurrentMargin();
        // The range runs backwards compared with opening: level 1 is where the tray stands now,
        // and Minimize takes it down to level 0, the closed margin.
        SetLayoutRange(closed, current);
        SetTransitionTime(closeOverrideTime > 0 ? closeOverrideTime
                                                : initialTransitionTime * TravelShare(closed - current));
        SetLevelAtOnce(1);
        // Set after Reset, which clears it. OnMinimizeComplete needs it to tell a forced close
        // from a return to initMargin.
        isClosing = true;
        enhanceablePanel->Minimize();
    } else {
        OnClosed();
    }
    return closing.GetTask();
}

// Closes without animation, and completes tasks left pending by an earlier Close.
void FloatingPopupController::Hide() {
    Reset();
    OnClosed();
}

// Shared start of Close and Hide. It raises CloseSelected on every call and lifts a ban set
// through SetInteractionEnabled.
void FloatingPopupController::Reset() {
    dragButton->CancelDragging();
    snapping = false;
    beginDragMargin.reset();
    isMaximized = false;
    CloseSelected.Raise();
    interactionEnabled = true;
    interactable = true;
    isOpening = false;
    isClosing = false;
    isSwitching = false;
}

void FloatingPopupController::SetInteractionEnabled(bool enabled) {
    if (interactionEnabled == enabled) {
        return;
    }
    interactionEnabled = enabled;
    // While the tray moves, it takes effect when the movement ends.
    if (interactable) {
        SetInteractable(interactable);
    }
}

void FloatingPopupController::SetDragButtonVisible(bool visible) {
    dragButton->Object()->SetActive(visible);
}

void FloatingPopupController::Awake() {
    layoutEnhanceable->OnEnhance.Add(this, &FloatingPopupController::OnEnhance);
    for (const Ref<Button>& button : closeButtons) {
        button->Clicked.Add(this, &FloatingPopupController::OnCloseSelected);
    }
    enhanceablePanel->OnMinimize.Add(this, &FloatingPopupController::OnMinimize);
    enhanceablePanel->OnMinimizeComplete.Add(this, &FloatingPopupController::OnMinimizeComplete);
    enhanceablePanel->OnMaximize.Add(this, &FloatingPopupController::OnEnhancingStarted);
    enhanceablePanel->OnMaximizeComplete.Add(this, &FloatingPopupController::OnEnhancingComplete);
    dragButton->Dragging.Add(this, &FloatingPopupController::OnDragging);
    dragButton->DraggingCompleted.Add(this, &FloatingPopupController::OnDraggingCompleted);
    dragButton->Clicked.Add(this, &FloatingPopupController::OnDragButtonClicked);
    NavigationManager::BeginNavigatingEvent.Add(this, &FloatingPopupController::OnBeginNavigation);
    // If Switch ran before Awake, a reset here would undo the state it set.
    if (!initialized) {
        enhanceablePanel->Reset();
    }
}

void FloatingPopupController::OnEnable() {
    // A tray stays hidden until it is first shown.
    if (!initialized) {
        SetActive(false);
    }
}

void FloatingPopupController::OnDestroy() {
    // The subscriptions end with this component; a pending close must not wait for ever.
    for (const TaskCompletionSource<bool>& closing : std::exchange(closedTaskCompletionSources, {})) {
        closing.TrySetResult(false);
    }
}

void FloatingPopupController::OnClosed() {
    OnEnhancingComplete();
    // Steps taken while the tray is first set up must not hide it again.
    if (initialization) {
        return;
    }
    // A tray that never opened raises no Closed event, yet its waiting tasks still complete.
    if (initialized) {
        SetActive(false);
        isMaximized = false;
        Closed.Raise();
    }
    // The list is swapped out first, so a Close called in response to a result adds to a fresh
    // list instead of the one being walked.
    for (const TaskCompletionSource<bool>& closing : std::exchange(closedTaskCompletionSources, {})) {
        closing.TrySetResult(true);
    }
}

float FloatingPopupController::ClosedMargin() const {
    return viewport && header ? viewport->Height() - header->Height() : 0;
}

float FloatingPopupController::CurrentMargin() const {
    return std::max(0.0F, spacerLayoutElement->PreferredHeight());
}

void FloatingPopupController::SetMargin(float margin) {
    spacerLayoutElement->SetPreferredHeight(margin);
    RebuildLayout();
}

void FloatingPopupController::RebuildLayout() const {
    // The parent is rebuilt because the spacer's height shifts its siblings too; without a parent,
    // the spacer itself has to do.
    const Ref<SceneObject> parent = spacerLayoutElement->Object()->Parent();
    LayoutRebuilder::ForceRebuild(parent ? parent : spacerLayoutElement->Object());
}

void FloatingPopupController::SetLayoutRange(float levelZero, float levelOne) const {
    layoutEnhanceable->SetMinValues(levelZero);
    layoutEnhanceable->SetMaxValues(levelOne);
}

void FloatingPopupController::SetTransitionTime(float seconds) const {
    transitionEnhanceable->SetTransitionTime(std::max(0.0F, seconds));
}

void FloatingPopupController::SetLevelAtOnce(float level) const {
    transitionEnhanceable->ResetTransition();
    transitionEnhanceable->SetLevel(level);
}

float FloatingPopupController::TravelShare(float distance) const {
    // The result is a signed share of the way from closed to maxMargin: 300 of 700 gives about
    // 0.43. SetTransitionTime raises negative times to 0.
    const float fullTravel = ClosedMargin() - static_cast<float>(maxMargin);
    return fullTravel != 0 ? distance / fullTravel : 0;
}

void FloatingPopupController::OnEnhance(float level) {
    // The background fades only where the level means open or closed. Between the two fixed
    // margins, or during a snap, it keeps its alpha.
    const bool follows = allowClose || (forceCloseAnimation && (isOpening || isClosing));
    if (!snapping && follows) {
        backgroundCanvasGroup->SetAlpha(level);
    }
    RebuildLayout();
    Enhanced.Raise(level);
}

void FloatingPopupController::OnCloseSelected() {
    if (allowClose) {
        Close();
    }
}

void FloatingPopupController::OnMinimize() {
    snapping = false;
    beginDragMargin.reset();
    isMaximized = false;
    OnEnhancingStarted();
}

void FloatingPopupController::OnMinimizeComplete() {
    // The same callback ends two movements: a real close, or a tray that must stay open coming to
    // rest at initMargin.
    if (allowClose || (forceCloseAnimation && isClosing)) {
        OnClosed();
    } else {
        OnEnhancingComplete();
    }
}

void FloatingPopupController::OnEnhancingStarted() {
    SetInteractable(false);
    ShowMovingObjects(true);
}

void FloatingPopupController::OnEnhancingComplete() {
    snapping = false;
    isOpening = false;
    isClosing = false;
    beginDragMargin.reset();
    SetInteractable(true);
    ShowMovingObjects(false);
    // Until its first show the tray has no height to speak of.
    if (initialized) {
        const float margin = CurrentMargin();
        // The events fire only on a change of state, so repeated calls at the same margin stay
        // silent. The layout is rebuilt first, so listeners to Maximized can measure the final
        // size.
        if (margin <= static_cast<float>(maxMargin) && !isMaximized) {
            isMaximized = true;
            RebuildLayout();
            Maximized.Raise();
        } else if (margin > static_cast<float>(maxMargin) && isMaximized) {
            isMaximized = false;
            Minimized.Raise();
        }
        if (!allowClose && forceCloseAnimation && !isMaximized && !enhanceablePanel->Minimized()) {
            // Opened in the animated form; from now on it moves between its two fixed margins.
            SetLayoutRange(static_cast<float>(initMargin), static_cast<float>(maxMargin));
            snapping = true;
            SetTransitionTime(initialTransitionTime *
                              TravelShare(static_cast<float>(initMargin - maxMargin)));
            // Level 0 of the new range is the margin that was level 1 of the opening range, so the
            // tray does not jump. Minimize brings the panel's own state into line with that level.
            SetLevelAtOnce(0);
            enhanceablePanel->Minimize();
            snapping = false;
        } else if (isSwitching) {
            // The switch ran from wherever the tray stood; later movements need the two fixed
            // margins again.
            SetLayoutRange(static_cast<float>(initMargin), static_cast<float>(maxMargin));
        }
    }
    isSwitching = false;
}

void FloatingPopupController::OnDragging(const PointerEventData& event) {
    if (!viewport || !header || event.delta.y == 0) {
        return;
    }
    const float h = CurrentMargin();
    const float headerY = header->Position().y;
    const bool movingUp = event.delta.y > 0;
    if (!beginDragMargin) {
        beginDragMargin = h;
        lastStopMargin = h;
        lastMoveDirection = movingUp;
    } else if (movingUp != lastMoveDirection) {
        // Remembers the margin at the last change of direction, so that the final stroke can be
        // judged apart from the whole drag.
        lastStopMargin = h;
        lastMoveDirection = movingUp;
    }
    const float limit = allowClose ? ClosedMargin() : static_cast<float>(initMargin);
    // Brings the header to the pointer: with a margin of 400, the header at 500 and the pointer at
    // 530, the margin becomes 370. It is then held between maxMargin and the limit.
    float margin = h - (event.position.y - headerY);
    if (margin < static_cast<float>(maxMargin)) {
        margin = static_cast<float>(maxMargin);
    } else if (margin > limit) {
        margin = limit;
    }
    SetMargin(margin);
    Dragged.Raise();

    const bool flungDown = event.position.y - event.pressPosition.y <= static_cast<float>(-dragThreshold);
    const bool reallyDown = h - lastStopMargin >= static_cast<float>(turnThreshold);
    // A clear downward drag that is nearly at the bottom ends without waiting for the release.
    // With a closed margin of 800 and a minHeightToAutoClose of 150, that is from a margin of 650
    // on.
    if (allowClose && flungDown && reallyDown && limit - h <= static_cast<float>(minHeightToAutoClose)) {
        dragButton->CancelDragging();
        OnDraggingCompleted(event);
    }
}

void FloatingPopupController::OnDraggingCompleted(const PointerEventData& event) {
    const float dy = event.position.y - event.pressPosition.y;
    const std::optional<float> dragStart = std::exchange(beginDragMargin, std::nullopt);
    if (!viewport || !header || dy == 0) {
        return;
    }
    const float low = allowClose ? ClosedMargin() : static_cast<float>(initMargin);
    // No drag movement was recorded, so the direction alone decides.
    if (!dragStart) {
        if (dy > 0) {
            return SnapTo(static_cast<float>(maxMargin), low);
        }
        if (allowClose) {
            Close();
            return;
        }
        return SnapTo(static_cast<float>(initMargin), low);
    }
    const float turn = CurrentMargin() - lastStopMargin;
    // Both the whole drag and its last stroke must go the same way. With thresholds of 50 and 20,
    // moving up 120 and back down 30 meets neither this test nor the next, and the tray returns to
    // where the drag began.
    if (dy >= static_cast<float>(dragThreshold) && turn <= static_cast<float>(-turnThreshold)) {
        if (!isMaximized) {
            MaximizeSelected.Raise();
        }
        return SnapTo(static_cast<float>(maxMargin), low);
    }
    if (dy <= static_cast<float>(-dragThreshold) && turn >= static_cast<float>(turnThreshold)) {
        if (allowClose) {
            Close();
            return;
        }
        if (isMaximized) {
            MinimizeSelected.Raise();
        }
        return SnapTo(static_cast<float>(initMargin), low);
    }
    SnapTo(*dragStart, low);
}

void FloatingPopupController::SnapTo(float margin, float low) {
    snapping = true;
    const float current = CurrentMargin();
    if (allowClose) {
        SetLayoutRange(low, margin);
        SetTransitionTime(initialTransitionTime);
        // Where the span is empty the tray is there already.
        SetLevelAtOnce(low != margin ? 1 - (current - margin) / (low - margin) : 1);
        enhanceablePanel->Maximize();
        return;
    }
    const float span = low - static_cast<float>(maxMargin);
    // Here the range is already initMargin to maxMargin. With 400 and 100 and the tray at 250,
    // both branches start at level 0.5; one runs down to 0, the other up to 1.
    if (margin > static_cast<float>(maxMargin)) {
        SetLevelAtOnce(span != 0 ? (margin - current) / span : 0);
        enhanceablePanel->Minimize();
    } else {
        SetLevelAtOnce(span != 0 ? 1 - (current - margin) / span : 1);
        enhanceablePanel->Maximize();
    }
}

void FloatingPopupController::OnDragButtonClicked() {
    if (allowClose) {
        Close();
        return;
    }
    if (enhanceablePanel->Minimized()) {
        MaximizeSelected.Raise();
        enhanceablePanel->Maximize();
    } else {
        MinimizeSelected.Raise();
        enhanceablePanel->Minimize();
    }
}

void FloatingPopupController::OnBeginNavigation(const std::shared_ptr<UrlBuilder>& /*url*/) {
    // A tray that was never shown is left out, since Close would raise CloseSelected for it.
    if (hideOnNavigation && initialized && IsActive()) {
        Close();
    }
}

void FloatingPopupController::SetInteractable(bool value) {
    interactable = value;
    // Movement and the caller's permission are kept apart, so the end of a movement does not
    // re-enable buttons that the caller has disabled.
    const bool usable = interactable && interactionEnabled;
    dragButton->SetInteractable(usable);
    for (const Ref<Button>& button : closeButtons) {
        button->SetInteractable(usable);
    }
}

void FloatingPopupController::ShowMovingObjects(bool moving) const {
    for (const Ref<SceneObject>& object : objectsToShowOnEnhance) {
        object->SetActive(moving);
    }
    // Runs second, so an object in both lists is hidden during movement and shown at rest.
    for (const Ref<SceneObject>& object : objectsToHideOnEnhance) {
        object->SetActive(!moving);
    }
}

} // namespace Vexlin
