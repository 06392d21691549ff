#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

#include <QPointer>
#include <QQuickItem>

/// Delivers pointer events. An event is named by its handler's function:
///
///     PointerEvents::Bubble(link, &IPointerClickHandler::OnPointerClick, event);
namespace Vexlin::PointerEvents {

template <typename Handler>
using Method = void (Handler::*)(PointerEventData&);

/// The object as a behaviour whose class handles pointer events, which it receives while it is active and
/// enabled; null for any other object.
const Behaviour* AsReceiver(QObject* candidate);

/// The item itself and its components, as far as they are active, enabled and handle anything at all.
std::vector<QPointer<QObject>> ReceiversOn(QQuickItem* item);
/// Whether `ReceiversOn` would find any, without gathering them.
bool HasReceiverOn(QQuickItem* item);
std::vector<QPointer<QObject>> Receivers(const Ref<QObject>& object);

/// The first enabled handler of a kind on `object` itself; null when it has none.
template <typename Handler>
Handler* HandlerOn(const Ref<QObject>& object) {
    for (const auto& receiver : Receivers(object)) {
        if (auto* handler = dynamic_cast<Handler*>(receiver.get())) {
            return handler;
        }
    }
    return nullptr;
}

/// The nearest object from `object` upwards that has a handler of the kind.
template <typename Handler>
Ref<SceneObject> FindHandler(const Ref<QObject>& object) {
    Ref<SceneObject> candidate = SceneObject::Of(object);
    while (candidate && !HandlerOn<Handler>(candidate)) {
        candidate = candidate->Parent();
    }
    return candidate;
}

/// Calls every handler of the kind on `object` itself. Returns whether there was one.
template <typename Handler>
bool Send(const Ref<QObject>& object, Method<Handler> method, PointerEventData& event) {
    bool handled = false;
    for (const auto& receiver : Receivers(object)) {
        if (auto* handler = dynamic_cast<Handler*>(receiver.get())) {
            Guarded([&] { (handler->*method)(event); });
            handled = true;
        }
    }
    return handled;
}

/// Sends the event to the nearest object from `object` upwards that handles it, and returns that object.
template <typename Handler>
Ref<SceneObject> Bubble(const Ref<QObject>& object, Method<Handler> method, PointerEventData& event) {
    const Ref<SceneObject> target = FindHandler<Handler>(object);
    Send(target, method, event);
    return target;
}

/// Ends the running drag on its present object and continues it on `target`.
void HandDragOver(PointerEventData& event, const Ref<QObject>& target);

} // namespace Vexlin::PointerEvents
