/*
 * Translates the window's mouse, touch and wheel events into samples for the pointer system, and
 * passes keys straight to it. What lies under the first press decides whether a gesture is left to
 * Qt, and that choice holds until the next gesture begins. The wheel is decided anew at each
 * event. Taking an event keeps it from the window's own handling.
 */
#include "engine/input/WindowInput.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/input/HitTest.h"
#include "engine/objects/Component.h"

#include <QMouseEvent>

namespace Vexlin {
namespace {

using Kind = PointerSample::Kind;

// Real fingers have ids from 0 upwards.
constexpr int PrimaryButtonId = -1;
constexpr int SecondaryButtonId = -2;
constexpr int MirroredFingerId = -3;
constexpr int WheelId = -4;

constexpr Vector2 HalfPinchGap(150, 0);

Kind KindOf(QEventPoint::State state) {
    if (state == QEventPoint::Pressed) {
        return Kind::Press;
    }
    // A finger that rests while another one moves is reported as a movement too.
    return state == QEventPoint::Released ? Kind::Release : Kind::Move;
}

} // namespace

WindowInput::WindowInput(PointerSystem& system) : QObject(&system), system(system) {}

bool WindowInput::eventFilter(QObject*, QEvent* event) {
    bool taken = false;
    Guarded([&] { taken = Take(*event); });
    if (taken) {
        event->accept();
    }
    return taken;
}

bool WindowInput::Take(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return TakeMouse(static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonDblClick:
        // Qt sends this in addition to the second press.
        return !gestureBelongsToQt;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return TakeTouch(static_cast<QTouchEvent&>(event));
    case QEvent::Wheel:
        return TakeWheel(static_cast<QWheelEvent&>(event));
    case QEvent::KeyPress:
        return system.HandleKey(static_cast<QKeyEvent&>(event));
    default:
        return false;
    }
}

bool WindowInput::TakeMouse(const QMouseEvent& event) {
    const Vector2 position = ScreenSpace::FromWindow(event.position());
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    // True only when no other button is down. A second button joins the running gesture and
    // changes neither its owner nor the pinch centre.
    if (pressed && event.buttons() == event.button()) {
        BeginGesture(position);
        const bool pinches = event.modifiers().testFlag(Qt::ControlModifier);
        pinchCentre = pinches ? std::optional(position - HalfPinchGap) : std::nullopt;
    }
    if (gestureBelongsToQt) {
        return false;
    }
    if (event.type() == QEvent::MouseMove) {
        // Hovering has no button down, so it posts nothing and is left to Qt.
        PostMouse(Kind::Move, event.buttons(), position);
        return event.buttons() != Qt::NoButton;
    }
    // At a release, `buttons()` no longer contains the button that went up, so `button()` is used
    // here.
    PostMouse(pressed ? Kind::Press : Kind::Release, event.button(), position);
    return true;
}

void WindowInput::PostMouse(Kind kind, Qt::MouseButtons buttons, Vector2 position) {
    if (buttons.testFlag(Qt::LeftButton)) {
        system.Post({.kind = kind, .id = PrimaryButtonId, .position = position});
    }
    if (buttons.testFlag(Qt::LeftButton) && pinchCentre) {
        // Point reflection through the centre: Ctrl and a press at x = 400 put the centre at 250
        // and the second finger at 100. Dragging to 420 moves that finger to 80, so the gap grows
        // from 300 to 340.
        system.Post({.kind = kind, .id = MirroredFingerId, .position = *pinchCentre * 2 - position});
    }
    if (buttons.testFlag(Qt::RightButton)) {
        system.Post({.kind = kind,
                     .id = SecondaryButtonId,
                     .position = position,
                     .button = PointerButton::Secondary});
    }
}

bool WindowInput::TakeTouch(const QTouchEvent& event) {
    // The first finger decides for all that join it before the touch sequence ends.
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
        BeginGesture(ScreenSpace::FromWindow(event.points().first().scenePosition()));
    }
    if (gestureBelongsToQt) {
        return false;
    }
    if (event.type() == QEvent::TouchCancel) {
        // The remembered ids say which fingers to cancel. The last delivered position is reused,
        // since delivering a sample overwrites `LastPosition`.
        for (const int id : std::exchange(fingers, {})) {
            system.Post({.kind = Kind::Cancel, .id = id, .position = system.LastPosition()});
        }
        return true;
    }
    for (const QEventPoint& point : event.points()) {
        const Kind kind = KindOf(point.state());
        if (kind == Kind::Release) {
            // A lifted finger has had its release and must not be cancelled later.
            fingers.remove(point.id());
        } else {
            fingers.insert(point.id());
        }
        system.Post(
            {.kind = kind, .id = point.id(), .position = ScreenSpace::FromWindow(point.scenePosition())});
    }
    return true;
}

bool WindowInput::TakeWheel(const QWheelEvent& event) {
    const Vector2 position = ScreenSpace::FromWindow(event.position());
    if (HitTest::UsesQtInput(HitTest::Topmost(position))) {
        return false;
    }
    // Qt counts 120 units to a notch, so 240 gives 2, and a fine wheel or touchpad that reports 30
    // gives 0.25.
    const Vector2 notches = Vector2(QPointF(event.angleDelta())) / QWheelEvent::DefaultDeltasPerStep;
    system.Post({.kind = Kind::Scroll, .id = WheelId, .position = position, .scrollDelta = notches});
    return true;
}

void WindowInput::BeginGesture(Vector2 position) {
    gestureBelongsToQt = HitTest::UsesQtInput(HitTest::Topmost(position));
    if (gestureBelongsToQt) {
        // With nothing selected, keys other than the back key pass through `HandleKey` to the Qt
        // item.
        system.SetSelected(nullptr);
    }
}

} // namespace Vexlin
