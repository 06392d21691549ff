#include "engine/input/PointerEvents.h"

#include "engine/input/ReceiversByClass.h"
#include "engine/objects/SafeCast.h"

namespace Vexlin::PointerEvents {

const Behaviour* AsReceiver(QObject* candidate) {
    const auto* behaviour = SafeCast<const Behaviour>(candidate);
    return behaviour && SafeCast<IEventHandler>(candidate) ? behaviour : nullptr;
}

// An event reaches every object on its way, and the classes of an item's components are known from the walk
// that found it: what each is is not asked again at every event.
std::vector<QPointer<QObject>> ReceiversOn(QQuickItem* item) {
    std::vector<QPointer<QObject>> receivers;
    for (const auto& [receiver, behaviour] : HitTest::ReceiversByClass(item)) {
        if (receiver && behaviour->IsActiveAndEnabled()) {
            receivers.push_back(receiver);
        }
    }
    return receivers;
}

bool HasReceiverOn(QQuickItem* item) {
    return std::ranges::any_of(HitTest::ReceiversByClass(item), [](const auto& receiver) {
        return receiver.first && receiver.second->IsActiveAndEnabled();
    });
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
