#pragma once

#include "engine/input/HitTest.h"
#include "engine/objects/RefreshingObservable.h"

#include <QColor>
#include <QQuickItem>

#include <atomic>
#include <memory>

namespace Vexlin {

/// A rectangle of one colour, such as the ground of a screen's backdrop. One that is the first thing that
/// its window draws and covers the whole of it, opaque and square to it, is left to the window's clear,
/// which is given its colour for that frame: the software rasteriser then walks none of its pixels, where a
/// rectangle hidden under everything else still cost it a walk over each. Another of that same colour drawn
/// before anything else is, over it, is left out too, since it would change no pixel. Whether it is left
/// out is decided anew at each frame as the window's scene syncs, from what the window is about to draw.
/// Like Qt's rectangle, it stops the pointer where it can be seen.
class SolidFill : public QQuickItem, public IRaycastTarget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SolidFill(QQuickItem* parent = nullptr);

    OBSERVABLE_REFRESHING(QColor, color, FillColor, update, Qt::white);

    bool IsRaycastTarget() const override;

    /// Whether the window's last frame left it to the clear rather than drawing it.
    bool LeftToClear() const;

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// Written by the thread that draws as the window syncs, and kept by the fill's node too, which may
    /// outlive the item until the window deletes it.
    std::shared_ptr<std::atomic<bool>> leftToClear = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Vexlin
