/*
 * Measures how far a watched list is pulled past its ends and raises a refresh event when an armed
 * pull is let go. Each change of the list's value runs Evaluate, which goes through the states in
 * order: locked, waiting for a press, armed, then measuring. Pulls are signed fractions, positive
 * at the start and negative at the end, and a size of 1 arms the panel. After an end refresh the
 * panel does nothing until Reset.
 */
#include "ui/scrolltools/PullRefreshPanel.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Image.h"
#include "engine/controls/ScrollRect.h"
#include "engine/input/Input.h"
#include "platform/crashes/CrashReporter.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/scrolltools/ScrollJumpButton.h"
#include "ui/scrolltools/ScrollPorts.h"

#include <stdexcept>

namespace Vexlin {
namespace {

/// A pull counts once the content has moved this far past its end.
constexpr float PulledDistance = 1;

/// The share of the pull window that a pull has covered beyond the buffer; 0 while within it.
float PullFraction(float beyond, float buffer, float window) {
    const float depth = window - buffer;
    // With a buffer of 10 and a window of 110, a pull of 60 gives 50 / 100 = 0.5. The result may
    // exceed 1, and a window no deeper than the buffer gives 0, so it cannot arm.
    return beyond >= buffer && depth > 0 ? (beyond - buffer) / depth : 0;
}

} // namespace

void PullRefreshPanel::Awake() {
    if (scrollJumpButton) {
        // The button raises the event directly, without arming or looking at the lock.
        scrollJumpButton->JumpClicked.Add(this, [this] { OnRefresh.Raise(); });
    }
    SetActivation(0);
}

void PullRefreshPanel::Start() {
    if (scrollRect) {
        Init(scrollRect);
    } else {
        ReportMissingScrollRect();
    }
}

void PullRefreshPanel::OnDestroy() {
    if (!watched) {
        ReportToCrashReporter();
    }
}

void PullRefreshPanel::ReportToCrashReporter() const {
    CrashReporter::Log("GameObject Name " + Name());
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    CrashReporter::Log("Scene: " + (navigation ? navigation->GetMiddleSceneTitle() : QString()));
}

void PullRefreshPanel::ReportMissingScrollRect() const {
    ReportToCrashReporter();
    CrashReporter::Report(std::runtime_error("Scroll Rect is null!"));
}

void PullRefreshPanel::Init(const Ref<ScrollRect>& passedScrollRect) {
    if (watched) {
        // Drops the earlier subscription, so that calling Init again with the same list does not
        // evaluate twice per change.
        watched->ValueChanged.RemoveAll(this);
    }
    watched = passedScrollRect;
    cleared = true;
    // Sizes of another list must not be compared with this one's.
    lastSize.reset();
    if (!watched) {
        return;
    }
    Evaluate();
    watched->ValueChanged.Add(this, &PullRefreshPanel::Evaluate);
}

void PullRefreshPanel::Reset() {
    SetActivation(0);
    // Over-scroll left from a finished gesture must not count, so EvaluatePull waits until it sees
    // the pointer held.
    cleared = false;
    locked = false;
}

float PullRefreshPanel::HorizontalPullBuffer() const {
    return std::max(pullBuffer.x, MinPullBuffer);
}

float PullRefreshPanel::VerticalPullBuffer() const {
    return std::max(pullBuffer.y, MinPullBuffer);
}

bool PullRefreshPanel::IsPulled() const {
    if (!watched || !watched->Content()) {
        return false;
    }
    const Vector2 content = watched->Content()->AnchoredPosition();
    // Being pulled past the start moves the content right, to positive x, or down, to negative y.
    return (watched->Horizontal() && content.x >= PulledDistance) ||
           (watched->Vertical() && content.y <= -PulledDistance);
}

void PullRefreshPanel::Evaluate() {
    try {
        EvaluatePull();
    } catch (const std::exception& failure) {
        ReportToCrashReporter();
        CrashReporter::Log(failure.what());
        CrashReporter::Report(failure);
        // Rethrown after reporting, so the caller still sees the failure.
        throw;
    }
}

void PullRefreshPanel::EvaluatePull() {
    if (locked || !IsActiveAndEnabled() || (ScrollPorts::GuideInProgress && ScrollPorts::GuideInProgress())) {
        return;
    }
    if (!cleared) {
        // A refresh has fired: pulls count again from the next press.
        cleared = Input::PointerIsHeld();
        return;
    }
    if (activation != 0) {
        // Once armed, the pull is no longer measured, so moving back does not disarm it; the panel
        // waits for the finger to lift.
        if (Input::PointerIsHeld()) {
            return;
        }
        // Locked before anything is raised, so a handler that moves the list and gets back here
        // returns at the top instead of firing again.
        locked = true;
        // An end refresh leaves activation at -1 and the activated look showing until Reset.
        if (activation < 0) {
            OnRefreshEnding.Raise();
            return;
        }
        // The state is settled before the event goes out, so handlers of OnRefresh find the panel
        // idle and unlocked.
        SetActivation(0);
        cleared = false;
        locked = false;
        OnRefresh.Raise();
        return;
    }
    if (!watched || !watched->Content()) {
        return;
    }
    // Content that changes size moves its offsets without a pull.
    const Ref<RectTransform> content = watched->Content();
    const float size = watched->Vertical() ? content->Height() : content->Width();
    // The first evaluation has no earlier size and compares the size with itself, so it goes on to
    // measure.
    if (std::exchange(lastSize, size).value_or(size) != size) {
        return;
    }
    const float horizontal = HorizontalPull();
    const float vertical = VerticalPull();
    // The axis with the deeper pull decides; on a tie it is the vertical one.
    const float pull = std::abs(horizontal) > std::abs(vertical) ? horizontal : vertical;
    RectTransform::Of(this)->SetRotation(pull < 0 ? 180 : 0);
    if (std::abs(pull) >= 1) {
        SetActivation(pull < 0 ? -1 : 1);
        SetMeter(0);
    } else {
        SetMeter(std::abs(pull));
    }
}

bool PullRefreshPanel::EndingApplies(Axis axis) const {
    if (refreshType == RefreshType::Ending) {
        return true;
    }
    if (refreshType != RefreshType::Both) {
        return false;
    }
    const Ref<RectTransform> content = watched->Content();
    // With Both, a list that fits its viewport refreshes at its end only if the flag allows it;
    // otherwise the content must be longer.
    return notFullViewportEndingRefresh || content->Size()[axis] > watched->Viewport()->Size()[axis];
}

float PullRefreshPanel::VerticalPull() {
    if (!watched->Vertical() || !pullWindow) {
        return 0;
    }
    const float buffer = VerticalPullBuffer();
    const float window = pullWindow->Height();
    const Ref<RectTransform> content = watched->Content();
    const float y = content->AnchoredPosition().y;
    const float range = std::max(content->Height() - watched->Viewport()->Height(), 0.0F);
    // Content that fits is always at its start by position, so the direction of the pull tells the ends
    // apart.
    const float position = range > 0 ? watched->VerticalNormalizedPosition() : (y > 0 ? 0.0F : 1.0F);
    if (position >= 1 && refreshType != RefreshType::Ending) {
        lastPos = y;
        return PullFraction(-y, buffer, window);
    }
    // Past the end, y exceeds the scroll range. Content of 1000 in a viewport of 600 has a range
    // of 400, so y = 460 is 60 beyond; with a buffer of 10 and a window of 110 that returns -0.5.
    if (position <= 0 && y > lastPos && EndingApplies(Axis::Vertical)) {
        lastPos = range;
        return -PullFraction(y - range, buffer, window);
    }
    return 0;
}

float PullRefreshPanel::HorizontalPull() {
    if (!watched->Horizontal() || !pullWindow) {
        return 0;
    }
    const float buffer = HorizontalPullBuffer();
    const float window = pullWindow->Width();
    const Ref<RectTransform> content = watched->Content();
    const float x = content->AnchoredPosition().x;
    const float range = std::max(content->Width() - watched->Viewport()->Width(), 0.0F);
    // Horizontally 0 is the start, the reverse of the vertical position, and x falls as the list
    // scrolls on. Content that fits has no range, so the sign of x tells the ends apart.
    const float position = range > 0 ? watched->HorizontalNormalizedPosition() : (x < 0 ? 1.0F : 0.0F);
    if (position <= 0 && refreshType != RefreshType::Ending) {
        return PullFraction(x, buffer, window);
    }
    if (position >= 1 && EndingApplies(Axis::Horizontal)) {
        return -PullFraction(-x - range, buffer, window);
    }
    return 0;
}

void PullRefreshPanel::SetActivation(int value) {
    // True just when leaving idle, so the animation does not play on going back to 0.
    const bool arming = value != 0 && activation == 0;
    activation = value;
    activatedRoot.SetActive(value != 0);
    if (arming && activatedAnimator) {
        activatedAnimator->Play(AnimState, AnimLayer, 0);
    }
    Q_EMIT activationChanged();
}

void PullRefreshPanel::SetMeter(float fraction) {
    // A fraction of 0 hides the meter, which also happens once the panel arms.
    meterRoot.SetActive(fraction > 0);
    if (meter) {
        meter->SetFillAmount(std::clamp(fraction, 0.0F, 1.0F));
    }
}

} // namespace Vexlin
