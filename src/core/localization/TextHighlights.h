#pragma once

#include "engine/text/Color.h"

#include <QString>

namespace Vexlin {
class TextItem;
}

/// Marks the matches of a search in rich text. A tag here is anything between "<" and ">" that holds no
/// comma.
namespace Vexlin::TextHighlights {

/// The text made transparent but for its matches, to be laid over the text itself.
QString HighlightText(const QString& text, const QString& textToHighlight, Color highlightColor);
void SetTextWithHighlights(TextItem& item, const QString& text, const QString& textToHighlight,
                           Color highlightColor);
/// Wraps each match outside a tag in `pattern`, whose "{0}" stands for the matched letters. Case is ignored.
QString MarkText(const QString& text, const QString& textToHighlight, const QString& pattern);

QString RemoveHtmlTags(QString richText);

} // namespace Vexlin::TextHighlights
