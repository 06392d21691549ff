#pragma once

#include "engine/rendering/Surface.h"

#include <QQuickItem>

namespace Vexlin {

/// An item that draws a list of surfaces, in order. It asks for the list only when a frame is really drawn.
class SurfaceItem : public QQuickItem {
    Q_OBJECT

public:
    using SurfaceSource = std::function<std::vector<Surface>()>;

    explicit SurfaceItem(SurfaceSource source);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    SurfaceSource source;
};

} // namespace Vexlin
