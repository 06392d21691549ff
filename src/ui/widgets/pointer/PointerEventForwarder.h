#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// The base of components that pass the pointer events of their object on to the nearest handler at or above
/// another object.
class PointerEventForwarder : public Component,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IInitializePotentialDragHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    bool WantsDragAlong(Axis axis) const override;

protected:
    virtual Ref<SceneObject> TapTarget() const = 0;
    virtual Ref<SceneObject> DragTarget() const = 0;

    /// From a target inside the own object, an event that nothing handles skips this object on its way up.
    template <class Handler>
    Ref<SceneObject> ReceiverFrom(const Ref<SceneObject>& target) const {
        const Ref<SceneObject> receiver = PointerEvents::FindHandler<Handler>(target);
        return receiver == Object() ? PointerEvents::FindHandler<Handler>(receiver->Parent()) : receiver;
    }

    template <class Handler>
    void Forward(const Ref<SceneObject>& target, PointerEvents::Method<Handler> method,
                 PointerEventData& event) {
        PointerEvents::Send(ReceiverFrom<Handler>(target), method, event);
    }
};

} // namespace Vexlin
