#include "engine/rendering/RenderTexture.h"

#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/LayerDraws.h"
#include "engine/rendering/SharedContext.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qrhi_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <QMutex>
#include <QRecursiveMutex>
#include <QSignalBlocker>

#include <algorithm>
#include <atomic>

namespace Vexlin {
namespace {

constexpr std::size_t MaxPooledTextures = 8;

/// Every render texture that has a window, in the order that they got it, which is the order that they draw
/// in. The main thread changes it; the thread that draws reads it only as a frame syncs, while the main
/// thread waits. Never destroyed, since pooled textures may end after it would.
std::vector<RenderTexture*>& WithWindows() {
    static auto* const textures = new std::vector<RenderTexture*>;
    return *textures;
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

/// The layer that draws a render texture, and what it has drawn. The thread that draws changes it alone, as
/// frames sync and draw, so that the main thread waits for none of its drawing; the window's list of layers
/// keeps it until the frame after the texture's end has synced, since the frame under way may still draw it.
class RenderTexture::Layer {
public:
    explicit Layer(RenderTexture* owner) : owner(owner) {}
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    ~Layer() { DrawingThread::ReleaseCopy(this); }

    /// The texture ends on the main thread: a layer that asks for a new drawing tells nobody from then on.
    void LoseOwner() {
        const QMutexLocker locked(&ownerLock);
        owner = nullptr;
    }

    /// As the window's scene syncs, while the main thread waits: the texture's source, size and ways of
    /// drawing as the main thread left them.
    void Configure(RenderTexture& texture, QQuickWindow* window) {
        if (!layer) {
            Create(window);
        }
        if (std::exchange(texture.sourceChanged, false)) {
            hasPicture = false;
        }
        layer->setItem(QQuickItemPrivate::get(texture.source)->itemNode());
        layer->setRect(QRectF(QPointF(), texture.source->size().expandedTo({1, 1})));
        layer->setSize(texture.size);
        layer->setHasMipmaps(texture.HasMipmaps());
        layer->setRecursive(texture.recursive);
        layer->setSamples(SupportedSamples(window, texture.samples));
        layer->setLive(texture.live);
        live = texture.live;
        recursive = texture.recursive;
        hasPicture = hasPicture || live;
        if (LayerDraws::Counting()) {
            LayerDraws::Describe(layer.get(), Described(texture, window));
        }
        if (std::exchange(texture.wantsReadBack, false)) {
            const QMutexLocker locked(&readBackLock);
            readBack.emplace();
        }
    }

    /// As a frame syncs: the texture left the window, or ended.
    void Leave() {
        if (layer) {
            // Without this the layer would give up its memory, which the pool is there to keep. Neither asks
            // for a drawing of a layer that is not live.
            const QSignalBlocker quiet(layer.get());
            layer->setLive(false);
            layer->setItem(nullptr);
        }
        hasPicture = false;
    }

    /// As the frame begins to draw, while the main thread may go on with the next.
    void Draw() {
        if (!layer || !hasPicture) {
            return;
        }
        LayerDraws::DrawOnce(layer.get());
        // A live layer is up to date once a frame has been drawn, whether it drew here or for a surface.
        if (live) {
            lastDrawnFrame = DrawingThread::SyncedFrames();
        }
        {
            const QMutexLocker locked(&readBackLock);
            if (readBack) {
                readBack = layer->toImage().mirrored();
            }
        }
        if (live && recursive) {
            // The window may be going on the main thread meanwhile, and is looked at only there.
            DrawingThread::ForNextFrame([window = window] {
                if (window) {
                    window->update();
                }
            });
        }
    }

    /// For the thread that draws: the layer, once it has something to show.
    QSGTexture* Drawn() const { return hasPicture ? layer.get() : nullptr; }

    /// For the main thread, once the frame that it grabbed has been drawn.
    QImage TakeReadBack() {
        const QMutexLocker locked(&readBackLock);
        return std::exchange(readBack, std::nullopt).value_or(QImage());
    }

    /// Read by the main thread while the thread that draws may change them.
    std::atomic<bool> hasPicture = false;
    std::atomic<int> lastDrawnFrame = 0;

private:
    /// What a count of the drawings calls the layer: its size, its samples, whether it paints over its last
    /// picture, and the item that it shows, by the first name among it and its holders.
    static QString Described(const RenderTexture& texture, QQuickWindow* window) {
        QString shown;
        for (const QQuickItem* item = texture.source; item != nullptr && shown.isEmpty();
             item = item->parentItem()) {
            shown = item->objectName();
        }
        QString description = QString("%1x%2").arg(texture.size.width()).arg(texture.size.height());
        if (const int samples = SupportedSamples(window, texture.samples); samples > 1) {
            description += QString(" with %1 samples").arg(samples);
        }
        if (texture.recursive) {
            description += ", painted over";
        }
        return description + " of " + (shown.isEmpty() ? QString("an item") : shown);
    }

    void Create(QQuickWindow* shownIn) {
        // The layer goes with the device, on the thread that draws, even while its texture ends on another.
        DrawingThread::HoldCopy(this, [this] {
            hasPicture = false;
            return std::unique_ptr<QSGTexture>(std::move(layer));
        });
        window = shownIn;
        QSGRenderContext* context = QQuickWindowPrivate::get(shownIn)->context;
        layer.reset(context->sceneGraphContext()->createLayer(context));
        layer->setFormat(QSGLayer::RGBA8);
        layer->setMirrorVertical(true);
        // On the thread that draws: the surfaces that show this texture follow it within the same frame. A
        // layer that paints over itself asks again as it draws, when the texture may be ending.
        QObject::connect(
            layer.get(), &QSGLayer::updateRequested, layer.get(),
            [this] {
                const QMutexLocker locked(&ownerLock);
                if (owner) {
                    emit owner->Redrawn();
                }
            },
            Qt::DirectConnection);
    }

    std::unique_ptr<QSGLayer> layer;
    QPointer<QQuickWindow> window;
    /// As the last sync found them.
    bool live = false;
    bool recursive = false;
    /// Asked for by the main thread, and taken by it once the frame has been drawn.
    QMutex readBackLock;
    std::optional<QImage> readBack;
    /// Held only while the layer tells its texture of a new drawing: one ask may lead to another.
    QRecursiveMutex ownerLock;
    RenderTexture* owner;
};

RenderTexture::RenderTexture(QSize size)
    : Texture(Blank({1, 1})), size(size.expandedTo({1, 1})), layer(std::make_shared<Layer>(this)) {
    SetMipmaps(false);
}

RenderTexture::~RenderTexture() {
    DropSource();
    std::erase(WithWindows(), this);
    layer->LoseOwner();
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
    // The device can be read only inside a frame, and grabbing the window syncs and draws one at once.
    wantsReadBack = true;
    // A window that has not been exposed yet makes a graphics context for the grab.
    SharedContext::Await();
    sourceWindow->grabWindow();
    wantsReadBack = false;
    const QImage picture = layer->TakeReadBack();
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

bool RenderTexture::HasPicture() const {
    return layer->hasPicture;
}

int RenderTexture::LastDrawnFrame() const {
    return layer->lastDrawnFrame;
}

QSGTexture* RenderTexture::SceneGraphTexture(QQuickWindow* window) {
    if (QSGTexture* const drawn = layer->Drawn()) {
        const QMutexLocker sampling(&drawing);
        ApplySampling(*drawn);
        return drawn;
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

/// An item that leaves its window, or dies, loses the nodes that the layer draws, which lets them go as the
/// next frame syncs.
void RenderTexture::FollowSourceWindow() {
    std::erase(WithWindows(), this);
    sourceChanged = true;
    sourceWindow = source ? source->window() : nullptr;
    if (sourceWindow) {
        WithWindows().push_back(this);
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
    // The thread that draws alone touches the list.
    const auto layers = std::make_shared<std::vector<std::shared_ptr<Layer>>>();
    connect(
        window, &QQuickWindow::afterSynchronizing, window, [window, layers] { SyncLayers(window, *layers); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::beforeRendering, window,
        [layers] {
            for (const std::shared_ptr<Layer>& layer : *layers) {
                layer->Draw();
            }
        },
        Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, window, &LayerDraws::FrameDrawn, Qt::DirectConnection);
}

/// As the window's scene syncs, while the main thread waits: the layers take what the main thread changed,
/// and those of the textures that left or ended let go of their sources, and go when nothing holds them.
void RenderTexture::SyncLayers(QQuickWindow* window, std::vector<std::shared_ptr<Layer>>& layers) {
    std::vector<std::shared_ptr<Layer>> shown;
    for (RenderTexture* const texture : WithWindows()) {
        if (texture->sourceWindow == window && texture->source) {
            texture->layer->Configure(*texture, window);
            shown.push_back(texture->layer);
        }
    }
    for (const std::shared_ptr<Layer>& layer : layers) {
        if (std::ranges::find(shown, layer) == shown.end()) {
            layer->Leave();
        }
    }
    layers = std::move(shown);
}

void RenderTexture::RequestFrame() {
    if (sourceWindow) {
        sourceWindow->update();
    }
}

} // namespace Vexlin
