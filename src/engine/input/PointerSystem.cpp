/*
 * Pointer samples wait in a queue between frames, and `BeginFrame` plays them back to the
 * `Pointer` objects. `Post` thins out the movements on their way in, while `DeliverSamples` stops
 * early at a pointer that went down in the same frame, so a burst of input can spread over several
 * frames. Keys skip the queue: `HandleKey` offers them to the selection at once, and what it
 * leaves can be polled during the next frame.
 */
#include "engine/input/PointerSystem.h"

#include "engine/input/HitTest.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/WindowInput.h"
#include "engine/objects/Engine.h"
#include "engine/time/FrameLoop.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace Vexlin {

using namespace PointerEvents;
using Kind = PointerSample::Kind;

// The window is the parent of the system, and the system that of its event filter, so they are
// destroyed together. The `QPointer` is null after that, and the next call builds a new system.
PointerSystem& PointerSystem::Instance() {
    static QPointer<PointerSystem> instance;
    if (!instance) {
        instance = new PointerSystem(Engine::Window());
        Engine::Window()->installEventFilter(new WindowInput(*instance));
        FrameLoop::Started.Add(instance.get(), &PointerSystem::BeginFrame);
    }
    return *instance;
}

void PointerSystem::Install() {
    Instance();
}

void PointerSystem::Post(const PointerSample& sample) {
    // A mouse reports many times in a frame. Handlers get one movement, from which they can tell the speed;
    // but the one where a drag begins stays apart, since the drag moves things only by the travel after it.
    // Merged into the rest, a quick flick that a slow frame took whole would move nothing.
    const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                   [&](const PointerSample& waiting) { return waiting.id == sample.id; });
    // With a threshold of 20 and a press at x = 0, movements to 12, 25, 60 and 90 leave two: 25
    // replaces 12, 60 is appended because 25 begins the drag, and 90 replaces 60.
    if (sample.kind == Kind::Move && last != samples.rend() && last->kind == Kind::Move &&
        !BeginsDrag(last)) {
        *last = sample;
    } else {
        samples.push_back(sample);
    }
}

/// Whether the waiting movement is its pointer's first past the drag threshold, where its drag begins.
bool PointerSystem::BeginsDrag(std::deque<PointerSample>::const_reverse_iterator move) const {
    std::optional<Vector2> pressed;
    std::optional<Vector2> before;
    for (auto earlier = std::next(move); earlier != samples.crend(); ++earlier) {
        if (earlier->id != move->id) {
            continue;
        }
        // The walk goes backwards in time, so the first position found, the one just before the
        // movement, is kept.
        before = before.value_or(earlier->position);
        if (earlier->kind == Kind::Press) {
            pressed = earlier->position;
            break;
        }
        if (earlier->kind != Kind::Move) {
            return false;
        }
    }
    // The press has been delivered already, so the held pointer supplies what the queue lacks.
    // Once it is dragging, no waiting movement can begin the drag again.
    if (!pressed) {
        const Pointer* held = FindHeld(move->id);
        if (!held || held->IsDragging()) {
            return false;
        }
        pressed = held->PressPoint();
        before = before.value_or(held->AsTouch().position);
    }
    const auto travelled = [&](Vector2 point) { return Vector2::Distance(point, *pressed) >= dragThreshold; };
    return travelled(move->position) && !travelled(*before);
}

bool PointerSystem::HandleKey(QKeyEvent& key) {
    auto* handler = HandlerOn<IKeyHandler>(selected);
    if (handler && handler->OnKey(key)) {
        return true;
    }
    // A key held down counts as one press for code that polls. The back key's repeats are still
    // reported as used up, so they do not reach Qt.
    if (!key.isAutoRepeat()) {
        keysPending.append(key.key());
    }
    const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
    backPending |= isBack && !key.isAutoRepeat();
    return isBack;
}

void PointerSystem::SetSelected(const Ref<QObject>& target) {
    const Ref<SceneObject> object = SceneObject::Of(target);
    if (selecting || object == selected) {
        return;
    }
    const QScopedValueRollback guard(selecting, true);
    PointerEventData event{.position = lastPosition};
    // `selected` changes before anyone is told, so `OnDeselect` already sees the new selection.
    Send(std::exchange(selected, object), &IDeselectHandler::OnDeselect, event);
    Send(selected, &ISelectHandler::OnSelect, event);
}

void PointerSystem::BeginFrame() {
    backPressed = std::exchange(backPending, false);
    keysPressed = std::exchange(keysPending, {});
    // Cleared before the delivery, because `Scroll` adds up all wheel samples of the frame.
    scrollDelta = {};
    // A pointer that ended stays listed until the next frame starts, which lets polling code see
    // its last phase.
    std::erase_if(pointers, std::mem_fn(&Pointer::HasEnded));
    std::ranges::for_each(pointers, &Pointer::BeginFrame);
    DeliverSamples();
}

void PointerSystem::DeliverSamples() {
    while (!samples.empty()) {
        const PointerSample sample = samples.front();
        const Pointer* pointer = FindHeld(sample.id);
        // Code that polls must see every touch begin, so what follows a press waits for the next frame.
        if (pointer && pointer->WentDownThisFrame()) {
            // The whole queue waits, other fingers' samples included, so that the order among
            // pointers is kept.
            return;
        }
        samples.pop_front();
        Deliver(sample);
    }
}

void PointerSystem::Deliver(const PointerSample& sample) {
    lastPosition = sample.position;
    Pointer* pointer = FindHeld(sample.id);
    if (sample.kind == Kind::Scroll) {
        Scroll(sample);
    } else if (sample.kind == Kind::Press) {
        if (pointer) {
            pointer->Cancel();
        }
        // A refused press adds no pointer, so the later movements and the release of that finger
        // find none and do nothing.
        if (!multiTouchEnabled && sample.button == PointerButton::Primary && AnotherFingerIsHeld(sample.id)) {
            return;
        }
        // The pointer is in the list before its press is handled, so handlers that poll during the
        // press find it.
        pointers.emplace_back(sample.id, sample.button).Press(sample.position);
    } else if (pointer && sample.kind == Kind::Move) {
        pointer->Move(sample.position);
    } else if (pointer && sample.kind == Kind::Release) {
        pointer->Release(sample.position);
    } else if (pointer) {
        pointer->Cancel();
    }
}

void PointerSystem::Scroll(const PointerSample& sample) {
    scrollDelta += sample.scrollDelta;
    PointerEventData event{.position = sample.position, .scrollDelta = sample.scrollDelta};
    const bool sideways = std::abs(sample.scrollDelta.x) > std::abs(sample.scrollDelta.y);
    const Ref<SceneObject> nearest = FindHandler<IScrollHandler>(HitTest::Topmost(sample.position));
    const Ref<SceneObject> alongAxis =
        Pointer::DragHandlerAlong(nearest, sideways ? Axis::Horizontal : Axis::Vertical);
    // A vertical notch over a sideways list inside a vertical one goes to the outer list. If
    // nothing from there upwards handles the wheel, the nearest scroll handler gets it after all.
    if (!Bubble(alongAxis, &IScrollHandler::OnScroll, event)) {
        Send(nearest, &IScrollHandler::OnScroll, event);
    }
}

bool PointerSystem::AnotherFingerIsHeld(int id) const {
    // The left mouse button and its mirrored finger are primary too, so they count as fingers
    // here.
    return std::ranges::any_of(pointers, [id](const Pointer& pointer) {
        return pointer.Id() != id && pointer.IsPrimary() && !pointer.HasEnded();
    });
}

Pointer* PointerSystem::FindHeld(int id) {
    return const_cast<Pointer*>(std::as_const(*this).FindHeld(id));
}

const Pointer* PointerSystem::FindHeld(int id) const {
    const auto found = std::ranges::find_if(
        pointers, [id](const Pointer& pointer) { return pointer.Id() == id && !pointer.HasEnded(); });
    return found == pointers.end() ? nullptr : &*found;
}

} // namespace Vexlin
