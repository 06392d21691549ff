#pragma once

#include "engine/input/PointerSystem.h"

#include <QSet>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace Vexlin {

/// Takes Qt's input events from the window and posts them to the pointer system. The mouse acts as a finger,
/// so nothing hovers, and dragging with Control held acts as two fingers that pinch. Gestures that start on
/// one of Qt's own input items are left to Qt.
class WindowInput : public QObject {
    Q_OBJECT

public:
    explicit WindowInput(PointerSystem& system);

    bool eventFilter(QObject* window, QEvent* event) override;

private:
    bool Take(QEvent& event);
    bool TakeMouse(const QMouseEvent& event);
    bool TakeTouch(const QTouchEvent& event);
    bool TakeWheel(const QWheelEvent& event);
    void PostMouse(PointerSample::Kind kind, Qt::MouseButtons buttons, Vector2 position);
    void BeginGesture(Vector2 position);

    PointerSystem& system;
    bool gestureBelongsToQt = false;
    /// While the mouse pinches: the point about which the second finger mirrors it.
    std::optional<Vector2> pinchCentre;
    QSet<int> fingers;
};

} // namespace Vexlin
