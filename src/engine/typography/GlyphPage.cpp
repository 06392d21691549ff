#include "engine/typography/GlyphPage.h"

#include "engine/rendering/SpriteSheet.h"

#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <private/qdistancefield_p.h>
#include <private/qfontengine_p.h>
#include <private/qrawfont_p.h>

#include <cmath>
#include <vector>

namespace Vexlin::GlyphPage {
namespace {

/// A letter on the page: where, and the rectangle that its distances cover, in pixels of its font at the
/// size that they are made at, from its pen position on the baseline. An empty one, such as a space, draws
/// nothing.
struct Letter {
    Rect area;
    QRectF box;
    int channel = 0;
    bool empty = false;
};

/// The letters of one font, made from its outlines at a size fine enough for the distances.
struct FontLetters {
    QString key;
    QRawFont reference;
    /// The size, in pixels, at which a texel of the distances is a pixel of the font.
    int baseSize = 0;
    int margin = 0;
    int scale = 1;
    bool doubleResolution = false;
    bool drawable = false;
    QHash<quint32, std::optional<Letter>> letters;
};

/// What tells one font from another: a size of it is made from the same outlines.
QString KeyOf(const QRawFont& font) {
    return QString("%1|%2|%3|%4")
        .arg(font.familyName(), font.styleName())
        .arg(int(font.weight()))
        .arg(int(font.style()));
}

bool HasOutlines(const QRawFont& font) {
    const QFontEngine* engine = QRawFontPrivate::get(font)->fontEngine;
    return engine && engine->isSmoothlyScalable && !engine->hasUnreliableGlyphOutline() &&
           engine->glyphFormat != QFontEngine::Format_ARGB;
}

FontLetters& LettersOf(const QRawFont& font) {
    static std::vector<std::unique_ptr<FontLetters>> fonts;
    const QString key = KeyOf(font);
    for (const auto& known : fonts) {
        if (known->key == key) {
            return *known;
        }
    }
    auto letters = std::make_unique<FontLetters>();
    letters->key = key;
    // Thin strokes need the distances made at a finer size to keep them.
    const bool thin = qt_fontHasNarrowOutlines(font);
    letters->baseSize = QT_DISTANCEFIELD_BASEFONTSIZE(thin);
    letters->scale = QT_DISTANCEFIELD_SCALE(thin);
    letters->margin = QT_DISTANCEFIELD_RADIUS(thin) / letters->scale;
    letters->reference = font;
    letters->reference.setPixelSize(letters->baseSize * letters->scale);
    letters->drawable = HasOutlines(font);
    letters->doubleResolution = thin;
    fonts.push_back(std::move(letters));
    return *fonts.back();
}

std::optional<Letter> Make(const FontLetters& font, quint32 glyph) {
    const QPainterPath path = font.reference.pathForGlyph(glyph);
    const QRectF outline = path.boundingRect();
    if (outline.isEmpty()) {
        return Letter{.empty = true};
    }
    const QDistanceField distances(path, glyph, font.doubleResolution);
    if (distances.isNull()) {
        return std::nullopt;
    }
    const QImage values(distances.constBits(), distances.width(), distances.height(), distances.width(),
                        QImage::Format_Grayscale8);
    const std::optional<SpriteSheet::Packed> place = SpriteSheet::Pack(values);
    if (!place) {
        return std::nullopt;
    }
    const QPointF corner = outline.topLeft() / font.scale - QPointF(font.margin, font.margin);
    return Letter{.area = place->area,
                  .box = {corner, QSizeF(distances.width(), distances.height())},
                  .channel = place->channel};
}

} // namespace

bool AddLetters(const QGlyphRun& glyphs, QPointF origin, Color color, QList<FlatQuad>& quads) {
    const QRawFont font = glyphs.rawFont();
    FontLetters& letters = LettersOf(font);
    if (!letters.drawable) {
        return false;
    }
    const qreal scale = font.pixelSize() / letters.baseSize;
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        auto found = letters.letters.find(indexes[i]);
        if (found == letters.letters.end()) {
            found = letters.letters.insert(indexes[i], Make(letters, indexes[i]));
        }
        if (!*found) {
            return false;
        }
        const Letter& letter = **found;
        if (!letter.empty) {
            const QPointF pen = origin + positions[i];
            quads.append({.place = {pen + letter.box.topLeft() * scale, letter.box.size() * scale},
                          .area = letter.area,
                          .color = color,
                          .distances = letter.channel});
        }
    }
    return true;
}

FlatQuad Solid(const QRectF& place, Color color) {
    return {.place = place, .area = SpriteSheet::PlaceOf(Texture::White().get())->area, .color = color};
}

TexturePtr Page() {
    return SpriteSheet::PlaceOf(Texture::White().get())->page;
}

} // namespace Vexlin::GlyphPage
