#pragma once

#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/RectTransform.h"

namespace Vexlin {

/// A layout element that takes one of its wishes from the largest of some other rectangles.
class DynamicLayoutElement : public LayoutElement {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LayoutProperty { MinWidth, MinHeight, PreferredWidth, PreferredHeight };
    Q_ENUM(LayoutProperty)

protected:
    void Update() override;

private:
    AUTHORED(LayoutProperty, property);
    AUTHORED(float, padding, 0);
    AUTHORED_LIST(RectTransform, watched);
};

} // namespace Vexlin
