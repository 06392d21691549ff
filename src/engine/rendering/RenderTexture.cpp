#include "engine/rendering/RenderTexture.h"

#include "engine/rendering/LayerDraws.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qrhi_p.h>
#include <private/qsgadaptationlayer_p.h>

namespace Vexlin {
namespace {

constexpr std::size_t MaxPooledTextures = 8;

std::deque<RenderTexturePtr>& Pool() {
    static std::deque<RenderTexturePtr> pool;
    return pool;
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

RenderTexture::RenderTexture(QSize size) : Texture(Blank({1, 1})), size(size.expandedTo({1, 1})) {
    SetMipmaps(false);
}

RenderTexture::~RenderTexture() {
    DropSource();
}

RenderTexturePtr RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(QSize(width, height));
}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height) {
    const auto pooled = std::ranges::find(Pool(), QSize(width, height), &RenderTexture::Size);
    if (pooled == Pool().end()) {
        return Create(width, height);
    }
    const RenderTexturePtr texture = *pooled;
    Pool().erase(pooled);
    return texture;
}

void RenderTexture::ReleaseTemporary(const RenderTexturePtr& texture) {
    if (!texture || std::ranges::find(Pool(), texture) != Pool().end()) {
        return;
    }
    texture->SetSource(nullptr);
    texture->SetLive(true);
    texture->SetRecursive(false);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetImage(Blank({1, 1}));
    Pool().push_back(texture);
    if (Pool().size() > MaxPooledTextures) {
        Pool().pop_front();
    }
}

QImage RenderTexture::Capture(QQuickItem* item, QSize size) {
    RenderTexture texture(size);
    texture.SetSource(item);
    return texture.ToImage();
}

QImage RenderTexture::ToImage() {
    if (!sourceWindow) {
        return Texture::ToImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The device can be read only inside a frame, and grabbing the window runs one at once.
    readBack.emplace();
    sourceWindow->grabWindow();
    const QImage picture = *std::exchange(readBack, std::nullopt);
    return picture.isNull() ? Blank(size) : picture;
}

void RenderTexture::SetSource(QQuickItem* item) {
    if (item == source) {
        return;
    }
    DropSource();
    source = item;
    if (source) {
        QQuickItemPrivate::get(source)->refFromEffectItem(true);
        connect(source, &QQuickItem::windowChanged, this, &RenderTexture::FollowSourceWindow);
    }
    FollowSourceWindow();
}

int RenderTexture::SupportedSamples(QQuickWindow* window, int wanted) {
    // A device that cannot smooth with as many takes the most it can.
    QRhi* const rhi = window ? QQuickWindowPrivate::get(window)->rhi : nullptr;
    int best = 0;
    for (const int count : rhi ? rhi->supportedSampleCounts() : QList<int>{}) {
        if (count <= wanted) {
            best = std::max(best, count);
        }
    }
    return best;
}

void RenderTexture::SetSamples(int count) {
    if (std::exchange(samples, count) != count) {
        RequestFrame();
    }
}

void RenderTexture::SetLive(bool isLive) {
    if (std::exchange(live, isLive) != isLive) {
        RequestFrame();
    }
}

void RenderTexture::SetRecursive(bool isRecursive) {
    if (std::exchange(recursive, isRecursive) != isRecursive) {
        RequestFrame();
    }
}

QSGTexture* RenderTexture::SceneGraphTexture(QQuickWindow* window) {
    if (!layer || !hasPicture) {
        return Texture::SceneGraphTexture(window);
    }
    ApplySampling(*layer);
    return layer.get();
}

void RenderTexture::DropSource() {
    if (source) {
        source->disconnect(this);
        QQuickItemPrivate::get(source)->derefFromEffectItem(true);
    }
    source = nullptr;
}

/// An item that leaves its window, or dies, loses the nodes that the layer draws.
void RenderTexture::FollowSourceWindow() {
    if (sourceWindow) {
        sourceWindow->disconnect(this);
    }
    if (layer) {
        // Without this the layer would give up its memory, which the pool is there to keep.
        layer->setLive(false);
        layer->setItem(nullptr);
    }
    hasPicture = false;
    sourceWindow = source ? source->window() : nullptr;
    if (sourceWindow) {
        connect(sourceWindow, &QQuickWindow::afterSynchronizing, this, &RenderTexture::ConfigureLayer);
        connect(sourceWindow, &QQuickWindow::beforeRendering, this, &RenderTexture::DrawLayer);
        connect(sourceWindow, &QQuickWindow::afterRendering, this, &LayerDraws::FrameDrawn);
    }
    RequestFrame();
    emit Changed();
}

void RenderTexture::CreateLayer() {
    QSGRenderContext* context = QQuickWindowPrivate::get(sourceWindow)->context;
    layer.reset(context->sceneGraphContext()->createLayer(context));
    layer->setFormat(QSGLayer::RGBA8);
    layer->setMirrorVertical(true);
    connect(layer.get(), &QSGLayer::updateRequested, this, &Texture::Redrawn);
    connect(sourceWindow, &QQuickWindow::sceneGraphInvalidated, layer.get(), [this] {
        layer.reset();
        hasPicture = false;
    });
}

void RenderTexture::ConfigureLayer() {
    if (!layer) {
        CreateLayer();
    }
    layer->setItem(QQuickItemPrivate::get(source)->itemNode());
    layer->setRect(QRectF(QPointF(), source->size().expandedTo({1, 1})));
    layer->setSize(size);
    layer->setHasMipmaps(HasMipmaps());
    layer->setRecursive(recursive);
    layer->setSamples(SupportedSamples(sourceWindow, samples));
    layer->setLive(live);
    hasPicture = hasPicture || live;
}

void RenderTexture::DrawLayer() {
    if (!layer || !hasPicture) {
        return;
    }
    LayerDraws::DrawOnce(layer.get());
    // A live layer is up to date once a frame has been drawn, whether it drew here or for a surface.
    if (live) {
        ++drawCount;
    }
    if (readBack) {
        readBack = layer->toImage().mirrored();
    }
    if (live && recursive) {
        RequestFrame();
    }
}

void RenderTexture::RequestFrame() {
    if (sourceWindow) {
        sourceWindow->update();
    }
}

} // namespace Vexlin
