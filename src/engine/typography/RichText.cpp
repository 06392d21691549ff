#include "engine/typography/RichText.h"

#include "engine/typography/RichTextParser.h"

namespace Vexlin {

RichText RichText::Parse(const QString& markup) {
    return markup.contains('<') ? RichTextParser().Parse(markup) : Plain(markup);
}

RichText RichText::Plain(const QString& text) {
    return {.text = text, .spans = {{.length = int(text.size())}}};
}

QString RichText::Escape(QString text) {
    return text.replace('<', QString('<') + RichTextParser::EscapeMark);
}

RichText RichText::Truncated(int length, const QString& ending) const {
    RichText cut{.text = text.left(length) + ending, .spans = spans, .links = links};
    while (cut.spans.size() > 1 && cut.spans.last().start >= length) {
        cut.spans.removeLast();
    }
    if (cut.spans.isEmpty()) {
        // Markup of tags alone has no characters, and so no span for the ending to take its style from.
        cut.spans.append({.length = int(cut.text.size())});
    } else {
        cut.spans.last().length = int(cut.text.size()) - cut.spans.last().start;
    }
    return cut;
}

} // namespace Vexlin
