/*
 * Turns gestures into Qt events sent straight to the engine's window, then steps the engine so
 * that they take effect. The mouse gestures are built from Press, MoveTo and Release, which share
 * the last point, the held button and the modifiers and meet in SendMouse. A gesture therefore
 * continues from where the previous mouse event left off. Wheel, touch and key events neither read
 * nor change that state.
 */
#include "tests/support/engine/Hands.h"

#include "engine/geometry/RectTransform.h"
#include "engine/geometry/ScreenSpace.h"

#include <QMouseEvent>

namespace Vexlin::Testing {
namespace {

constexpr Seconds RestBeforeRelease = 400ms;

void Send(QEvent&& event) {
    QCoreApplication::sendEvent(Engine::Window(), &event);
}

} // namespace

// Layouts are settled first, so a point taken right after a change is not that of an outdated
// rectangle.
Vector2 Hands::CentreOf(const Ref<QObject>& object) {
    Engine::Window()->SettleLayouts();
    return RectTransform::Of(object)->ScreenRect().Center();
}

void Hands::Press(Vector2 point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    mouse = point;
    heldButton = button;
    heldModifiers = modifiers;
    SendMouse(QEvent::MouseButtonPress, button);
}

void Hands::MoveTo(Vector2 point, int frames) {
    // SendMouse reads `mouse`, which the loop overwrites, so the start is kept apart. From x = 0
    // to 100 in 4 frames the events lie at 25, 50, 75 and 100; with 0 frames none is sent and the
    // mouse stays.
    const Vector2 start = mouse;
    for (int frame = 1; frame <= frames; ++frame) {
        mouse = Vector2::Lerp(start, point, float(frame) / frames);
        SendMouse(QEvent::MouseMove, Qt::NoButton);
    }
}

void Hands::Release() {
    // The event names the button that went up, while `heldButton` is already cleared when
    // SendMouse reads it as the buttons still down.
    SendMouse(QEvent::MouseButtonRelease, std::exchange(heldButton, Qt::NoButton));
}

void Hands::Tap(Vector2 point) {
    Press(point);
    Release();
}

void Hands::Fling(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Hands::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    engine.StepTime(RestBeforeRelease);
    Release();
}

void Hands::TurnWheel(Vector2 point, Vector2 notches) {
    const QPointF place = ScreenSpace::ToWindow(point);
    // One notch is 120 units of angle, so half a notch gives 60.
    const QPoint angle = (notches * QWheelEvent::DefaultDeltasPerStep).ToPoint().toPoint();
    Send(QWheelEvent(place, place, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    engine.StepFrames();
}

void Hands::Touch(const QList<std::pair<QEventPoint::State, Vector2>>& fingers) {
    // Static, so that successive events of one gesture come from the same device.
    static const QPointingDevice screen("Touch screen", 1, QInputDevice::DeviceType::TouchScreen,
                                        QPointingDevice::PointerType::Finger,
                                        QInputDevice::Capability::Position, 10, 0);
    QList<QEventPoint> points;
    QEventPoint::States states;
    for (const auto& [state, point] : fingers) {
        const QPointF place = ScreenSpace::ToWindow(point);
        // A finger's id is its place in the list, so a gesture over several calls has to keep the
        // order.
        points.append(QEventPoint(int(points.size()), state, place, place));
        states |= state;
    }
    // The flags of all fingers decide: only a list of nothing but presses begins a touch, and only
    // one of nothing but releases ends it. A second finger pressed beside a stationary one is an
    // update.
    const QEvent::Type ongoing = states == QEventPoint::Released ? QEvent::TouchEnd : QEvent::TouchUpdate;
    Send(QTouchEvent(states == QEventPoint::Pressed ? QEvent::TouchBegin : ongoing, &screen, {}, points));
    engine.StepFrames();
}

void Hands::Type(const QString& text) {
    // Split by code point, so that a character outside the basic plane is one key press and not
    // two halves.
    for (const char32_t character : text.toUcs4()) {
        SendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    }
    engine.StepFrames();
}

void Hands::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    SendKey(key, modifiers, {});
    engine.StepFrames();
}

void Hands::SendMouse(QEvent::Type type, Qt::MouseButton button) {
    const QPointF place = ScreenSpace::ToWindow(mouse);
    Send(QMouseEvent(type, place, place, place, button, heldButton, heldModifiers));
    engine.StepFrames();
}

void Hands::SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    Send(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

} // namespace Vexlin::Testing
