#include "engine/rendering/Texture.h"

#include "engine/events/EngineLog.h"
#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/PicturesAhead.h"
#include "engine/rendering/SpriteSheet.h"
#include "engine/tasks/Release.h"
#include "engine/tasks/Workers.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <private/qrhi_p.h>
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

/// How often a picture of `size` halves, rounded down as the mipmaps' levels are, and stays at least
/// `shownAt` both ways. A JPEG's decoder goes to an eighth at most.
int HalvingsFor(QSize size, QSize shownAt) {
    constexpr int MostHalvings = 3;
    int halvings = 0;
    while (halvings < MostHalvings && size.width() / 2 >= shownAt.width() &&
           size.height() / 2 >= shownAt.height() && size.width() > 1 && size.height() > 1) {
        size /= 2;
        ++halvings;
    }
    return halvings;
}

/// The picture, and whether it was halved for `shownAt`: a JPEG's decoder makes the smaller picture itself,
/// where any other is decoded whole and then halved.
std::pair<QImage, bool> DecodeFor(const QByteArray& bytes, QSize shownAt) {
    if (shownAt.isEmpty()) {
        return {DecodeImage(bytes), false};
    }
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    const QSize size = reader.size();
    const int halvings = size.isValid() ? HalvingsFor(size, shownAt) : 0;
    if (halvings > 0) {
        reader.setScaledSize(QSize(size.width() >> halvings, size.height() >> halvings));
    }
    QImage picture = InDrawableFormat(reader.read());
    const bool halved = !picture.isNull() && halvings > 0;
    return {std::move(picture), halved};
}

/// Each mipmap below a picture, at the sizes that the graphics device gives its levels: half of the one
/// above, rounded down, and never less than a pixel.
std::vector<QImage> SmallerLevels(const QImage& picture) {
    std::vector<QImage> levels;
    QSize size = picture.size();
    const QImage* above = &picture;
    while (!picture.isNull() && (size.width() > 1 || size.height() > 1)) {
        size = QSize(std::max(1, size.width() / 2), std::max(1, size.height() / 2));
        levels.push_back(above->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        above = &levels.back();
    }
    return levels;
}

/// What a decoding leaves once its result goes: nothing where a texture took the pixels, and otherwise the
/// pixels, which end on a worker as a texture's do.
void EndUntaken(Texture::Decoded* decoded) {
    if (!decoded->picture.isNull()) {
        ReleaseOnWorker(std::move(*decoded));
    }
    delete decoded;
}

bool AtLeast(QSize have, QSize wanted) {
    return have.width() >= wanted.width() && have.height() >= wanted.height();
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

bool DecodeSize::Covers(QSize have, QSize wanted) {
    return have.isEmpty() || (!wanted.isEmpty() && AtLeast(have, wanted));
}

bool DecodeSize::Grow(QSize shownAt) {
    const QMutexLocker locked(&lock);
    if (Covers(size, shownAt)) {
        return true;
    }
    if (taken) {
        return false;
    }
    size = shownAt.isEmpty() ? QSize() : size.expandedTo(shownAt);
    return true;
}

bool DecodeSize::MayCover(QSize shownAt) const {
    const QMutexLocker locked(&lock);
    return !taken || Covers(size, shownAt);
}

QSize DecodeSize::Asked() const {
    const QMutexLocker locked(&lock);
    return size;
}

QSize DecodeSize::Take() {
    const QMutexLocker locked(&lock);
    taken = true;
    return size;
}

/// The copy on the graphics device. It keeps the shared image, so that mipmaps can be switched at any time.
class Texture::Upload : public QSGPlainTexture {
public:
    explicit Upload(const QImage& image) {
        m_retain_image = true;
        setImage(image);
    }
};

/// The copy on the graphics device of a picture whose mipmaps were made here, on a worker for a decoded one:
/// the device takes them as they are, where the software rasteriser would otherwise filter every level on the
/// thread that draws.
class Texture::MipChainUpload : public QSGTexture {
public:
    MipChainUpload(const QImage& picture, std::vector<QImage> smaller)
        : size(picture.size()), alpha(picture.hasAlphaChannel()) {
        levels.reserve(smaller.size() + 1);
        levels.push_back(picture);
        std::ranges::move(smaller, std::back_inserter(levels));
    }

    qint64 comparisonKey() const override { return qint64(quintptr(this)); }
    QRhiTexture* rhiTexture() const override { return texture.get(); }
    QSize textureSize() const override { return size; }
    bool hasAlphaChannel() const override { return alpha; }
    bool hasMipmaps() const override { return true; }

    void commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* batch) override {
        if (texture || levels.empty()) {
            return;
        }
        // The pixels are in the order of QImage's 32-bit formats, which is BGRA in memory on this machine.
        const bool takesOurOrder = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
        texture.reset(rhi->newTexture(takesOurOrder ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8, size, 1,
                                      QRhiTexture::MipMapped));
        if (!texture->create()) {
            texture.reset();
            return;
        }
        QList<QRhiTextureUploadEntry> entries;
        for (int level = 0; level < int(levels.size()); ++level) {
            const QImage& image = levels[level];
            entries.append({0, level,
                            QRhiTextureSubresourceUploadDescription(
                                takesOurOrder ? image : image.convertToFormat(ReorderedFormat(image)))});
        }
        QRhiTextureUploadDescription description;
        description.setEntries(entries.cbegin(), entries.cend());
        batch->uploadTexture(texture.get(), description);
        // The device has its copy now.
        levels.clear();
    }

private:
    static QImage::Format ReorderedFormat(const QImage& image) {
        return image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBX8888;
    }

    QSize size;
    bool alpha;
    std::vector<QImage> levels;
    std::unique_ptr<QRhiTexture> texture;
};

Texture::Texture(const QImage& image) : pixels(InDrawableFormat(image)) {}

Texture::~Texture() {
    if (uploadHeld) {
        DrawingThread::ReleaseCopy(&upload);
    }
    // A decoded picture's pixels take pages of their own, and giving them back to the system costs the thread
    // that frees them: on the main thread, the frame that ends a card. Nothing else owns their memory.
    if (decodedPixels) {
        ReleaseOnWorker(Decoded{std::move(pixels), std::move(smallerLevels)});
    }
}

TexturePtr Texture::FromImage(const QImage& image) {
    return std::make_shared<Texture>(image);
}

TexturePtr Texture::Decode(const QByteArray& bytes) {
    const TexturePtr texture = TextureOrNull(DecodeImage(bytes));
    if (texture) {
        texture->decodedPixels = true;
    }
    return texture;
}

Task<TexturePtr> Texture::DecodeAsync(QByteArray bytes) {
    co_return FromDecoded(co_await DecodeOnWorker(std::move(bytes)));
}

Task<std::shared_ptr<Texture::Decoded>> Texture::DecodeOnWorker(QByteArray bytes, DecodeSizePtr size) {
    return RunOnWorker(
        [bytes = std::move(bytes), size = std::move(size)] { return DecodeOnThisWorker(bytes, size); });
}

std::shared_ptr<Texture::Decoded> Texture::DecodeOnThisWorker(const QByteArray& bytes,
                                                              const DecodeSizePtr& size) {
    auto [picture, halved] = DecodeFor(bytes, size ? size->Take() : QSize());
    std::vector<QImage> smaller = SmallerLevels(picture);
    return {new Decoded{std::move(picture), std::move(smaller), halved}, EndUntaken};
}

TexturePtr Texture::FromDecoded(const std::shared_ptr<Decoded>& decoded) {
    const TexturePtr texture = TextureOrNull(decoded->picture);
    if (texture) {
        // The texture's copy shares the pixels, which the task's result lets go of here.
        decoded->picture = {};
        texture->smallerLevels = std::exchange(decoded->smallerLevels, {});
        texture->decodedPixels = true;
        texture->halved = decoded->halved;
    }
    return texture;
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
    QImage picture = PicturesAhead::Take(resource);
    if (picture.isNull()) {
        picture = QImage(QQmlFile::urlToLocalFileOrQrc(resource));
    }
    const TexturePtr texture = TextureOrNull(picture);
    if (!texture) {
        EngineLog::Error("Cannot load the texture " + resource.toString());
        return Placeholder();
    }
    loaded.insert(resource, texture);
    // A small picture of the app's own draws from the page of the boxes' white, in one batch with them.
    SpriteSheet::Share(texture);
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

bool Texture::Serves(QSize shownAt) const {
    return !halved || (!shownAt.isEmpty() && AtLeast(Size(), shownAt));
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
    QImage drawable = InDrawableFormat(image);
    {
        // The copy on the device takes the pixels as the next frame first draws it, on the thread that draws.
        const QMutexLocker locked(&drawing);
        pixels = std::move(drawable);
        smallerLevels.clear();
        decodedPixels = false;
        halved = false;
        uploadIsStale = upload != nullptr;
    }
    emit Changed();
}

void Texture::SetWrapMode(TextureWrapMode u, TextureWrapMode v) {
    {
        const QMutexLocker locked(&drawing);
        wrapU = u;
        wrapV = v;
    }
    emit Changed();
}

void Texture::SetMipmaps(bool enabled) {
    {
        const QMutexLocker locked(&drawing);
        mipmaps = enabled;
    }
    emit Changed();
}

QSGTexture* Texture::SceneGraphTexture(QQuickWindow*) {
    if (!uploadHeld.load(std::memory_order_relaxed)) {
        // The copy goes with the device, on the thread that draws, however the texture may be ending.
        DrawingThread::HoldCopy(&upload, [this] {
            const QMutexLocker invalidated(&drawing);
            uploadIsStale = false;
            return std::exchange(upload, {});
        });
        uploadHeld = true;
    }
    const QMutexLocker locked(&drawing);
    // A frame draws from one copy throughout: pixels that come while it draws wait for the next frame, since
    // what it drew before still reads the copy that it had.
    const int frame = DrawingThread::SyncedFrames();
    if (std::exchange(drawnInFrame, frame) != frame && std::exchange(uploadIsStale, false)) {
        if (auto* const plain = dynamic_cast<Upload*>(upload.get())) {
            plain->setImage(pixels);
        } else {
            // The mipmaps that went to the device show the old picture; a plain copy takes the new one.
            upload.reset();
        }
    }
    if (!upload) {
        upload = MakeUpload();
    }
    ApplySampling(*upload);
    return upload.get();
}

std::unique_ptr<QSGTexture> Texture::MakeUpload() {
    // The levels are sent once; a copy made again after the device was lost halves the picture again.
    std::vector<QImage> smaller = std::exchange(smallerLevels, {});
    if (mipmaps && smaller.empty()) {
        // A picture made here has no levels yet. Halving it costs little, where the device would draw every
        // level on the thread that draws, and a software rasteriser compiles its programs for that anew at
        // every launch.
        smaller = SmallerLevels(pixels);
    }
    if (mipmaps && !smaller.empty()) {
        return std::make_unique<MipChainUpload>(pixels, std::move(smaller));
    }
    return std::make_unique<Upload>(pixels);
}

void Texture::ApplySampling(QSGTexture& target) const {
    target.setFiltering(QSGTexture::Linear);
    target.setMipmapFiltering(mipmaps ? QSGTexture::Linear : QSGTexture::None);
    target.setHorizontalWrapMode(SceneGraphWrapMode(wrapU));
    target.setVerticalWrapMode(SceneGraphWrapMode(wrapV));
}

} // namespace Vexlin
