/*
 * Turns an asset path into encoded bytes and their content type. DrawAsset splits the path and
 * hands it to the image or the video branch, and a path that neither recognises gives nullopt.
 * Videos are drawn through a callback that renders the frame for a given moment, which EncodeLoop
 * turns into an MP4.
 */
#include "sandbox/art/Art.h"

#include "sandbox/art/Banners.h"
#include "sandbox/art/CardPainter.h"
#include "sandbox/art/Pictures.h"
#include "sandbox/art/Video.h"

#include <QBuffer>

namespace Vexlin::Sandbox {
namespace {

using namespace Art;

constexpr double VideoScale = 0.5;
constexpr int JpegQuality = 90;
constexpr int PngQuality = 70; // For a PNG this only trades size for speed.

// A null picture means that there is no such asset and gives nullopt, while a picture that cannot
// be saved throws.
std::optional<Asset> ImageAsset(const Catalogue& catalogue, const QString& folder, const QString& file) {
    const bool isPng = file.endsWith(".png");
    if (!isPng && !file.endsWith(".jpg")) {
        return std::nullopt;
    }
    const QImage picture = DrawPicture(catalogue, folder, file);
    if (picture.isNull()) {
        return std::nullopt;
    }
    QBuffer buffer;
    if (!picture.save(&buffer, isPng ? "png" : "jpeg", isPng ? PngQuality : JpegQuality)) {
        throw std::runtime_error("Cannot encode " + file.toStdString());
    }
    return Asset{buffer.data(), isPng ? "image/png" : "image/jpeg"};
}

// Background and frame do not change, so they are rendered once and reused; only the subject is
// redrawn for each moment.
Asset CardVideo(const CardPainter& card) {
    const QImage background =
        Render(CardSize, VideoScale, [&](QPainter& painter) { card.DrawBackground(painter); });
    const QImage frame = Render(CardSize, VideoScale, [&](QPainter& painter) { card.DrawFrame(painter); });
    const auto frameAt = [&](double moment) {
        return Render(CardSize, VideoScale, [&](QPainter& painter) {
            const QRectF whole({}, CardSize);
            // The background is drawn 30 units wider on each side so that its slide shows no gap:
            // at moment 1 it has moved 28 to the left and still reaches 2 past the right edge.
            painter.drawImage(whole.adjusted(-30, -42, 30, 42).translated(-28 * moment, 0), background);
            card.DrawSubject(painter, moment);
            painter.drawImage(whole, frame);
        });
    };
    return {EncodeLoop(frameAt), "video/mp4"};
}

Asset NewsVideo(const Catalogue& catalogue, const QString& name) {
    const auto frameAt = [&](double moment) {
        return Render(BannerSize, VideoScale,
                      [&](QPainter& painter) { DrawBanner(painter, BannerSize, catalogue, name, moment); });
    };
    return {EncodeLoop(frameAt), "video/mp4"};
}

std::optional<Asset> VideoAsset(const Catalogue& catalogue, const QString& folder, const QString& file) {
    if (folder == "news" && file.endsWith(".mp4")) {
        return NewsVideo(catalogue, file.section('.', 0, -2));
    }
    // The card id is the text before the first underscore, "card-1" in "card-1_sd.mp4". The full
    // name is compared below, so other suffixes are turned down.
    const Card* card = catalogue.cards.Find(file.section('_', 0, 0));
    if (folder == "players" && card && card->hasVideo && file == card->id + "_sd.mp4") {
        return CardVideo(CardPainter(catalogue, *card));
    }
    return std::nullopt;
}

} // namespace

std::optional<Asset> DrawAsset(const Catalogue& catalogue, const QString& path) {
    // "/images/players/card-1_lg.jpg" splits into "images", "players" and "card-1_lg.jpg". Deeper
    // paths keep their middle levels together as the folder, as "a/b" in "images/a/b/c.png".
    const QString relative = path.startsWith('/') ? path.mid(1) : path;
    const QString kind = relative.section('/', 0, 0);
    const QString folder = relative.section('/', 1, -2);
    const QString file = relative.section('/', -1);
    if (kind == "images") {
        return ImageAsset(catalogue, folder, file);
    }
    if (kind == "videos") {
        return VideoAsset(catalogue, folder, file);
    }
    return std::nullopt;
}

} // namespace Vexlin::Sandbox
