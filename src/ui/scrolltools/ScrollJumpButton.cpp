/*
 * Shows and hides a jump button by driving an animator's bool from the list's scroll offset.
 * Scrolling, enabling and the list's own switching on or off lead through Refresh or straight to
 * SetVisible, the one place that changes `visible` and starts the countdown. When AutoHideButton
 * runs out it lowers only the animator's bool, so `visible` stays true until SetVisible is next
 * called with false.
 */
#include "ui/scrolltools/ScrollJumpButton.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "ui/scroll/RecycleScrollView.h"

namespace Vexlin {
namespace {

/// An animator this fast shows the end of a change at once.
constexpr float InstantSpeed = 10000;
/// Slower flings are not waited for.
constexpr float FlingSpeed = 100;

} // namespace

void ScrollJumpButton::Awake() {
    SetVisible(false, true);
    if (button) {
        button->Clicked.Add(this, [this] { JumpClicked.Raise(); });
        button->SetActive(false);
    }
    // Keeps the two thresholds from crossing. With 1000 and 850 an offset of 1001 shows the
    // button, 900 changes nothing and 849 hides it.
    shiftToHide = std::min(shiftToHide, shiftToShow);
}

void ScrollJumpButton::Start() {
    if (scrollView) {
        scrollView->ValueChanged.Add(this, &ScrollJumpButton::OnScrolled);
    }
}

void ScrollJumpButton::OnEnable() {
    Refresh(true, showDuration <= 0);
}

bool ScrollJumpButton::ListEnabled() const {
    return scrollView && scrollView->IsActiveAndEnabled();
}

float ScrollJumpButton::ListSpeed() const {
    return scrollView ? scrollView->Velocity().Magnitude() : 0;
}

void ScrollJumpButton::Refresh(bool instantly, bool force) {
    if (!ListEnabled() || !scrollView->Content()) {
        return;
    }
    const float offset = scrollView->Content()->AnchoredPosition().y;
    if ((force || !visible) && offset > float(shiftToShow)) {
        SetVisible(true, instantly);
        return;
    }
    if (!visible && !force) {
        return;
    }
    if (offset < float(shiftToHide)) {
        SetVisible(false, instantly);
    }
}

void ScrollJumpButton::OnScrolled(Vector2 position) {
    if (!scrollView || !scrollView->Dragging()) {
        return;
    }
    if (showDuration <= 0) {
        Refresh(false, false);
        return;
    }
    // A list that has come to rest somewhere else than its very end keeps the button as it is.
    const bool resting = scrollView->Velocity() == Vector2() && position != Vector2();
    // Forcing shows the button again after a countdown has hidden it while `visible` is still
    // true, and starts a new countdown.
    Refresh(false, !resting);
}

void ScrollJumpButton::LateUpdate() {
    const bool enabled = ListEnabled();
    if (enabled == scrollRectEnabled) {
        return;
    }
    if (!enabled && visible) {
        SetVisible(false, false);
    } else if (enabled && !visible && showDuration <= 0) {
        Refresh(false, false);
    }
    scrollRectEnabled = enabled;
}

void ScrollJumpButton::SetVisible(bool shown, bool instantly) {
    if (showDuration <= 0 && !instantly && shown == visible && initialized) {
        return;
    }
    visible = shown;
    initialized = true;
    scrollRectEnabled = ListEnabled();
    animator->SetBool(visibleAnimatorParameterName, shown);
    animator->SetSpeed(instantly ? InstantSpeed : 1);
    // An earlier countdown would otherwise hide a button that has just been shown again.
    autoHideButtonCoroutine.Stop();
    if (shown && showDuration > 0) {
        autoHideButtonCoroutine = AutoHideButton();
    }
}

Routine ScrollJumpButton::AutoHideButton() {
    co_await WaitWhile([this] { return scrollView && scrollView->Dragging(); });
    if (hideVelocityRatio > 0) {
        const float flung = ListSpeed();
        // A fling at 1000 with a ratio of 0.3 is waited out until the speed is 300 or less; the
        // fixed hideVelocity below then applies on top.
        if (flung > FlingSpeed) {
            co_await WaitWhile([this, flung] { return ListSpeed() > flung * hideVelocityRatio; });
        }
    }
    if (hideVelocity > 0) {
        co_await WaitWhile([this] { return ListSpeed() > hideVelocity; });
    }
    co_await DelayScaled(Seconds(showDuration));
    animator->SetSpeed(1);
    animator->SetBool(visibleAnimatorParameterName, false);
}

} // namespace Vexlin
