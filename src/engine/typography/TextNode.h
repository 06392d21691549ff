#pragma once

#include "engine/rendering/FlatImageNode.h"
#include "engine/typography/TextItem.h"

#include <private/qquicktextnode_p.h>

namespace Vexlin {

/// Walks the pieces of a text in the order that they are drawn: marks first, then letters, then their lines.
class TextPainter {
public:
    virtual ~TextPainter() = default;

protected:
    /// A colour tag replaces `color`, but fades with its alpha. `tint` multiplies everything.
    void Paint(const TextItem& item, const QList<TextPiece>& pieces, Color color, Color tint);

    virtual void AddRectangle(const QRectF& place, Color color) = 0;
    virtual void AddGlyphs(const TextItem& item, QPointF origin, const QGlyphRun& glyphs, Color color) = 0;

private:
    void AddLetters(const TextItem& item, const TextPiece& piece, Color color);
    void AddLine(const TextPiece& piece, qreal shareBelowBaseline, Color color);
};

/// Draws a text with Qt's scalable glyphs, in batches of their own; for the styles that the sprite page's
/// letters have not.
class TextNode : public QQuickTextNode, TextPainter {
public:
    TextNode(TextItem& item, QPointF origin);

    void Add(const QList<TextPiece>& pieces, Color color, Color tint);

private:
    void AddRectangle(const QRectF& place, Color color) override;
    void AddGlyphs(const TextItem& item, QPointF origin, const QGlyphRun& glyphs, Color color) override;

    TextItem& item;
};

/// Draws a text in its plain style from the sprite page, so that it joins the batch of the boxes and icons
/// around it.
class FlatTextNode : public FlatImageNode, TextPainter {
public:
    /// False when a letter cannot be drawn from the page, and the text needs a `TextNode`.
    bool Show(const TextItem& item, QPointF origin, const QList<TextPiece>& pieces, Color color, Color tint);

private:
    void AddRectangle(const QRectF& place, Color color) override;
    void AddGlyphs(const TextItem& item, QPointF origin, const QGlyphRun& glyphs, Color color) override;

    QPointF shift;
    QList<FlatQuad> quads;
    bool missing = false;
};

} // namespace Vexlin
