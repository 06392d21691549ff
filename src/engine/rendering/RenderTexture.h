#pragma once

#include "engine/rendering/Texture.h"

#include <QPointer>
#include <QQuickItem>

#include <atomic>

class QRecursiveMutex;
class QSGLayer;

namespace Vexlin {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that the graphics device draws: the live picture of an item and its children. Usually it is the
/// target of a camera, which gives it that source.
class RenderTexture : public Texture {
    Q_OBJECT

public:
    explicit RenderTexture(QSize size);
    ~RenderTexture() override;

    static RenderTexturePtr Create(int width, int height);
    /// Borrows a blank texture from the shared pool. `ReleaseTemporary` hands it back.
    static RenderTexturePtr GetTemporary(int width, int height);
    static void ReleaseTemporary(const RenderTexturePtr& texture);
    /// A still picture of an item, on screen or hidden, stretched to `size`.
    static QImage Capture(QQuickItem* item, QSize size);

    QSize Size() const override { return size; }
    /// Draws a frame and reads it back, which is slow.
    QImage ToImage() override;

    QQuickItem* Source() const { return source; }
    /// From now on the item is drawn into this texture, stretched to fill it, in place of the window.
    void SetSource(QQuickItem* item);
    /// A texture that is not live keeps its last picture.
    void SetLive(bool isLive);
    /// Smooths edges with this many samples a pixel; 0 or 1 draws without.
    void SetSamples(int count);
    /// Lets the source draw this very texture, and so paint over the picture of the frame before.
    void SetRecursive(bool isRecursive);
    /// Whether anything was drawn since the texture got its source.
    bool HasPicture() const { return hasPicture; }
    /// The last frame that drew the texture live, as `DrawingThread::SyncedFrames` counts them: once it is
    /// past what that gave after a change to what the source shows, the change has reached the picture. A
    /// frame synced before the change may still be drawing meanwhile.
    int LastDrawnFrame() const { return lastDrawnFrame; }

    QSGTexture* SceneGraphTexture(QQuickWindow* window) override;

    /// Held by the thread that draws while it draws a layer, and by the main thread while it changes one.
    static QRecursiveMutex& LayersLock();

private:
    static int SupportedSamples(QQuickWindow* window, int wanted);
    void DropSource();
    void FollowSourceWindow();
    static void HookWindow(QQuickWindow* window);
    void CreateLayer();
    void ConfigureLayer();
    void DrawLayer();
    void RequestFrame();

    QSize size;
    QPointer<QQuickItem> source;
    QPointer<QQuickWindow> sourceWindow;
    std::unique_ptr<QSGLayer> layer;
    std::optional<QImage> readBack;
    bool live = true;
    bool recursive = false;
    /// As the last sync found them, for the thread that draws.
    bool drawsLive = false;
    bool drawsRecursive = false;
    int samples = 0;
    /// Read by the main thread while the thread that draws may count.
    std::atomic<bool> hasPicture = false;
    std::atomic<int> lastDrawnFrame = 0;
    QMetaObject::Connection layerInvalidation;
};

} // namespace Vexlin
