/*
 * Uses one linked object as the start of the search for both taps and drags, and for selection and
 * key events too, so the base class's forwarding covers them all but keys.
 */
#pragma once

#include "ui/widgets/pointer/PointerEventForwarder.h"

namespace Vexlin {

/// Passes every pointer, selection and key event of its object on to another.
class PointerEventLink : public PointerEventForwarder,
                         public ISelectHandler,
                         public IDeselectHandler,
                         public IKeyHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnSelect(PointerEventData& event) override { Forward(link, &ISelectHandler::OnSelect, event); }
    void OnDeselect(PointerEventData& event) override { Forward(link, &IDeselectHandler::OnDeselect, event); }

    bool OnKey(QKeyEvent& event) override {
        // Forward() takes pointer events and returns nothing, while a key needs its handler's
        // answer; with no handler the key counts as not handled.
        auto* handler = PointerEvents::HandlerOn<IKeyHandler>(ReceiverFrom<IKeyHandler>(link));
        return handler && handler->OnKey(event);
    }

protected:
    Ref<SceneObject> TapTarget() const override { return link; }
    Ref<SceneObject> DragTarget() const override { return link; }

private:
    AUTHORED_REF(SceneObject, link);
};

} // namespace Vexlin
