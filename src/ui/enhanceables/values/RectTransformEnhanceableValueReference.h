#pragma once

#include "engine/objects/Component.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValueData.h"

#include <array>

namespace Vexlin {

/// Offers its object's measurements to an enhanceable elsewhere, and says when they may have changed.
class RectTransformEnhanceableValueReference : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised once in a frame in which the object moved or changed its size.
    Event<> ValueModified;

    float BaseValue() const { return baseValue; }
    const EnhanceableReferences& ReferenceValues() const { return referenceValues; }

protected:
    void Update() override {
        const auto corners = RectTransform::Of(this)->WorldCorners();
        if (std::exchange(lastCorners, corners) != corners) {
            ValueModified.Raise();
        }
    }

private:
    AUTHORED(float, baseValue, 0);
    AUTHORED_LIST(RectTransformEnhanceableValueData, referenceValues);
    std::optional<std::array<Vector2, 4>> lastCorners;
};

} // namespace Vexlin
