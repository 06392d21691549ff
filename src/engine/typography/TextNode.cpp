#include "engine/typography/TextNode.h"

namespace Vexlin {
namespace {

// Shares of the font's size.
constexpr qreal LineThickness = 0.06;
constexpr qreal UnderlineDepth = 0.12;
constexpr qreal StrikeOutDepth = -0.33;

} // namespace

TextNode::TextNode(TextItem& item, QPointF origin) : QQuickTextNode(&item), item(item) {
    QMatrix4x4 shift;
    shift.translate(QVector3D(origin));
    setMatrix(shift);
}

void TextNode::Add(const QList<TextPiece>& pieces, Color color, Color tint) {
    const Color fade = Color::White().WithAlpha(color.a) * tint;
    for (const TextPiece& piece : pieces) {
        if (piece.style.mark) {
            addRectangleNode(piece.bounds, *piece.style.mark * fade);
        }
    }
    for (const TextPiece& piece : pieces) {
        const Color own = piece.style.color.value_or(color.WithAlpha(1));
        const Color drawn = own.WithAlpha(piece.style.alpha.value_or(own.a)) * fade;
        if (drawn.a > 0) {
            AddLetters(piece, drawn);
        }
    }
}

void TextNode::AddLetters(const TextPiece& piece, Color color) {
    const Color styleColor = Color(item.StyleColor()) * Color::White().WithAlpha(color.a);
    for (const QGlyphRun& glyphs : piece.glyphs) {
        addGlyphs(piece.glyphOrigin, glyphs, color, QQuickText::TextStyle(item.Style()), styleColor);
    }
    if (piece.style.underline || item.Font().underline()) {
        AddLine(piece, UnderlineDepth, color);
    }
    if (piece.style.strikeOut || item.Font().strikeOut()) {
        AddLine(piece, StrikeOutDepth, color);
    }
}

void TextNode::AddLine(const TextPiece& piece, qreal shareBelowBaseline, Color color) {
    addRectangleNode({piece.bounds.left(), piece.baseline + shareBelowBaseline * piece.fontSize,
                      piece.bounds.width(), LineThickness * piece.fontSize},
                     color);
}

} // namespace Vexlin
