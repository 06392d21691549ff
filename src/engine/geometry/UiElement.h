#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/SceneItem.h"

namespace Vexlin {

/// The base of the toolkit's items: a scene item that knows its rectangle and hears when its size changes.
class UiElement : public SceneItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SceneItem::SceneItem;

    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Object()); }

protected:
    /// The width or the height changed, after the item was built.
    virtual void OnDimensionsChange() {}

    void geometryChange(const QRectF& now, const QRectF& before) override;
};

} // namespace Vexlin
