#include "engine/rendering/RenderTexture.h"

#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/LayerDraws.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qrhi_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <QRecursiveMutex>
#include <QSignalBlocker>

#include <algorithm>

namespace Vexlin {
namespace {

constexpr std::size_t MaxPooledTextures = 8;

/// Every render texture that has a window, in the order that they got it, which is the order that they draw
/// in. Its lock also guards what of each the thread that draws reads: the layer, whether it has a picture and
/// how it is drawn. It is held while the layers draw, which may read other render textures.
struct Sources {
    QRecursiveMutex lock;
    std::vector<RenderTexture*> textures;
};

Sources& AllSources() {
    static Sources sources;
    return sources;
}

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
    const QMutexLocker locked(&AllSources().lock);
    std::erase(AllSources().textures, this);
    QObject::disconnect(layerInvalidation);
    DrawingThread::Dispose(std::move(layer));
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
    {
        const QMutexLocker locked(&AllSources().lock);
        readBack.emplace();
    }
    sourceWindow->grabWindow();
    const QMutexLocker locked(&AllSources().lock);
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

QRecursiveMutex& RenderTexture::LayersLock() {
    return AllSources().lock;
}

QSGTexture* RenderTexture::SceneGraphTexture(QQuickWindow* window) {
    {
        const QMutexLocker locked(&AllSources().lock);
        if (layer && hasPicture) {
            const QMutexLocker sampling(&drawing);
            ApplySampling(*layer);
            return layer.get();
        }
    }
    return Texture::SceneGraphTexture(window);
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
    {
        const QMutexLocker locked(&AllSources().lock);
        std::erase(AllSources().textures, this);
        if (layer) {
            // Without this the layer would give up its memory, which the pool is there to keep. Neither asks
            // for a drawing of a layer that is not live, and no node hears of it from this thread.
            const QSignalBlocker quiet(layer.get());
            layer->setLive(false);
            layer->setItem(nullptr);
        }
        hasPicture = false;
        sourceWindow = source ? source->window() : nullptr;
        if (sourceWindow) {
            AllSources().textures.push_back(this);
        }
    }
    if (sourceWindow) {
        HookWindow(sourceWindow);
    }
    RequestFrame();
    emit Changed();
}

/// The window's frames set up and draw the layers of the render textures that it shows, on the thread that
/// draws, however many come and go.
void RenderTexture::HookWindow(QQuickWindow* window) {
    static const char* const Hooked = "vexlinRenderTexturesHooked";
    if (window->property(Hooked).toBool()) {
        return;
    }
    window->setProperty(Hooked, true);
    const auto each = [window](void (RenderTexture::*step)()) {
        const QMutexLocker locked(&AllSources().lock);
        // A layer's drawing may let the last hold on another render texture go, which leaves the list.
        const std::vector<RenderTexture*> textures = AllSources().textures;
        for (RenderTexture* const texture : textures) {
            if (std::ranges::find(AllSources().textures, texture) != AllSources().textures.end() &&
                texture->sourceWindow == window) {
                (texture->*step)();
            }
        }
    };
    connect(
        window, &QQuickWindow::afterSynchronizing, window, [each] { each(&RenderTexture::ConfigureLayer); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::beforeRendering, window, [each] { each(&RenderTexture::DrawLayer); },
        Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, window, &LayerDraws::FrameDrawn, Qt::DirectConnection);
}

void RenderTexture::CreateLayer() {
    QSGRenderContext* context = QQuickWindowPrivate::get(sourceWindow)->context;
    layer.reset(context->sceneGraphContext()->createLayer(context));
    layer->setFormat(QSGLayer::RGBA8);
    layer->setMirrorVertical(true);
    // On the thread that draws: the surfaces that show this texture follow it within the same frame.
    connect(layer.get(), &QSGLayer::updateRequested, this, &Texture::Redrawn, Qt::DirectConnection);
    layerInvalidation = connect(sourceWindow, &QQuickWindow::sceneGraphInvalidated, layer.get(), [this] {
        const QMutexLocker locked(&AllSources().lock);
        layer.reset();
        hasPicture = false;
    });
}

/// As the window's scene syncs, while the main thread waits.
void RenderTexture::ConfigureLayer() {
    if (!source) {
        return;
    }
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
    drawsLive = live;
    drawsRecursive = recursive;
    hasPicture = hasPicture || live;
}

/// As the frame begins to draw, while the main thread may go on with the next.
void RenderTexture::DrawLayer() {
    if (!layer || !hasPicture) {
        return;
    }
    LayerDraws::DrawOnce(layer.get());
    // A live layer is up to date once a frame has been drawn, whether it drew here or for a surface.
    if (drawsLive) {
        lastDrawnFrame = DrawingThread::SyncedFrames();
    }
    if (readBack) {
        readBack = layer->toImage().mirrored();
    }
    if (drawsLive && drawsRecursive) {
        DrawingThread::OnMainThread(this, [this] { RequestFrame(); });
    }
}

void RenderTexture::RequestFrame() {
    if (sourceWindow) {
        sourceWindow->update();
    }
}

} // namespace Vexlin
