#include "engine/typography/GlyphPage.h"

#include "engine/rendering/SpriteSheet.h"

#include <QHash>
#include <QMutex>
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

/// The distances from a letter's outline before they go onto the page: null values when they could not be
/// made, none at all for a letter that draws nothing.
struct Distances {
    QImage values;
    QRectF outline;
    bool empty = false;
};

/// How the distances of a font's letters are made, from its outlines at a size fine enough for them.
struct Reference {
    QRawFont font;
    /// The size, in pixels, at which a texel of the distances is a pixel of the font.
    int baseSize = 0;
    int margin = 0;
    int scale = 1;
    bool doubleResolution = false;

    explicit Reference(const QRawFont& of) : font(of) {
        // Thin strokes need the distances made at a finer size to keep them.
        const bool thin = qt_fontHasNarrowOutlines(of);
        baseSize = QT_DISTANCEFIELD_BASEFONTSIZE(thin);
        scale = QT_DISTANCEFIELD_SCALE(thin);
        margin = QT_DISTANCEFIELD_RADIUS(thin) / scale;
        font.setPixelSize(baseSize * scale);
        doubleResolution = thin;
    }

    Distances Make(quint32 glyph) const {
        const QPainterPath path = font.pathForGlyph(glyph);
        const QRectF outline = path.boundingRect();
        if (outline.isEmpty()) {
            return {.empty = true};
        }
        const QDistanceField distances(path, glyph, doubleResolution);
        if (distances.isNull()) {
            return {};
        }
        // A copy, since the field's bits go with it.
        return {.values = QImage(distances.constBits(), distances.width(), distances.height(),
                                 distances.width(), QImage::Format_Grayscale8)
                              .copy(),
                .outline = outline};
    }
};

/// What tells one font from another: a size of it is made from the same outlines.
QString KeyOf(const QRawFont& font) {
    return QString("%1|%2|%3|%4")
        .arg(font.familyName(), font.styleName())
        .arg(int(font.weight()))
        .arg(int(font.style()));
}

/// Letters made on a worker before they are asked for, by font and letter, waiting to go onto the page.
struct AheadLetters {
    QMutex lock;
    QHash<QString, QHash<quint32, Distances>> fonts;

    std::optional<Distances> Take(const QString& key, quint32 glyph) {
        const QMutexLocker locked(&lock);
        const auto font = fonts.find(key);
        if (font == fonts.end()) {
            return std::nullopt;
        }
        const auto found = font->find(glyph);
        if (found == font->end()) {
            return std::nullopt;
        }
        Distances made = std::move(*found);
        font->erase(found);
        return made;
    }

    void Put(const QString& key, quint32 glyph, Distances made) {
        const QMutexLocker locked(&lock);
        fonts[key].insert(glyph, std::move(made));
    }
};

AheadLetters& Ahead() {
    static AheadLetters ahead;
    return ahead;
}

/// The letters of one font.
struct FontLetters {
    QString key;
    Reference reference;
    bool drawable = false;
    QHash<quint32, std::optional<Letter>> letters;
};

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
    fonts.push_back(std::make_unique<FontLetters>(
        FontLetters{.key = key, .reference = Reference(font), .drawable = HasOutlines(font)}));
    return *fonts.back();
}

/// Puts a letter on the page: the one made ahead if it is ready, otherwise made now.
std::optional<Letter> Make(const FontLetters& font, quint32 glyph) {
    std::optional<Distances> made = Ahead().Take(font.key, glyph);
    if (!made) {
        made = font.reference.Make(glyph);
    }
    if (made->empty) {
        return Letter{.empty = true};
    }
    if (made->values.isNull()) {
        return std::nullopt;
    }
    const std::optional<SpriteSheet::Packed> place = SpriteSheet::Pack(made->values);
    if (!place) {
        return std::nullopt;
    }
    const Reference& reference = font.reference;
    const QPointF corner =
        made->outline.topLeft() / reference.scale - QPointF(reference.margin, reference.margin);
    return Letter{
        .area = place->area, .box = {corner, QSizeF(made->values.size())}, .channel = place->channel};
}

} // namespace

bool AddLetters(const QGlyphRun& glyphs, QPointF origin, Color color, QList<FlatQuad>& quads) {
    const QRawFont font = glyphs.rawFont();
    FontLetters& letters = LettersOf(font);
    if (!letters.drawable) {
        return false;
    }
    const qreal scale = font.pixelSize() / letters.reference.baseSize;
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

Task<> MakeAhead(const QFont& font, const QString& characters) {
    return RunOnWorker([font, characters] {
        // A font of its own, since a font's engine belongs to the thread that made it.
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid() || !HasOutlines(raw)) {
            return;
        }
        const QString key = KeyOf(raw);
        const Reference reference(raw);
        for (const quint32 glyph : raw.glyphIndexesForString(characters)) {
            if (glyph != 0) {
                Ahead().Put(key, glyph, reference.Make(glyph));
            }
        }
    });
}

FlatQuad Solid(const QRectF& place, Color color) {
    return {.place = place, .area = SpriteSheet::PlaceOf(Texture::White().get())->area, .color = color};
}

TexturePtr Page() {
    return SpriteSheet::PlaceOf(Texture::White().get())->page;
}

} // namespace Vexlin::GlyphPage
