#include "tests/bench/Painting.h"

#include <QColor>
#include <QHash>
#include <QJSValue>
#include <QPolygonF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QRegularExpression>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGNode>
#include <QSGOpacityNode>
#include <QStringList>
#include <private/qquickitem_p.h>

#include <algorithm>
#include <vector>

namespace Vexlin::Bench {
namespace {

bool HasGradient(const QQuickItem* item) {
    const QJSValue gradient = item->property("gradient").value<QJSValue>();
    return !gradient.isUndefined() && !gradient.isNull();
}

/// Whether the item's own content paints anything: a rectangle without a colour or a border, a picture that
/// has not loaded, an item without a node (a box or a picture of no colour, an empty text), one whose node
/// holds nothing (a camera's view while its picture goes through a smoothing layer) or one whose node is
/// faded out (a fill left to the window's clear) draws nothing. A picture drawn on a picture layer has no
/// node of its own, but is drawn in its place all the same. The nodes are read between frames: the thread
/// that draws changes them only in a sync, which the main thread waits for.
bool PaintsItsContent(const QQuickItem* item) {
    if (!item->flags().testFlag(QQuickItem::ItemHasContents) || item->width() <= 0 || item->height() <= 0) {
        return false;
    }
    const QSGNode* const node = QQuickItemPrivate::get(item)->paintNode;
    if (node == nullptr) {
        return item->property("drawsOnPictureLayer").toBool();
    }
    if (node->type() == QSGNode::BasicNodeType && node->childCount() == 0) {
        return false;
    }
    // A fill left to the window's clear fades its own node out.
    if (node->type() == QSGNode::OpacityNodeType &&
        static_cast<const QSGOpacityNode*>(node)->opacity() <= 0) {
        return false;
    }
    if (item->inherits("QQuickRectangle")) {
        const QObject* border = item->property("border").value<QObject*>();
        const bool bordered = border != nullptr && border->property("width").toReal() > 0;
        return bordered || item->property("color").value<QColor>().alpha() > 0 || HasGradient(item);
    }
    if (item->property("status").isValid() && item->inherits("QQuickImageBase")) {
        return item->property("status").toInt() == 1;
    }
    return true;
}

/// The bytes of one value of a geometry attribute's type.
int BytesOf(int type) {
    switch (type) {
    case QSGGeometry::ByteType:
    case QSGGeometry::UnsignedByteType:
        return 1;
    case QSGGeometry::ShortType:
    case QSGGeometry::UnsignedShortType:
        return 2;
    case QSGGeometry::DoubleType:
        return 8;
    default:
        return 4;
    }
}

/// Adds to `corners` the vertices of what the node and those under it draw in Qt Quick's opaque pass: each
/// geometry whose material does not blend, in the item's coordinates. What lies under a transform or a fade
/// of its own is left out.
void AddOpaqueGeometry(const QSGNode* node, QPolygonF& corners) {
    if (node->type() == QSGNode::TransformNodeType ||
        (node->type() == QSGNode::OpacityNodeType &&
         static_cast<const QSGOpacityNode*>(node)->opacity() < 1)) {
        return;
    }
    if (node->type() == QSGNode::GeometryNodeType) {
        const auto* drawing = static_cast<const QSGGeometryNode*>(node);
        const QSGGeometry* geometry = drawing->geometry();
        const QSGMaterial* material = drawing->activeMaterial();
        if (geometry != nullptr && material != nullptr &&
            !material->flags().testFlag(QSGMaterial::Blending)) {
            int offset = 0;
            for (int index = 0; index < geometry->attributeCount(); ++index) {
                const QSGGeometry::Attribute& attribute = geometry->attributes()[index];
                if (attribute.isVertexCoordinate && attribute.type == QSGGeometry::FloatType &&
                    attribute.tupleSize >= 2) {
                    const auto* vertices = static_cast<const char*>(geometry->vertexData());
                    for (int vertex = 0; vertex < geometry->vertexCount(); ++vertex) {
                        const auto* place = reinterpret_cast<const float*>(
                            vertices + std::ptrdiff_t(vertex) * geometry->sizeOfVertex() + offset);
                        corners.append(QPointF(place[0], place[1]));
                    }
                    break;
                }
                offset += attribute.tupleSize * BytesOf(attribute.type);
            }
        }
    }
    for (const QSGNode* child = node->firstChild(); child != nullptr; child = child->nextSibling()) {
        AddOpaqueGeometry(child, corners);
    }
}

/// The part of the item's rectangle that it paints opaque: what it draws in Qt Quick's opaque pass, a
/// square-cornered item with nothing above it fading it. The nodes are read between frames, as above.
QRectF OpaqueArea(const QQuickItem* item, double opacity) {
    const QSGNode* const node = QQuickItemPrivate::get(item)->paintNode;
    if (opacity < 1 || item->property("radius").toReal() > 0 || node == nullptr) {
        return {};
    }
    QPolygonF corners;
    AddOpaqueGeometry(node, corners);
    return corners.boundingRect() & item->boundingRect();
}

struct Painted {
    int items = 0;
    int opaque = 0;
    double pixels = 0;
    /// Of those, the pixels that an opaque item drawn over them hides.
    double hidden = 0;
};

/// The name of the item, or of the nearest item above it that has one, and its type.
QString KindOf(const QQuickItem* item) {
    QString holder;
    for (const QQuickItem* above = item; above != nullptr && holder.isEmpty(); above = above->parentItem()) {
        holder = above->objectName();
    }
    static const QRegularExpression decorations("^QQuick|^Vexlin::|_QML(TYPE)?_[0-9]+$");
    const QString type = QString(item->metaObject()->className()).remove(decorations);
    return holder.isEmpty() || holder == type ? type : QString("%1 in %2").arg(type, holder);
}

/// An item that paints, in the order drawn: its kind, its rectangle on the window, and the part of it that
/// it paints opaque.
struct Painting {
    QString kind;
    QRectF shown;
    QRectF hides;
};

double Area(const QRectF& rect) {
    return rect.width() * rect.height();
}

double Area(const QRegion& region) {
    double area = 0;
    for (const QRect& rect : region) {
        area += double(rect.width()) * rect.height();
    }
    return area;
}

/// Adds the item and everything under it that draws to `drawn`, in the order that the renderer draws them:
/// the children below the item (of a negative z) first, then the item's own content, then the children over
/// it.
void Walk(QQuickItem* item, const QRectF& above, double faded, std::vector<Painting>& drawn) {
    const double opacity = faded * item->opacity();
    QQuickItemPrivate* const inside = QQuickItemPrivate::get(item);
    // The renderer leaves out what is hidden, culled or wholly transparent, with everything under it.
    if (!item->isVisible() || inside->culled || opacity <= 0) {
        return;
    }
    const QRectF bounds = item->mapRectToScene(item->boundingRect());
    const QRectF clip = item->clip() ? above & bounds : above;
    const QList<QQuickItem*> children = inside->paintOrderChildItems();
    auto child = children.cbegin();
    for (; child != children.cend() && (*child)->z() < 0; ++child) {
        Walk(*child, clip, opacity, drawn);
    }
    // An item drawn through a layer fills the layer, and the layer's picture is drawn by an item of its own
    // beside it, which the walk meets too.
    if (PaintsItsContent(item) && !(bounds & clip).isEmpty()) {
        // Turned by itself or by an item that holds it, a rectangle no longer covers its bounds on the
        // window.
        const bool square = inside->itemToWindowTransform().type() <= QTransform::TxScale;
        const QRectF hides = square ? item->mapRectToScene(OpaqueArea(item, opacity)) & clip : QRectF();
        drawn.push_back({KindOf(item), bounds & clip, hides});
    }
    for (; child != children.cend(); ++child) {
        Walk(*child, clip, opacity, drawn);
    }
}

} // namespace

QString DescribePainting(const QQuickWindow* window) {
    const QRectF whole(QPointF(), window->size());
    std::vector<Painting> drawn;
    Walk(window->contentItem(), whole, 1, drawn);
    // From the top down, what each hides of the items drawn before it.
    QHash<QString, Painted> kinds;
    QRegion covered;
    double pixels = 0;
    double hidden = 0;
    for (auto item = drawn.crbegin(); item != drawn.crend(); ++item) {
        Painted& kind = kinds[item->kind];
        const double under = Area(covered & item->shown.toAlignedRect());
        ++kind.items;
        kind.opaque += item->hides.isEmpty() ? 0 : 1;
        kind.pixels += Area(item->shown);
        kind.hidden += under;
        pixels += Area(item->shown);
        hidden += under;
        if (!item->hides.isEmpty()) {
            covered += item->hides.toRect();
        }
    }
    const double windowPixels = Area(whole);
    std::vector<std::pair<QString, Painted>> dearest;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) {
        dearest.emplace_back(kind.key(), kind.value());
    }
    std::ranges::sort(dearest, std::greater{}, [](const auto& kind) { return kind.second.pixels; });
    QStringList parts;
    for (const auto& [kind, painted] : dearest) {
        if (parts.size() == 12 || painted.pixels < windowPixels / 50) {
            break;
        }
        parts.append(QString("%1 %2%3 %4 (%5 hidden)")
                         .arg(painted.items)
                         .arg(kind)
                         .arg(painted.opaque == painted.items ? QString(", opaque,") : QString())
                         .arg(painted.pixels / windowPixels, 0, 'f', 2)
                         .arg(painted.hidden / windowPixels, 0, 'f', 2));
    }
    return QString("the window painted %1 times over by %2 items, %3 of them under an opaque item above; the "
                   "most by: %4")
        .arg(pixels / windowPixels, 0, 'f', 2)
        .arg(drawn.size())
        .arg(hidden / windowPixels, 0, 'f', 2)
        .arg(parts.join(", "));
}

} // namespace Vexlin::Bench
