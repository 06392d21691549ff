#pragma once

#include "engine/geometry/Vector2.h"
#include "tests/support/engine/TestEngine.h"

#include <QEvent>
#include <QEventPoint>

namespace Vexlin::Testing {

/// Sends the window the events that a user's mouse, fingers and keyboard would, and steps the frames in which
/// they arrive. Points are in screen space.
class Hands {
public:
    explicit Hands(TestEngine& engine) : engine(engine) {}

    /// The middle of an object, in screen space.
    static Vector2 CentreOf(const Ref<QObject>& object);

    void Press(Vector2 point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    /// Moves the mouse in a straight line, one step a frame.
    void MoveTo(Vector2 point, int frames = 1);
    void Release();

    void Tap(Vector2 point);
    void Tap(const Ref<QObject>& object) { Tap(CentreOf(object)); }
    /// Lets go while still moving.
    void Fling(Vector2 from, Vector2 to, int frames = 8);
    /// Comes to rest before letting go.
    void Drag(Vector2 from, Vector2 to, int frames = 8);
    void TurnWheel(Vector2 point, Vector2 notches);

    /// One event of a touch screen, with a point for each finger; the fingers are numbered in this order.
    void Touch(const QList<std::pair<QEventPoint::State, Vector2>>& fingers);

    void Type(const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

private:
    void SendMouse(QEvent::Type type, Qt::MouseButton button);
    void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    TestEngine& engine;
    Vector2 mouse;
    Qt::MouseButton heldButton = Qt::NoButton;
    Qt::KeyboardModifiers heldModifiers;
};

} // namespace Vexlin::Testing
