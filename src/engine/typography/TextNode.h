#pragma once

#include "engine/typography/TextItem.h"

#include <private/qquicktextnode_p.h>

namespace Vexlin {

/// Draws the pieces of a text with Qt's scalable glyphs: marks first, then letters, then their lines.
class TextNode : public QQuickTextNode {
public:
    TextNode(TextItem& item, QPointF origin);

    /// A colour tag replaces `color`, but fades with its alpha. `tint` multiplies everything.
    void Add(const QList<TextPiece>& pieces, Color color, Color tint);

private:
    void AddLetters(const TextPiece& piece, Color color);
    void AddLine(const TextPiece& piece, qreal shareBelowBaseline, Color color);

    const TextItem& item;
};

} // namespace Vexlin
