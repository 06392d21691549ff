#pragma once

#include "engine/objects/Component.h"

#include <map>

namespace Vexlin {

class RectTransformBaseEnhanceable;
class RectTransformEnhanceableValueReference;
class SnapScrollCell;
class SnapScrollView;

/// Resizes a frame or a highlight between the sizes that the centred cell and its incoming neighbour ask for,
/// smoothly while the carousel moves.
class EnhanceableSnapScrollView : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void Follow(float normalizedPosition);
    Ref<RectTransformEnhanceableValueReference> ReferenceOf(const Ref<SnapScrollCell>& cell) const;

    AUTHORED_REF(SnapScrollView, snapScrollView);
    AUTHORED_REF(RectTransformBaseEnhanceable, enhanceableController);

    /// By the names of the cells.
    std::map<QString, Ref<RectTransformEnhanceableValueReference>> sizeRefs;
};

} // namespace Vexlin
