#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Vexlin {

class Button;
class CanvasGroup;
class DragButton;
class EnhanceablePanel;
class LayoutElement;
class LayoutEnhanceable;
class RectTransform;
class TransitionEnhanceable;
struct PointerEventData;
class UrlBuilder;

/// Moves a tray up and down inside its viewport: it opens and closes it with an animation whose length
/// follows the distance, lets the finger drag it by its handle, snaps it to its resting or its raised height
/// on release and closes it when it is flung down. The tray's height is set through a spacer above it, whose
/// height is the tray's margin: the smaller the margin, the taller the tray.
class FloatingPopupController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> CloseSelected;
    Event<> Closed;
    Event<> Maximized;
    Event<> Minimized;
    Event<> MaximizeSelected;
    Event<> MinimizeSelected;
    Event<float> Enhanced;
    Event<> Dragged;

    int InitMargin() const { return initMargin; }
    void SetInitMargin(int margin) { initMargin = margin; }
    int MaxMargin() const { return maxMargin; }
    void SetMaxMargin(int margin) { maxMargin = margin; }
    bool IsMaximized() const { return isMaximized; }
    /// The space above the tray now: the smaller, the taller the tray.
    float Margin() const { return CurrentMargin(); }
    /// The margin at which only the header shows.
    float ClosedHeight() const { return ClosedMargin(); }

    /// Opens at the raised or the resting margin. A positive override is the animation's time in seconds.
    void Show(bool maximized = false, float transitionOverride = 0) {
        Switch(maximized, false, transitionOverride);
    }
    /// With `switching`, moves from where the tray is rather than from closed.
    void Switch(bool maximized, bool switching, float transitionOverride = 0);
    /// True once the tray has closed, by this close or a later one.
    Task<bool> Close();
    /// Closes at once.
    void Hide();
    /// Cancels a drag and forgets the movement under way.
    void Reset();

    void SetInteractionEnabled(bool enabled);
    void SetAllowClose(bool allow) { allowClose = allow; }
    void SetDragButtonVisible(bool visible);
    void SetForceCloseAnimation(bool force) { forceCloseAnimation = force; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void OnClosed();

private:
    bool Animated() const { return allowClose || forceCloseAnimation; }
    float ClosedMargin() const;
    float CurrentMargin() const;
    void SetMargin(float margin);
    void RebuildLayout() const;
    void SetLayoutRange(float levelZero, float levelOne) const;
    void SetTransitionTime(float seconds) const;
    void SetLevelAtOnce(float level) const;
    /// The share of a full travel that a distance is, and 0 when there is no travel.
    float TravelShare(float distance) const;

    void OnEnhance(float level);
    void OnCloseSelected();
    void OnMinimize();
    void OnMinimizeComplete();
    void OnEnhancingStarted();
    void OnEnhancingComplete();
    void OnDragging(const PointerEventData& event);
    void OnDraggingCompleted(const PointerEventData& event);
    void OnDragButtonClicked();
    void OnBeginNavigation(const std::shared_ptr<UrlBuilder>& url);
    void SnapTo(float margin, float low);
    void SetInteractable(bool value);
    void ShowMovingObjects(bool moving) const;

    AUTHORED_EXPECTED(RectTransform, viewport);
    AUTHORED_EXPECTED(RectTransform, header);
    AUTHORED_REQUIRED(DragButton, dragButton);
    AUTHORED_REQUIRED(LayoutElement, spacerLayoutElement);
    AUTHORED_REQUIRED(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REQUIRED(LayoutEnhanceable, layoutEnhanceable);
    AUTHORED_REQUIRED(TransitionEnhanceable, transitionEnhanceable);
    AUTHORED_REQUIRED(CanvasGroup, backgroundCanvasGroup);
    AUTHORED(int, initMargin, 615);
    AUTHORED(int, maxMargin, 0);
    AUTHORED(bool, allowClose, true);
    AUTHORED(bool, forceCloseAnimation, false);
    /// Finger travel since the press that counts as a fling.
    AUTHORED(int, dragThreshold, 50);
    /// Travel since the last change of direction that counts as a real move.
    AUTHORED(int, turnThreshold, 2);
    /// How near the closed margin a downward drag closes the tray at once.
    AUTHORED(int, minHeightToAutoClose, 30);
    AUTHORED(bool, hideOnNavigation, false);
    AUTHORED_LIST(Button, closeButtons);
    AUTHORED_LIST(SceneObject, objectsToShowOnEnhance);
    AUTHORED_LIST(SceneObject, objectsToHideOnEnhance);

    float initialTransitionTime = 0;
    float closeOverrideTime = 0;
    bool snapping = false;
    std::optional<float> beginDragMargin;
    float lastStopMargin = 0;
    bool lastMoveDirection = false;
    bool isMaximized = false;
    bool initialized = false;
    bool initialization = false;
    bool interactionEnabled = true;
    bool interactable = true;
    bool isOpening = false;
    bool isClosing = false;
    bool isSwitching = false;
    QList<TaskCompletionSource<bool>> closedTaskCompletionSources;
};

} // namespace Vexlin
