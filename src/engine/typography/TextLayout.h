#pragma once

#include "engine/typography/RichText.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <limits>
#include <memory>

namespace Vexlin {

/// The room that a text is set in, and how. A side without a limit is infinite.
struct TextFrame {
    static constexpr qreal Unlimited = std::numeric_limits<qreal>::infinity();

    QFont font;
    qreal width = Unlimited;
    qreal height = Unlimited;
    int maximumLineCount = std::numeric_limits<int>::max();
    qreal lineHeight = 1;
    QTextOption::WrapMode wrapMode = QTextOption::NoWrap;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// The part of a span that lies on one line.
struct TextPiece {
    TextStyle style;
    QRectF bounds;
    qreal baseline = 0;
    qreal fontSize = 0;
    QList<QGlyphRun> glyphs;
    /// Where the glyphs' own positions count from.
    QPointF glyphOrigin;
};

/// A rich text broken into lines. Copies share the work.
class TextLayout {
public:
    TextLayout() : TextLayout({}, {}) {}
    TextLayout(const RichText& content, const TextFrame& frame);

    /// The largest whole size from `smallest` up to the frame's own at which all fits without breaking a
    /// word.
    static int FittingFontSize(const RichText& content, TextFrame frame, int smallest);

    /// As much of the text as fits, followed by `ending`.
    TextLayout Truncated(const QString& ending) const;

    bool Fits() const { return FirstOverflowingLine() == LineCount(); }
    QSizeF Size() const { return size; }
    int LineCount() const { return layout->lineCount(); }
    qreal FirstBaseline() const { return layout->lineAt(0).y() + layout->lineAt(0).ascent(); }
    const TextFrame& Frame() const { return frame; }

    QList<TextPiece> Pieces() const;

private:
    int PixelSizeOf(const TextStyle& style) const;
    QFont FontOf(const TextStyle& style) const;
    QList<QTextLayout::FormatRange> Formats() const;
    void BreakLines();
    qreal Advance(const QTextLine& line) const;
    int FirstOverflowingLine() const;
    TextPiece PieceOf(const QTextLine& line, int start, int end, const TextStyle& style) const;

    RichText content;
    TextFrame frame;
    std::shared_ptr<QTextLayout> layout;
    QSizeF size{0, 0};
};

} // namespace Vexlin
