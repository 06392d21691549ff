#pragma once

#include "engine/input/Pointer.h"

#include <QList>
#include <QObject>

#include <deque>
#include <list>

class QKeyEvent;

namespace Vexlin {

/// Something that a finger or the wheel did, waiting for the next frame.
struct PointerSample {
    enum class Kind { Press, Move, Release, Cancel, Scroll };

    Kind kind = Kind::Move;
    int id = 0;
    /// In screen space.
    Vector2 position;
    PointerButton button = PointerButton::Primary;
    Vector2 scrollDelta;
};

/// The one way from the window to the objects in it. It collects what fingers, the mouse and the keys do, and
/// delivers that at the start of each frame. It also keeps the selection: the object that gets the keys.
class PointerSystem : public QObject {
    Q_OBJECT

public:
    static constexpr float DefaultDragThreshold = 20;

    static PointerSystem& Instance();

    /// Starts listening to the engine's window and frames.
    static void Install();

    void Post(const PointerSample& sample);
    /// Offers a key to the selected object, then takes it as the back key if it is that. Returns whether it
    /// is used up.
    bool HandleKey(QKeyEvent& key);

    Ref<SceneObject> Selected() const { return selected; }
    void SetSelected(const Ref<QObject>& target);
    /// True while the old and the new selection are being told. Further changes are ignored meanwhile.
    bool AlreadySelecting() const { return selecting; }

    /// Off, a finger that comes down while another is held is ignored until it lifts.
    bool MultiTouchEnabled() const { return multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled = enabled; }

    /// How far a pointer travels, in canvas units, before its press becomes a drag.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float units) { dragThreshold = units; }

    // What `Input` reports.
    const std::list<Pointer>& Pointers() const { return pointers; }
    Vector2 LastPosition() const { return lastPosition; }
    Vector2 ScrollDelta() const { return scrollDelta; }
    bool BackPressed() const { return backPressed; }
    bool KeyPressed(int key) const { return keysPressed.contains(key); }

private:
    using QObject::QObject;

    void BeginFrame();
    void DeliverSamples();
    void Deliver(const PointerSample& sample);
    void Scroll(const PointerSample& sample);
    Pointer* FindHeld(int id);
    const Pointer* FindHeld(int id) const;
    bool BeginsDrag(std::deque<PointerSample>::const_reverse_iterator move) const;
    bool AnotherFingerIsHeld(int id) const;

    std::deque<PointerSample> samples;
    std::list<Pointer> pointers;
    Ref<SceneObject> selected;
    Vector2 lastPosition;
    Vector2 scrollDelta;
    float dragThreshold = DefaultDragThreshold;
    bool multiTouchEnabled = true;
    bool selecting = false;
    bool backPending = false;
    bool backPressed = false;
    QList<int> keysPending;
    QList<int> keysPressed;
};

} // namespace Vexlin
