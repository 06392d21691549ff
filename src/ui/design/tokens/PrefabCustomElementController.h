#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// Keeps one instance of a template of the design tables inside its object.
class PrefabCustomElementController : public TokenController<PrefabRecord, PrefabCustomElementData> {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<SceneObject> Instance() const { return prefab; }

protected:
    void ApplyTemplate(const PrefabRecord& record) override;

private:
    AUTHORED_REQUIRED(RectTransform, rt);
    /// The current instance. QML may name one that it declares.
    AUTHORED_REF(SceneObject, prefab);
};

} // namespace Vexlin
