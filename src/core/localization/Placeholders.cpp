/*
 * Walks the text once from left to right. A null replacement, whether from an argument or from the
 * resolver, is the signal to leave a placeholder standing.
 */
#include "core/localization/Placeholders.h"

namespace Vexlin {
namespace {

QString ArgumentText(QChar digit, const ValueList& arguments) {
    const int index = digit.unicode() - u'0';
    if (index < 0 || index >= arguments.size()) {
        return {};
    }
    const QString text = arguments[index].ToString({}, Culture::Current());
    // An argument that exists but has a null text must still remove its placeholder, so it becomes
    // empty; null is kept for indexes out of range.
    return text.isNull() ? QString("") : text;
}

} // namespace

QString FillPlaceholders(QString text, const ValueList& arguments, const PlaceholderResolver& resolve) {
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype open = text.indexOf('{', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf('}', open);
        if (close < 0) {
            break;
        }
        const QString name = text.sliced(open + 1, close - open - 1);
        const bool isIndex = !arguments.isEmpty() && name.size() == 1;
        const QString replacement = isIndex ? ArgumentText(name[0], arguments) : resolve(name);
        if (replacement.isNull()) {
            position = close + 1;
        } else {
            text.replace(open, close - open + 1, replacement);
            // The walk resumes behind the inserted text: filling "Hi {0}!" with "Bo" replaces
            // positions 3 to 5 and goes on at 5, the "!".
            position = open + replacement.size();
        }
    }
    return text;
}

} // namespace Vexlin
