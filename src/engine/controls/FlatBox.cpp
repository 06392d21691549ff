#include "engine/controls/FlatBox.h"

#include "engine/controls/ImageMesh.h"

namespace Vexlin {
namespace {

/// The same soft edge as a rounded picture's: about one pixel of a phone-sized window.
constexpr float EdgeSoftness = 2.5F;

} // namespace

FlatBoxBorder::FlatBoxBorder(FlatBox* box) : QObject(box), box(box) {}

void FlatBoxBorder::ReshapeBox() {
    box->Reshape();
}

void FlatBoxBorder::RepaintBox() {
    box->update();
}

FlatBox::FlatBox(QQuickItem* parent) : QQuickItem(parent), border(new FlatBoxBorder(this)) {
    setFlag(ItemHasContents);
}

bool FlatBox::IsRaycastTarget() const {
    return IsSeen(this, FillColor());
}

void FlatBox::Reshape() {
    mesh = nullptr;
    update();
}

void FlatBox::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        Reshape();
    }
}

QSGNode* FlatBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Color fill = FillColor();
    const Color line = Border()->LineColor();
    if (size().isEmpty() || (fill.a <= 0 && (line.a <= 0 || Border()->Width() <= 0))) {
        delete old;
        return nullptr;
    }
    const bool sharp = !SoftEdge() && Radius() <= 0 && Border()->Width() <= 0;
    // A clear box is its border alone: its middle, which would draw nothing, costs the rasteriser nothing.
    // An opaque one draws its middle opaque, with every other such middle, and blends only its edge.
    const bool opaque = fill.a >= 1;
    const bool edgeOnly = fill.a <= 0 || opaque;
    if (mesh && meshEdgeOnly != edgeOnly) {
        mesh = nullptr;
    }
    if (!mesh) {
        // Without a radius or a softness the quad is plain, as a rectangle's.
        const float softness = sharp ? 0 : EdgeSoftness;
        const float radius = std::max(float(Radius()), softness);
        const float border = std::max(0.0F, float(Border()->Width()));
        const QRectF area = boundingRect();
        const Rect uv(0, 0, 1, 1);
        // The middle is the box's own colour, or nothing: it reaches to the line.
        const ImageMesh outline = edgeOnly ? ImageMesh::RoundedEdge(area, uv, radius, softness, border,
                                                                    ImageMesh::MiddleReach::ToTheLine)
                                           : ImageMesh::RoundedQuad(area, uv, radius, softness);
        mesh = outline.Build();
        middle = outline.BuildMiddle();
        meshEdgeOnly = edgeOnly;
        shape = outline.Rounded().value_or(RoundedBox{});
        shape.border = border;
    }
    shape.borderColor = line;
    auto* node = dynamic_cast<FlatImageNode*>(old);
    if (!node) {
        delete old;
        node = new FlatImageNode;
    }
    node->Show(mesh, nullptr, fill, window(), sharp ? std::nullopt : std::optional(shape));
    node->ShowMiddle(opaque ? middle : nullptr, nullptr, fill, fill, window());
    return node;
}

} // namespace Vexlin
