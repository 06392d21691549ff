#include "engine/controls/RawImage.h"

#include "engine/controls/PictureLayer.h"
#include "engine/rendering/FlatImageNode.h"
#include "engine/rendering/SurfaceNode.h"

#include <QQmlContext>

namespace Vexlin {
namespace {

/// About one pixel of a phone-sized window.
constexpr float EdgeSoftness = 2.5F;

} // namespace

RawImage::RawImage(QQuickItem* parent) : Graphic(parent) {
    setFlag(ItemHasContents);
}

RawImage::~RawImage() {
    if (drawnOn) {
        drawnOn->Forget(this);
    }
}

void RawImage::SetTexture(const TexturePtr& value) {
    if (std::exchange(texture, value) == value) {
        return;
    }
    source.clear();
    disconnect(textureWatch);
    if (texture) {
        textureWatch = connect(texture.get(), &Texture::Changed, this, &RawImage::Reshape);
    }
    Reshape();
    Q_EMIT textureChanged();
}

void RawImage::SetSource(const QUrl& url) {
    const QQmlContext* context = qmlContext(this);
    const bool moved = source != url;
    SetTexture(Texture::Load(context && !url.isEmpty() ? context->resolvedUrl(url) : url));
    source = url;
    setImplicitSize(NativeSize().x, NativeSize().y);
    // The texture's change was announced while the source still read empty: bindings on the source, such
    // as a colour chosen by the icon, learn the new one now.
    if (moved) {
        Q_EMIT textureChanged();
    }
}

void RawImage::SetNativeSize() {
    if (texture) {
        GetRectTransform()->SetSize(NativeSize());
    }
}

ImageMesh RawImage::Outline(const QRectF& area, const Rect& uv) const {
    if (!RoundsInShader()) {
        return ImageMesh::Box(area, uv, Radius(), EdgeSoftness);
    }
    if (!DrawsMiddleOpaque()) {
        return ImageMesh::RoundedQuad(area, uv, Radius(), EdgeSoftness);
    }
    return ImageMesh::RoundedEdge(area, uv, Radius(), EdgeSoftness, 0,
                                  MiddleIsOwnColor() ? ImageMesh::MiddleReach::ToTheLine
                                                     : ImageMesh::MiddleReach::PastTheCorners);
}

bool RawImage::RoundsInShader() const {
    return !GetMaterial() && FlatImageNode::CanShow(texture);
}

bool RawImage::DrawsMiddleOpaque() const {
    // A picture layer draws the whole picture in one node of its own.
    return RoundsInShader() && !DrawsOnPictureLayer() &&
           (ColorBeneath().alpha() == 255 || (!texture && DrawnColor().a >= 1));
}

bool RawImage::MiddleIsOwnColor() const {
    // Mixed over the colour beneath, the middle keeps clear of what may lie along that outline, such as a
    // plate's edge under the light over it; in a colour of its own it covers whatever lies beneath.
    return DrawsMiddleOpaque() && !texture && DrawnColor().a >= 1;
}

void RawImage::Reshape() {
    mesh = nullptr;
    update();
}

void RawImage::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) {
        Reshape();
    }
}

QSGNode* RawImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (mesh && (meshRoundsInShader != RoundsInShader() || meshDrawsMiddleOpaque != DrawsMiddleOpaque() ||
                 meshMiddleIsOwnColor != MiddleIsOwnColor())) {
        // A material came or went: its surface draws the corners as triangles, the plain look's shader not.
        // Or the middle became opaque, or no longer is, as the colour fades; or a picture came to a box of an
        // opaque colour over the colour beneath, or went.
        mesh = nullptr;
    }
    if (!mesh && !size().isEmpty()) {
        BuildMesh();
    }
    const bool drawn = mesh && IsEnabled() && (DrawnColor().a > 0 || GetMaterial());
    // The plain look goes to Qt Quick's batches; a material, with its shader and stencil, needs a surface.
    const bool flat = drawn && !GetMaterial() && FlatImageNode::CanShow(mesh, texture);
    PictureLayer* const layer = flat && DrawsOnPictureLayer() ? PictureLayer::Of(this) : nullptr;
    if (drawnOn && drawnOn != layer) {
        drawnOn->Release(this);
    }
    drawnOn = layer;
    if (layer) {
        layer->NodeFor(this)->Show(mesh, texture, DrawnColor(), window(), rounded);
    }
    if (!drawn || layer) {
        delete old;
        return nullptr;
    }
    if (flat) {
        auto* node = dynamic_cast<FlatImageNode*>(old);
        if (!node) {
            delete old;
            node = new FlatImageNode;
        }
        node->SetColorBeneath(ColorBeneath());
        node->SetWorksOutGlow(WorksOutGlow());
        node->Show(mesh, texture, DrawnColor(), window(), rounded);
        const bool overColor = ColorBeneath().alpha() == 255;
        node->ShowMiddle(middle, texture, DrawnColor(), overColor ? Color(ColorBeneath()) : DrawnColor(),
                         window());
        return node;
    }
    auto* surface = dynamic_cast<SurfaceNode*>(old);
    if (!surface) {
        delete old;
    }
    return SurfaceNode::Update(
        surface, this,
        {.mesh = mesh, .material = GetMaterial().Get(), .texture = texture, .tint = DrawnColor()});
}

Vector2 RawImage::NativeSize() const {
    return texture ? Vector2(texture->Width(), texture->Height()) * UvRect().Normalized().Size() : Vector2();
}

void RawImage::BuildMesh() {
    QRectF area = boundingRect();
    Rect uv = UvRect();
    const QSizeF picture(NativeSize().x, NativeSize().y);
    if (FitMode() == Fit::Contain && !picture.isEmpty()) {
        area.setSize(picture.scaled(size(), Qt::KeepAspectRatio));
        area.moveCenter(boundingRect().center());
    } else if (FitMode() == Fit::Cover && !picture.isEmpty()) {
        const Vector2 shown = uv.Size() * Vector2(size().scaled(picture, Qt::KeepAspectRatio)) / NativeSize();
        uv = {uv.Center() - shown / 2, shown};
    }
    const ImageMesh outline = Outline(area, uv);
    mesh = outline.Build();
    middle = outline.BuildMiddle();
    rounded = outline.Rounded();
    meshRoundsInShader = RoundsInShader();
    meshDrawsMiddleOpaque = DrawsMiddleOpaque();
    meshMiddleIsOwnColor = MiddleIsOwnColor();
}

} // namespace Vexlin
