/*
 * Fills numbered places in a pattern by walking its braces from left to right, copying the text
 * between them and letting each argument format itself.
 */
#include "engine/text/Format.h"

#include <QRegularExpression>

namespace Vexlin {

namespace {

// A negative width aligns left; text longer than the width is never cut.
QString Aligned(const QString& text, int width) {
    return width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
}

} // namespace

QString FormatList(const QString& pattern, const ValueList& arguments, const Culture& culture) {
    static const QRegularExpression token(
        R"(\{\{|\}\}|\{(\d{1,4}) *(?:, *(-?\d{1,4}) *)?(?::([^{}]*))?\}|[{}])");
    QString text = "";
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(pattern)) {
        text += QStringView(pattern).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        // The shortest place, "{0}", has three characters, so length 2 means a doubled brace:
        // "{{0}}" comes out as "{0}".
        if (match.capturedLength() == 2) {
            text += pattern[match.capturedStart()];
            continue;
        }
        const int index = match.capturedView(1).toInt();
        // A single character is a stray brace.
        if (match.capturedLength() == 1 || index >= arguments.size()) {
            throw FormatError("Cannot fill '" + match.captured() + "' in the format '" + pattern + "'.");
        }
        text += Aligned(arguments[index].ToString(match.captured(3), culture), match.capturedView(2).toInt());
    }
    text += QStringView(pattern).mid(copied);
    return text;
}

} // namespace Vexlin
