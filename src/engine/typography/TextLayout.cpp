#include "engine/typography/TextLayout.h"

#include "engine/typography/Fonts.h"

namespace Vexlin {
namespace {

/// Wider than any line, and still within Qt's fixed-point numbers.
constexpr qreal EndlessLine = 1'000'000;
/// Sizes pass through floats and fixed-point numbers, and must still fit themselves.
constexpr qreal Slack = 0.5;
constexpr int LargestFontSize = 1000;
/// Icons stand on the baseline; this share of their size lower, they are centred on the capitals.
constexpr qreal IconDrop = 0.14;

/// How many of the texts broken last are kept: a screen's labels measured, then laid out at their width,
/// and the same words in each cell of a list.
constexpr qsizetype RememberedLayouts = 256;

/// What the lines of a text depend on: its height and line count only decide what of it shows.
struct LayoutKey {
    QString text;
    /// Where each style starts and ends: the text's own list, shared rather than copied.
    QList<TextSpan> spans;
    QFont font;
    qreal width = 0;
    qreal lineHeight = 1;
    QTextOption::WrapMode wrapMode = QTextOption::NoWrap;
    Qt::Alignment alignment;

    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0) {
    // The font's name is slow to make; texts in one room differ mostly in their words and size anyway.
    return qHashMulti(seed, key.text, key.width, key.font.pixelSize(), key.font.weight(), key.spans.size());
}

struct BrokenLines {
    std::shared_ptr<QTextLayout> layout;
    QSizeF size;
};

/// The lines of the texts broken last, shared by every layout of the same text in the same room; for the
/// main thread. Laying a text out is most of what a label costs to make, and each is laid out several times
/// before it settles: measured, then broken at its width, then again as its font or room changes.
class RememberedLines {
public:
    const BrokenLines* Find(const LayoutKey& key) const {
        const auto found = lines.constFind(key);
        return found == lines.cend() ? nullptr : &*found;
    }

    void Keep(const LayoutKey& key, BrokenLines broken) {
        if (lines.size() >= RememberedLayouts) {
            lines.remove(order.takeFirst());
        }
        order.append(key);
        lines.insert(key, std::move(broken));
    }

private:
    QHash<LayoutKey, BrokenLines> lines;
    /// Oldest first.
    QList<LayoutKey> order;
};

RememberedLines& Remembered() {
    // Kept to the end: its fonts must not be ended after the application that they belong to.
    static auto* const remembered = new RememberedLines;
    return *remembered;
}

} // namespace

TextLayout::TextLayout(const RichText& content, const TextFrame& frame) : content(content), frame(frame) {
    const Qt::Alignment alignment = std::isinf(frame.width) ? Qt::AlignLeft : frame.alignment;
    const LayoutKey key{.text = content.text,
                        .spans = content.spans,
                        .font = frame.font,
                        .width = frame.width,
                        .lineHeight = frame.lineHeight,
                        .wrapMode = frame.wrapMode,
                        .alignment = alignment};
    if (const BrokenLines* known = Remembered().Find(key)) {
        layout = known->layout;
        size = known->size;
        return;
    }
    layout =
        std::make_shared<QTextLayout>(QString(content.text).replace('\n', QChar::LineSeparator), frame.font);
    QTextOption option(alignment);
    option.setWrapMode(frame.wrapMode);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->setFormats(Formats());
    layout->setCacheEnabled(true);
    BreakLines();
    Remembered().Keep(key, {layout, size});
}

int TextLayout::FittingFontSize(const RichText& content, TextFrame frame, int smallest) {
    if (frame.wrapMode == QTextOption::WrapAtWordBoundaryOrAnywhere) {
        frame.wrapMode = QTextOption::WordWrap;
    }
    int largest = frame.font.pixelSize();
    smallest = std::clamp(smallest, 1, largest);
    // The full size is tried first, since it usually fits.
    for (int tried = largest; smallest < largest; tried = (smallest + largest + 1) / 2) {
        frame.font.setPixelSize(tried);
        if (const TextLayout layout(content, frame);
            layout.Fits() && layout.size.height() <= frame.height + Slack) {
            smallest = tried;
        } else {
            largest = tried - 1;
        }
    }
    return smallest;
}

TextLayout TextLayout::Truncated(const QString& ending) const {
    const int overflowing = FirstOverflowingLine();
    if (overflowing == LineCount()) {
        return *this;
    }
    // A line that is only too wide is cut itself; one that is too low goes, and the line above is cut.
    const QTextLine first = layout->lineAt(overflowing);
    const bool isTooLow =
        overflowing >= frame.maximumLineCount || first.rect().bottom() > frame.height + Slack;
    const QTextLine last = layout->lineAt(isTooLow ? std::max(overflowing - 1, 0) : overflowing);
    const qreal right = last.naturalTextRect().left() + std::min(frame.width, last.naturalTextWidth());

    for (int length = last.xToCursor(right);; length = layout->previousCursorPosition(length)) {
        while (length > last.textStart() && content.text[length - 1].isSpace()) {
            --length;
        }
        const TextLayout cut(content.Truncated(length, ending), frame);
        if (cut.Fits() || length <= last.textStart()) {
            return cut;
        }
    }
}

QList<TextPiece> TextLayout::Pieces() const {
    QList<TextPiece> pieces;
    for (int index = 0; index < LineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        int lineEnd = line.textStart() + line.textLength();
        while (lineEnd > line.textStart() && content.text[lineEnd - 1].isSpace()) {
            --lineEnd;
        }
        for (const TextSpan& span : content.spans) {
            const int start = std::max(span.start, line.textStart());
            const int end = std::min(span.End(), lineEnd);
            if (start < end) {
                pieces.append(PieceOf(line, start, end, span.style));
            }
        }
    }
    return pieces;
}

int TextLayout::PixelSizeOf(const TextStyle& style) const {
    return std::clamp(qRound(style.size.For(float(frame.font.pixelSize()))), 1, LargestFontSize);
}

QFont TextLayout::FontOf(const TextStyle& style) const {
    const int pixelSize = PixelSizeOf(style);
    if (style.isIcon) {
        return Fonts::Icons(pixelSize);
    }
    QFont font = frame.font;
    font.setPixelSize(pixelSize);
    if (style.bold) {
        font.setWeight(std::max(font.weight(), QFont::Bold));
    }
    if (style.italic) {
        font.setItalic(true);
    }
    if (style.usesTextFamily) {
        font.setFamily(Fonts::TextFamily);
    }
    return font;
}

// Only fonts become formats. Colours are applied when drawing, so that they never move a glyph.
QList<QTextLayout::FormatRange> TextLayout::Formats() const {
    QList<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : content.spans) {
        if (const QFont font = FontOf(span.style); font != frame.font) {
            formats.append({.start = span.start, .length = span.length});
            formats.last().format.setFont(font);
        }
    }
    return formats;
}

void TextLayout::BreakLines() {
    qreal top = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(std::min(frame.width, EndlessLine));
        line.setPosition({0, top});
        size = size.expandedTo({line.naturalTextWidth(), top + line.height()});
        top += Advance(line);
    }
    layout->endLayout();
}

qreal TextLayout::Advance(const QTextLine& line) const {
    const int lastCharacter = line.textStart() + line.textLength() - 1;
    const auto span = std::ranges::upper_bound(content.spans, lastCharacter, {}, &TextSpan::End);
    if (span != content.spans.end() && span->style.lineHeight) {
        return span->style.lineHeight->For(float(line.height()));
    }
    return line.height() * frame.lineHeight;
}

int TextLayout::FirstOverflowingLine() const {
    for (int index = 0; index < LineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        const bool isTooLow = index >= frame.maximumLineCount || line.rect().bottom() > frame.height + Slack;
        // The first line is shown however low the frame is.
        if ((index > 0 && isTooLow) || line.naturalTextWidth() > frame.width + Slack) {
            return index;
        }
    }
    return LineCount();
}

TextPiece TextLayout::PieceOf(const QTextLine& line, int start, int end, const TextStyle& style) const {
    const qreal fontSize = PixelSizeOf(style);
    const qreal shift = (style.isIcon ? IconDrop * fontSize : 0) - style.rise.For(float(fontSize));
    const QRectF bounds(QPointF(line.cursorToX(start), line.y()),
                        QPointF(line.cursorToX(end), line.y() + line.height()));
    return {.style = style,
            .bounds = bounds.normalized(),
            .baseline = line.y() + line.ascent() + shift,
            .fontSize = fontSize,
            .glyphs = line.glyphRuns(start, end - start),
            .glyphOrigin = {0, shift}};
}

} // namespace Vexlin
