#include "engine/controls/SolidFill.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QSGVertexColorMaterial>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace Vexlin {
namespace {

/// A fill's node: its rectangle under a fade of its own, which hides it while the clear paints it. The
/// rectangle is drawn as Qt's own rectangle is, of coloured corners, opaque where its colour is, so that it
/// joins the same batches.
class FillNode : public QSGOpacityNode {
public:
    FillNode(QQuickWindow* window, std::shared_ptr<std::atomic<bool>> leftToClear)
        : window(window), leftToClear(std::move(leftToClear)),
          geometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4)),
          material(new QSGVertexColorMaterial), drawing(new QSGGeometryNode) {
        drawing->setGeometry(geometry);
        drawing->setMaterial(material);
        drawing->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(drawing);
        const std::scoped_lock lock(Mutex());
        All().push_back(this);
    }

    ~FillNode() override {
        const std::scoped_lock lock(Mutex());
        std::erase(All(), this);
    }

    FillNode(const FillNode&) = delete;
    FillNode& operator=(const FillNode&) = delete;

    /// Every fill's node of every window. They come and go on the thread that draws their window, which
    /// may be another for another window.
    static std::vector<FillNode*>& All() {
        static std::vector<FillNode*> all;
        return all;
    }

    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }

    void Show(const QRectF& shown, const QColor& shownColor) {
        if (shown == rect && shownColor == color) {
            return;
        }
        rect = shown;
        color = shownColor;
        QSGGeometry::updateColoredRectGeometry(geometry, rect);
        const QColor premultiplied = QColor::fromRgba(qPremultiply(color.rgba()));
        QSGGeometry::ColoredPoint2D* corners = geometry->vertexDataAsColoredPoint2D();
        for (int corner = 0; corner < geometry->vertexCount(); ++corner) {
            corners[corner].set(corners[corner].x, corners[corner].y, uchar(premultiplied.red()),
                                uchar(premultiplied.green()), uchar(premultiplied.blue()),
                                uchar(color.alpha()));
        }
        QSGNode::DirtyState dirty = QSGNode::DirtyGeometry;
        const bool blends = color.alpha() < 255;
        if (material->flags().testFlag(QSGMaterial::Blending) != blends) {
            material->setFlag(QSGMaterial::Blending, blends);
            dirty |= QSGNode::DirtyMaterial;
        }
        drawing->markDirty(dirty);
    }

    QRectF Rect() const { return rect; }
    QColor Color() const { return color; }

    void LeaveToClear(bool left) {
        leftToClear->store(left, std::memory_order_relaxed);
        if (opacity() != (left ? 0 : 1)) {
            setOpacity(left ? 0 : 1);
        }
    }

    QQuickWindow* const window;

private:
    const std::shared_ptr<std::atomic<bool>> leftToClear;
    /// Held by `drawing`, under this node.
    QSGGeometry* const geometry;
    QSGVertexColorMaterial* const material;
    QSGGeometryNode* const drawing;
    QRectF rect;
    QColor color;
};

/// What the walk over the window's scene has found so far, in the order that it is drawn.
struct Walk {
    /// The window, on the scale of its items.
    QRectF window;
    /// From the middle of one of the window's pixels to its edge, on that scale.
    qreal toMiddle = 0.5;
    /// The colour of the first fill, which covers the window, given to the clear.
    std::optional<QColor> clear;
    /// The fills drawn before anything else: the first, and any of its colour over it.
    std::vector<FillNode*> left;
    /// Something that draws has been met: whatever comes after it draws over it.
    bool ended = false;
};

/// Whether a rectangle under `matrix` lies square to the window and over every one of its pixels' middles.
bool CoversWindow(const QRectF& rect, const QMatrix4x4& matrix, const Walk& walk) {
    if (!matrix.isAffine() || matrix(0, 1) != 0 || matrix(1, 0) != 0) {
        return false;
    }
    const QRectF shown = matrix.mapRect(rect);
    const QRectF middles = walk.window.adjusted(walk.toMiddle, walk.toMiddle, -walk.toMiddle, -walk.toMiddle);
    return shown.left() < middles.left() && shown.top() < middles.top() && shown.right() > middles.right() &&
           shown.bottom() > middles.bottom();
}

void Consider(FillNode* fill, const QMatrix4x4& matrix, qreal opacity, bool clipped, Walk& walk) {
    const QColor color = fill->Color();
    if (walk.clear) {
        // Another of the clear's colour over it, however faded or cut, draws that colour over that colour.
        if (color == *walk.clear) {
            walk.left.push_back(fill);
            return;
        }
    } else if (color.alpha() == 255 && opacity >= 1 && !clipped && CoversWindow(fill->Rect(), matrix, walk)) {
        walk.clear = color;
        walk.left.push_back(fill);
        return;
    }
    walk.ended = true;
}

/// Goes down the scene in the order that Qt Quick's renderer draws it, until the first node that draws.
void Visit(QSGNode* node, QMatrix4x4 matrix, qreal opacity, bool clipped, Walk& walk) {
    switch (node->type()) {
    case QSGNode::TransformNodeType:
        matrix *= static_cast<QSGTransformNode*>(node)->matrix();
        break;
    case QSGNode::OpacityNodeType:
        if (auto* fill = dynamic_cast<FillNode*>(node)) {
            Consider(fill, matrix, opacity, clipped, walk);
            return;
        }
        opacity *= static_cast<QSGOpacityNode*>(node)->opacity();
        break;
    case QSGNode::ClipNodeType:
        // A clip's own shape is not drawn; what it holds may not reach the window's edges.
        clipped = true;
        break;
    case QSGNode::GeometryNodeType:
    case QSGNode::RenderNodeType:
        walk.ended = true;
        return;
    case QSGNode::RootNodeType:
        // A scene within the scene, drawn apart: what it draws and where is not looked into.
        if (node->parent()) {
            walk.ended = true;
            return;
        }
        break;
    default:
        break;
    }
    if (node->isSubtreeBlocked()) {
        return;
    }
    for (QSGNode* child = node->firstChild(); child && !walk.ended; child = child->nextSibling()) {
        Visit(child, matrix, opacity, clipped, walk);
    }
}

/// As the window's scene syncs, on the thread that draws while the main thread waits: leaves to the clear the
/// fills that the walk finds drawn over nothing else, and draws again those that it does not.
void LeaveFillsToClear(QQuickWindow* window) {
    QSGRenderer* const renderer = QQuickWindowPrivate::get(window)->renderer;
    if (!renderer || !renderer->rootNode()) {
        return;
    }
    Walk walk{.window = QRectF(QPointF(), window->size()),
              .toMiddle = 0.5 / window->effectiveDevicePixelRatio()};
    Visit(renderer->rootNode(), QMatrix4x4(), 1, false, walk);
    const std::scoped_lock lock(FillNode::Mutex());
    for (FillNode* fill : FillNode::All()) {
        if (fill->window == window) {
            fill->LeaveToClear(std::ranges::find(walk.left, fill) != walk.left.end());
        }
    }
    if (walk.clear) {
        // The window gives the renderer its own colour anew at each sync.
        renderer->setClearColor(*walk.clear);
    }
}

void HookWindow(QQuickWindow* window) {
    static const char* const Hooked = "vexlinSolidFillsHooked";
    if (window->property(Hooked).toBool()) {
        return;
    }
    window->setProperty(Hooked, true);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [window] { LeaveFillsToClear(window); },
        Qt::DirectConnection);
}

} // namespace

SolidFill::SolidFill(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

bool SolidFill::IsRaycastTarget() const {
    return IsSeen(this, FillColor());
}

bool SolidFill::LeftToClear() const {
    return leftToClear->load(std::memory_order_relaxed);
}

void SolidFill::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
    }
}

void SolidFill::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        HookWindow(data.window);
    }
}

QSGNode* SolidFill::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (size().isEmpty() || FillColor().alpha() == 0) {
        delete old;
        leftToClear->store(false, std::memory_order_relaxed);
        return nullptr;
    }
    auto* node = static_cast<FillNode*>(old);
    if (!node) {
        node = new FillNode(window(), leftToClear);
    }
    node->Show(boundingRect(), FillColor());
    return node;
}

} // namespace Vexlin
