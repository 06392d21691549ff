/*
 * Finds the matches of a search in rich text and wraps them without breaking the tags around them.
 * MarkText runs the search and asks IsInTag about each match; HighlightText supplies a pattern
 * that makes only the matches visible.
 */
#include "core/localization/TextHighlights.h"

#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"

#include <QRegularExpression>

namespace Vexlin::TextHighlights {
namespace {

constexpr qsizetype Nowhere = -1;

/// The position of the first "<", ">" or "," met when walking from `position` by `step`.
qsizetype FindDelimiter(const QString& text, qsizetype position, int step) {
    for (; position >= 0 && position < text.size(); position += step) {
        if (QStringView(u"<>,").contains(text[position])) {
            return position;
        }
    }
    return Nowhere;
}

// Walks left from the last letter of the match to the nearest delimiter. In "<b>bold", the first
// "b" meets "<" and then finds ">" on its right, so it lies in a tag; the second meets a ">" that
// stands before the match, so it does not. A match that itself spans the ">", such as "b>b",
// counts as in the tag when "<" is the next delimiter to the left.
bool IsInTag(const QString& text, qsizetype matchStart, qsizetype matchLength) {
    const auto holds = [&](qsizetype position, char character) {
        return position != Nowhere && text[position] == character;
    };
    const qsizetype left = FindDelimiter(text, matchStart + matchLength - 1, -1);
    if (holds(left, '<')) {
        return holds(FindDelimiter(text, left + 1, 1), '>');
    }
    return holds(left, '>') && left >= matchStart && holds(FindDelimiter(text, left - 1, -1), '<');
}

} // namespace

QString HighlightText(const QString& text, const QString& textToHighlight, Color highlightColor) {
    const QString rgb = highlightColor.ToHtmlRgb();
    const QString pattern =
        "<alpha=#FF><color=#" + rgb + "><mark=#" + rgb + "FF>{0}</mark></color><alpha=#00>";
    return "<alpha=#00>" + MarkText(text, textToHighlight, pattern);
}

void SetTextWithHighlights(TextItem& item, const QString& text, const QString& textToHighlight,
                           Color highlightColor) {
    item.SetText(HighlightText(text, textToHighlight, highlightColor));
}

QString MarkText(const QString& text, const QString& textToHighlight, const QString& pattern) {
    if (textToHighlight.isEmpty()) {
        return text;
    }
    const qsizetype length = textToHighlight.size();
    QString marked;
    qsizetype position = 0;
    for (qsizetype match = 0; (match = text.indexOf(textToHighlight, position, Qt::CaseInsensitive)) >= 0;) {
        // Taken from the text and not from the search, so that the marked letters keep their own
        // case.
        const QString letters = text.mid(match, length);
        marked += text.mid(position, match - position);
        marked += IsInTag(text, match, length) ? letters : Format(pattern, letters);
        position = match + length;
    }
    return marked + text.mid(position);
}

QString RemoveHtmlTags(QString richText) {
    // The lazy match stops at the first ">", so "<b>Hi</b>" becomes "Hi" and does not vanish
    // whole.
    static const QRegularExpression tag(R"(<[^,\\]*?>)");
    return richText.remove(tag);
}

} // namespace Vexlin::TextHighlights
