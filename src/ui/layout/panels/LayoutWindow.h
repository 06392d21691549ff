#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// One panel window of the layout template: the rectangle that content laid over the panel follows.
class LayoutWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// At most once a frame, after the window moved or changed size.
    Event<Ref<RectTransform>> WindowResized;

    Ref<RectTransform> GetRectTransform() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void MarkChanged() { rectTransformHasChanged = true; }

    mutable Ref<RectTransform> rt;
    bool rectTransformHasChanged = false;
};

} // namespace Vexlin
