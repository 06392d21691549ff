#pragma once

#include "ui/widgets/pointer/PointerEventForwarder.h"

namespace Vexlin {

/// Sends the taps on its object to a handler, and the drags too if asked. The rest goes to its parent.
class PointerEventMediator : public PointerEventForwarder {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const Ref<QObject>& newHandler, bool forwardDrags) {
        handler = SceneObject::Of(newHandler);
        enableDrag = forwardDrags;
    }

    void Reset() { Init(nullptr, false); }

protected:
    Ref<SceneObject> TapTarget() const override { return handler ? handler.GetRef() : Object()->Parent(); }
    Ref<SceneObject> DragTarget() const override { return enableDrag ? TapTarget() : Object()->Parent(); }

private:
    AUTHORED_REF(SceneObject, handler);
    AUTHORED(bool, enableDrag, false);
};

} // namespace Vexlin
