#pragma once

#include "engine/tasks/Task.h"
#include "engine/text/Color.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QQuickWindow;
class QSGTexture;

namespace Vexlin {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// The size in pixels that a downloaded picture is decoded for, at least that large both ways; empty for the
/// whole picture. Those who join a fetch may grow it until the worker that decodes the picture takes it.
class DecodeSize {
public:
    explicit DecodeSize(QSize shownAt = {}) : size(shownAt) {}

    /// Whether `have` holds at least `wanted` of a picture: the whole picture holds every size, and only the
    /// whole picture holds the whole.
    static bool Covers(QSize have, QSize wanted);

    /// On the main thread: has the picture decoded large enough for `shownAt` too, and says whether it will
    /// be; once its worker has begun, the size stays as it was.
    bool Grow(QSize shownAt);
    /// Whether the picture will be decoded large enough for `shownAt`, or may still be made so.
    bool MayCover(QSize shownAt) const;
    /// The size asked for so far.
    QSize Asked() const;
    /// On the worker, as it begins to decode.
    QSize Take();

private:
    mutable QMutex lock;
    QSize size;
    bool taken = false;
};
using DecodeSizePtr = std::shared_ptr<DecodeSize>;

/// What a shader reads outside a texture's edges.
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// A picture that images and meshes share. Its pixels stay readable, and go to the graphics device once, when
/// they are first drawn. It lives for as long as anyone holds or draws it.
class Texture : public QObject {
    Q_OBJECT

public:
    explicit Texture(const QImage& image);
    ~Texture() override;

    static TexturePtr FromImage(const QImage& image);
    /// The picture in a PNG, JPEG or WebP file's bytes, or null when they hold none.
    static TexturePtr Decode(const QByteArray& bytes);
    /// The same, decoded on a worker thread, which also makes the smaller copies that mipmaps draw from.
    static Task<TexturePtr> DecodeAsync(QByteArray bytes);
    /// What the worker of `DecodeAsync` makes: the picture, null where the bytes held none, and its smaller
    /// copies.
    struct Decoded {
        QImage picture;
        std::vector<QImage> smallerLevels;
        /// The picture is the file's halved, for a size that it was decoded for.
        bool halved = false;
    };
    /// `DecodeAsync` in its two halves, for a caller that waits in a coroutine of its own and would otherwise
    /// resume through one more: the worker's part, then on the main thread the texture, null for no picture.
    ///
    /// The texture takes the pixels out of the task's result, so that it alone holds them and they end where
    /// its pixels end, on a worker: the task, which ends on the main thread, is never the last to let them
    /// go. Those that no texture takes, as when the coroutine that waited for them stopped, end on a worker
    /// too.
    ///
    /// With a size, the picture is the file's halved as often as it stays at least that large both ways, up
    /// to an eighth (a JPEG is decoded at that size from the start): fewer pixels to decode, halve into
    /// mipmaps, send to the device and keep, for a picture that is shown that small.
    static Task<std::shared_ptr<Decoded>> DecodeOnWorker(QByteArray bytes, DecodeSizePtr size = {});
    static TexturePtr FromDecoded(const std::shared_ptr<Decoded>& decoded);
    /// The worker's part itself, for a job that is already on a worker; as the result of `DecodeOnWorker`,
    /// what no texture takes ends on a worker.
    static std::shared_ptr<Decoded> DecodeOnThisWorker(const QByteArray& bytes,
                                                       const DecodeSizePtr& size = {});
    /// A picture that ships with the app, shared by all who ask. A broken one is logged and gives the
    /// placeholder; an empty address gives null.
    static TexturePtr Load(const QUrl& resource);
    /// Has `Load` ask `loader` for the addresses of one scheme, such as "icon".
    static void AddScheme(const QString& scheme, std::function<TexturePtr(const QUrl&)> loader);
    static TexturePtr White();
    static TexturePtr Placeholder();

    virtual QSize Size() const;
    /// Whether the pixels hold the whole picture, or else at least `shownAt` of it both ways: a picture
    /// decoded smaller than its file serves only those who show it no larger, and never one who asks for the
    /// whole.
    bool Serves(QSize shownAt) const;
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    /// The memory that the pixels take, for caches with a budget.
    qint64 ByteCost() const;

    virtual QImage ToImage();
    /// The colour at a pixel counted from the bottom left. Places outside follow the wrap modes.
    Color GetPixel(int x, int y);
    /// Replaces the pixels for everyone who shows this texture.
    void SetImage(const QImage& image);

    TextureWrapMode WrapModeU() const { return wrapU; }
    TextureWrapMode WrapModeV() const { return wrapV; }
    void SetWrapMode(TextureWrapMode mode) { SetWrapMode(mode, mode); }
    void SetWrapMode(TextureWrapMode u, TextureWrapMode v);
    /// Mipmaps keep a picture smooth when it is drawn small. They are not worth making anew for every frame.
    bool HasMipmaps() const { return mipmaps; }
    void SetMipmaps(bool enabled);

    /// For the thread that draws, as a node is drawn. The texture stays the owner, so the node must hold the
    /// `TexturePtr`.
    virtual QSGTexture* SceneGraphTexture(QQuickWindow* window);

signals:
    /// The pixels, the size or the way of sampling changed.
    void Changed();
    /// The graphics device is about to draw new content into this texture.
    void Redrawn();

protected:
    /// Called with `drawing` held.
    void ApplySampling(QSGTexture& target) const;

    /// Held by the main thread while it changes what the drawing reads, and by the thread that draws while it
    /// reads: the pixels, the sampling and the copy on the device. Nothing else is locked while it is held.
    mutable QMutex drawing;

private:
    class Upload;
    class MipChainUpload;

    std::unique_ptr<QSGTexture> MakeUpload();

    QImage pixels;
    /// The mipmaps below `pixels`, halving down to a pixel, while they wait to go to the graphics device.
    /// A decoded picture brings them from its worker; any other has them made when it first goes.
    std::vector<QImage> smallerLevels;
    std::unique_ptr<QSGTexture> upload;
    /// The pixels were decoded here, and nothing else owns their memory.
    bool decodedPixels = false;
    /// The pixels are their file's halved.
    bool halved = false;
    /// The pixels changed since the copy on the device was made or last took them.
    bool uploadIsStale = false;
    /// The frame that last drew from the copy, which keeps it to its end.
    int drawnInFrame = -1;
    /// Whether the loss of the device takes the copy: set by the thread that draws, once, while it holds the
    /// texture.
    std::atomic<bool> uploadHeld = false;
    TextureWrapMode wrapU = TextureWrapMode::Clamp;
    TextureWrapMode wrapV = TextureWrapMode::Clamp;
    bool mipmaps = true;
};

} // namespace Vexlin
