#include "engine/rendering/Texture.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Workers.h"

#include <QQmlFile>
#include <QQuickWindow>
#include <private/qsgplaintexture_p.h>

namespace Vexlin {
namespace {

constexpr int BytesPerPixel = 4;
constexpr QRgb PlaceholderColor = 0xff3a3f4b;

/// The formats that the graphics device takes without another conversion.
QImage InDrawableFormat(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage DecodeImage(const QByteArray& bytes) {
    return InDrawableFormat(QImage::fromData(bytes));
}

TexturePtr TextureOrNull(const QImage& image) {
    return image.isNull() ? nullptr : Texture::FromImage(image);
}

TexturePtr SinglePixel(QRgb color) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(color);
    return Texture::FromImage(image);
}

int Wrap(int place, int length, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) {
        return std::clamp(place, 0, length - 1);
    }
    const int period = mode == TextureWrapMode::Mirror ? 2 * length : length;
    const int inPeriod = (place % period + period) % period;
    return inPeriod < length ? inPeriod : period - 1 - inPeriod;
}

QSGTexture::WrapMode SceneGraphWrapMode(TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) {
        return QSGTexture::ClampToEdge;
    }
    return mode == TextureWrapMode::Mirror ? QSGTexture::MirroredRepeat : QSGTexture::Repeat;
}

QHash<QString, std::function<TexturePtr(const QUrl&)>> schemeLoaders;

} // namespace

/// The copy on the graphics device. It keeps the shared image, so that mipmaps can be switched at any time.
class Texture::Upload : public QSGPlainTexture {
public:
    explicit Upload(const QImage& image) {
        m_retain_image = true;
        setImage(image);
    }
};

Texture::Texture(const QImage& image) : pixels(InDrawableFormat(image)) {}

Texture::~Texture() = default;

TexturePtr Texture::FromImage(const QImage& image) {
    return std::make_shared<Texture>(image);
}

TexturePtr Texture::Decode(const QByteArray& bytes) {
    return TextureOrNull(DecodeImage(bytes));
}

Task<TexturePtr> Texture::DecodeAsync(QByteArray bytes) {
    co_return TextureOrNull(co_await RunOnWorker([bytes] { return DecodeImage(bytes); }));
}

TexturePtr Texture::Load(const QUrl& resource) {
    static QHash<QUrl, std::weak_ptr<Texture>> loaded;
    if (resource.isEmpty()) {
        return nullptr;
    }
    if (const auto loader = schemeLoaders.value(resource.scheme())) {
        return loader(resource);
    }
    if (TexturePtr shared = loaded.value(resource).lock()) {
        return shared;
    }
    const TexturePtr texture = TextureOrNull(QImage(QQmlFile::urlToLocalFileOrQrc(resource)));
    if (!texture) {
        EngineLog::Error("Cannot load the texture " + resource.toString());
        return Placeholder();
    }
    loaded.insert(resource, texture);
    return texture;
}

void Texture::AddScheme(const QString& scheme, std::function<TexturePtr(const QUrl&)> loader) {
    schemeLoaders.insert(scheme, std::move(loader));
}

TexturePtr Texture::White() {
    static const TexturePtr white = SinglePixel(qRgb(255, 255, 255));
    return white;
}

TexturePtr Texture::Placeholder() {
    static const TexturePtr placeholder = SinglePixel(PlaceholderColor);
    return placeholder;
}

QSize Texture::Size() const {
    return pixels.size();
}

qint64 Texture::ByteCost() const {
    return qint64{BytesPerPixel} * Width() * Height();
}

QImage Texture::ToImage() {
    return pixels;
}

Color Texture::GetPixel(int x, int y) {
    const QImage image = ToImage();
    if (image.isNull()) {
        return Color::Clear();
    }
    const int row = image.height() - 1 - Wrap(y, image.height(), wrapV);
    return image.pixelColor(Wrap(x, image.width(), wrapU), row);
}

void Texture::SetImage(const QImage& image) {
    pixels = InDrawableFormat(image);
    if (upload) {
        upload->setImage(pixels);
    }
    emit Changed();
}

void Texture::SetWrapMode(TextureWrapMode u, TextureWrapMode v) {
    wrapU = u;
    wrapV = v;
    emit Changed();
}

void Texture::SetMipmaps(bool enabled) {
    mipmaps = enabled;
    emit Changed();
}

QSGTexture* Texture::SceneGraphTexture(QQuickWindow* window) {
    if (!upload) {
        upload = std::make_unique<Upload>(pixels);
        connect(window, &QQuickWindow::sceneGraphInvalidated, upload.get(), [this] { upload.reset(); });
    }
    ApplySampling(*upload);
    return upload.get();
}

void Texture::ApplySampling(QSGTexture& target) const {
    target.setFiltering(QSGTexture::Linear);
    target.setMipmapFiltering(mipmaps ? QSGTexture::Linear : QSGTexture::None);
    target.setHorizontalWrapMode(SceneGraphWrapMode(wrapU));
    target.setVerticalWrapMode(SceneGraphWrapMode(wrapV));
}

} // namespace Vexlin
