#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// A piece of a design control. When it wakes, it finds the parts that its template did not name.
class SaffelAsset : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Object()); }

protected:
    virtual void GatherReferences() = 0;

    void Awake() override { GatherReferences(); }

    /// Fills an empty `part` with the first of its type in this object or below.
    template <class T>
    void Gather(AuthoredRef<T>& part) const {
        if (!part) {
            part = GetComponentInChildren<T>();
        }
    }
};

} // namespace Vexlin
