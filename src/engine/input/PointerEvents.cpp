#include "engine/input/PointerEvents.h"

#include "engine/objects/SafeCast.h"

namespace Vexlin::PointerEvents {
namespace {

bool IsReceiver(QObject* candidate) {
    const Behaviour* const behaviour = AsReceiver(candidate);
    return behaviour && behaviour->IsActiveAndEnabled();
}

} // namespace

const Behaviour* AsReceiver(QObject* candidate) {
    const auto* behaviour = SafeCast<const Behaviour>(candidate);
    return behaviour && SafeCast<IEventHandler>(candidate) ? behaviour : nullptr;
}

std::vector<QPointer<QObject>> ReceiversOn(QQuickItem* item) {
    std::vector<QPointer<QObject>> receivers;
    if (IsReceiver(item)) {
        receivers.emplace_back(item);
    }
    for (QObject* child : item->children()) {
        if (!child->isQuickItemType() && IsReceiver(child)) {
            receivers.emplace_back(child);
        }
    }
    return receivers;
}

bool HasReceiverOn(QQuickItem* item) {
    if (IsReceiver(item)) {
        return true;
    }
    const QObjectList& children = item->children();
    return std::ranges::any_of(children,
                               [](QObject* child) { return !child->isQuickItemType() && IsReceiver(child); });
}

std::vector<QPointer<QObject>> Receivers(const Ref<QObject>& object) {
    const Ref<SceneObject> owner = SceneObject::Of(object);
    return owner ? ReceiversOn(owner->Item()) : std::vector<QPointer<QObject>>();
}

void HandDragOver(PointerEventData& event, const Ref<QObject>& target) {
    const Ref<SceneObject> before = std::exchange(event.pointerDrag, SceneObject::Of(target));
    if (event.dragging) {
        Send(before, &IEndDragHandler::OnEndDrag, event);
    }
    Send(event.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
    if (event.dragging) {
        Send(event.pointerDrag, &IBeginDragHandler::OnBeginDrag, event);
    }
}

} // namespace Vexlin::PointerEvents
