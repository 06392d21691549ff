/*
 * Turns the laid-out pieces of a text into rectangles and glyphs for the scene graph. One shared
 * walk settles the order, the colours and the places of the lines, and hands each result to two
 * virtual calls that the two nodes answer differently: one adds to a Qt text node at once, the
 * other gathers quads and shows them together at the end.
 */
#include "engine/typography/TextNode.h"

#include "engine/typography/GlyphPage.h"

namespace Vexlin {
namespace {

// Shares of the font's size.
constexpr qreal LineThickness = 0.06;
constexpr qreal UnderlineDepth = 0.12;
// Negative because y grows downwards: at size 100 a strike-out starts 33 above the baseline, an
// underline 12 below it.
constexpr qreal StrikeOutDepth = -0.33;

} // namespace

void TextPainter::Paint(const TextItem& item, const QList<TextPiece>& pieces, Color color, Color tint) {
    const Color fade = Color::White().WithAlpha(color.a) * tint;
    for (const TextPiece& piece : pieces) {
        if (piece.style.mark) {
            AddRectangle(piece.bounds, *piece.style.mark * fade);
        }
    }
    for (const TextPiece& piece : pieces) {
        // The plain colour is made opaque here because the fade already carries its alpha, which
        // would otherwise count twice. At alpha 0.5 and a white tint, a plain letter is drawn at
        // 0.5, and one whose style sets alpha 0.5 at 0.25.
        const Color own = piece.style.color.value_or(color.WithAlpha(1));
        const Color drawn = own.WithAlpha(piece.style.alpha.value_or(own.a)) * fade;
        if (drawn.a > 0) {
            AddLetters(item, piece, drawn);
        }
    }
}

void TextPainter::AddLetters(const TextItem& item, const TextPiece& piece, Color color) {
    for (const QGlyphRun& glyphs : piece.glyphs) {
        AddGlyphs(item, piece.glyphOrigin, glyphs, color);
    }
    if (piece.style.underline || item.Font().underline()) {
        AddLine(piece, UnderlineDepth, color);
    }
    if (piece.style.strikeOut || item.Font().strikeOut()) {
        AddLine(piece, StrikeOutDepth, color);
    }
}

void TextPainter::AddLine(const TextPiece& piece, qreal shareBelowBaseline, Color color) {
    AddRectangle({piece.bounds.left(), piece.baseline + shareBelowBaseline * piece.fontSize,
                  piece.bounds.width(), LineThickness * piece.fontSize},
                 color);
}

TextNode::TextNode(TextItem& item, QPointF origin) : QQuickTextNode(&item), item(item) {
    QMatrix4x4 shift;
    shift.translate(QVector3D(origin));
    setMatrix(shift);
}

void TextNode::Add(const QList<TextPiece>& pieces, Color color, Color tint) {
    Paint(item, pieces, color, tint);
}

void TextNode::AddRectangle(const QRectF& place, Color color) {
    addRectangleNode(place, color);
}

void TextNode::AddGlyphs(const TextItem& item, QPointF origin, const QGlyphRun& glyphs, Color color) {
    const Color styleColor = Color(item.StyleColor()) * Color::White().WithAlpha(color.a);
    addGlyphs(origin, glyphs, color, QQuickText::TextStyle(item.Style()), styleColor);
}

bool FlatTextNode::Show(const TextItem& item, QPointF origin, const QList<TextPiece>& pieces, Color color,
                        Color tint) {
    shift = origin;
    // The painting below only appends, so quads left from an earlier call would be drawn again.
    quads.clear();
    missing = false;
    Paint(item, pieces, color, tint);
    return !missing && ShowQuads(quads, GlyphPage::Page(), item.window());
}

void FlatTextNode::AddRectangle(const QRectF& place, Color color) {
    quads.append(GlyphPage::Solid(place.translated(shift), color));
}

void FlatTextNode::AddGlyphs(const TextItem&, QPointF origin, const QGlyphRun& glyphs, Color color) {
    // After the first run that the page lacks, later ones are not tried: Show then hands on none
    // of the quads.
    missing = missing || !GlyphPage::AddLetters(glyphs, origin + shift, color, quads);
}

} // namespace Vexlin
