#pragma once

#include "engine/rendering/Texture.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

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
    /// Whether anything was drawn since the texture got its source, as far as the frames synced since.
    bool HasPicture() const;
    /// The last frame that drew the texture live, as `DrawingThread::SyncedFrames` counts them: once it is
    /// past what that gave after a change to what the source shows, the change has reached the picture. A
    /// frame synced before the change may still be drawing meanwhile.
    int LastDrawnFrame() const;

    QSGTexture* SceneGraphTexture(QQuickWindow* window) override;

private:
    class Layer;

    static int SupportedSamples(QQuickWindow* window, int wanted);
    void DropSource();
    void FollowSourceWindow();
    static void HookWindow(QQuickWindow* window);
    static void SyncLayers(QQuickWindow* window, std::vector<std::shared_ptr<Layer>>& layers);
    void RequestFrame();

    QSize size;
    QPointer<QQuickItem> source;
    QPointer<QQuickWindow> sourceWindow;
    bool live = true;
    bool recursive = false;
    int samples = 0;
    /// Changes of the main thread that the layer takes as the next frame syncs.
    bool sourceChanged = false;
    bool wantsReadBack = false;
    /// What the thread that draws keeps of the texture. It outlives the texture until the frame that may draw
    /// it has ended.
    const std::shared_ptr<Layer> layer;
};

} // namespace Vexlin
