#pragma once

#include "engine/input/HitTest.h"
#include "engine/objects/RefreshingObservable.h"
#include "engine/rendering/FlatImageNode.h"

#include <QColor>
#include <QQuickItem>

namespace Vexlin {

class FlatBox;

/// The line around a flat box, drawn inside its edge. In QML: `border { width: 3; color: "white" }`.
class FlatBoxBorder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit FlatBoxBorder(FlatBox* box);

    OBSERVABLE_REFRESHING(qreal, width, Width, ReshapeBox, 0);
    OBSERVABLE_REFRESHING(QColor, color, LineColor, RepaintBox, Qt::black);

private:
    void ReshapeBox();
    void RepaintBox();

    FlatBox* box;
};

/// A box in one colour with rounded corners and a border, for what is drawn many times over, such as the
/// parts of a card in a grid, or in every frame, such as the faces of the bars and fields around a screen. It
/// draws as one quad whose corners and border the flat shader cuts, where Qt Quick's rectangle needs hundreds
/// of vertices for the same look, which the software rasteriser sets up on the thread that draws, and it
/// joins the batch of the texts and icons on it. Its corners are rounded by at least its
/// soft edge; a square box without a border may leave the edge out (`softEdge: false`), for a line that
/// must stay as sharp as that rectangle draws it. Like that rectangle it stops the pointer where its fill
/// can be seen, and handles nothing.
class FlatBox : public QQuickItem, public IRaycastTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::FlatBoxBorder* border READ Border CONSTANT)

public:
    explicit FlatBox(QQuickItem* parent = nullptr);

    OBSERVABLE_REFRESHING(QColor, color, FillColor, update, Qt::white);
    OBSERVABLE_REFRESHING(qreal, radius, Radius, Reshape, 0);
    OBSERVABLE_REFRESHING(bool, softEdge, SoftEdge, Reshape, true);

    FlatBoxBorder* Border() const { return border; }

    bool IsRaycastTarget() const override;

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    friend class FlatBoxBorder;

    /// Has the quad made again before the next frame.
    void Reshape();

    FlatBoxBorder* border;
    MeshPtr mesh;
    /// The middle that a box of an opaque colour draws opaque, and whether `mesh` leaves out the middle, as
    /// it does for a clear box or an opaque one.
    MeshPtr middle;
    bool meshEdgeOnly = false;
    RoundedBox shape;
};

} // namespace Vexlin
