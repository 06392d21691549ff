#pragma once

#include "engine/tasks/Task.h"
#include "engine/text/Color.h"

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QQuickWindow;
class QSGTexture;

namespace Vexlin {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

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
    /// A picture that ships with the app, shared by all who ask. A broken one is logged and gives the
    /// placeholder; an empty address gives null.
    static TexturePtr Load(const QUrl& resource);
    /// Has `Load` ask `loader` for the addresses of one scheme, such as "icon".
    static void AddScheme(const QString& scheme, std::function<TexturePtr(const QUrl&)> loader);
    static TexturePtr White();
    static TexturePtr Placeholder();

    virtual QSize Size() const;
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

    /// For `updatePaintNode`. The texture stays the owner, so the node must hold the `TexturePtr`.
    virtual QSGTexture* SceneGraphTexture(QQuickWindow* window);

    /// Says, while the scene is synchronised, that a node draws the picture flat where the whole of it would
    /// cover `detail` device pixels. `FlatSceneGraphTexture` then gives the device only the mipmaps from the
    /// smallest level that still covers the largest such size, which samples as the whole chain does there:
    /// a card picture in a grid cell sends a quarter of its pixels or less.
    void DrawFlatAt(QSize detail);
    /// What a node that said `DrawFlatAt` draws from. The whole picture once anything draws it another way,
    /// or without mipmaps.
    QSGTexture* FlatSceneGraphTexture(QQuickWindow* window);

signals:
    /// The pixels, the size or the way of sampling changed.
    void Changed();
    /// The graphics device is about to draw new content into this texture.
    void Redrawn();

protected:
    void ApplySampling(QSGTexture& target) const;

private:
    class Upload;
    class MipChainUpload;

    std::unique_ptr<QSGTexture> MakeUpload(int level = 0);
    /// The smallest mipmap that covers `detail` device pixels: 0 for the picture itself, 1 for its half.
    int CoveringLevel(QSize detail) const;
    void WatchDevice(QQuickWindow* window, QSGTexture* copy);

    QImage pixels;
    /// The mipmaps below `pixels`, halving down to a pixel, while they wait to go to the graphics device.
    /// A decoded picture brings them from its worker; any other has them made when it first goes.
    std::vector<QImage> smallerLevels;
    std::unique_ptr<QSGTexture> upload;
    /// The levels from `flatLevel` down, for flat drawing, while nothing needs the whole picture.
    std::unique_ptr<QSGTexture> flatUpload;
    int flatLevel = 0;
    /// The largest size that flat drawing has asked for.
    QSize flatDetail;
    TextureWrapMode wrapU = TextureWrapMode::Clamp;
    TextureWrapMode wrapV = TextureWrapMode::Clamp;
    bool mipmaps = true;
};

} // namespace Vexlin
