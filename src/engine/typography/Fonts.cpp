#include "engine/typography/Fonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

namespace Vexlin::Fonts {
namespace {

// The icons lie in Unicode's private use area.
constexpr char16_t FirstIcon = 0xE000;
constexpr char16_t LastIcon = 0xF8FF;
/// More than the styles of every screen; a text whose size is animated makes a font for each size it passes.
constexpr qsizetype SharedFonts = 256;

QFont Scalable(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QHash<quint32, QChar> CharactersByGlyph() {
    QString characters;
    for (char16_t code = FirstIcon; code <= LastIcon; ++code) {
        characters.append(QChar(code));
    }
    const QList<quint32> glyphs = QRawFont::fromFont(Icons()).glyphIndexesForString(characters);
    QHash<quint32, QChar> found;
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        found.insert(glyphs[index], characters[index]);
    }
    found.remove(0);
    return found;
}

} // namespace

QFont Text(int pixelSize) {
    return Scalable(TextFamily, pixelSize);
}

QFont Icons(int pixelSize) {
    return Scalable(IconFamily, pixelSize);
}

QFont Shared(const QFont& font) {
    // Kept to the end: its fonts must not be ended after the application that they belong to.
    static auto* const fonts = new QSet<QFont>;
    if (const auto found = fonts->constFind(font); found != fonts->cend()) {
        return *found;
    }
    if (fonts->size() >= SharedFonts) {
        fonts->clear();
    }
    return *fonts->insert(font);
}

// The font holds each name as a ligature, so it is its own table of names.
QString IconCharacter(const QString& name) {
    // Never destroyed: a worker that paints icons ahead may still look a name up as the program ends.
    static const auto* const characters = new QHash<quint32, QChar>(CharactersByGlyph());
    QTextLayout layout(name, Icons());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1) {
        return {};
    }
    const auto found = characters->constFind(runs.first().glyphIndexes().first());
    return found == characters->cend() ? QString() : QString(*found);
}

} // namespace Vexlin::Fonts
