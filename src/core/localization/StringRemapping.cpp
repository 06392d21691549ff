/*
 * Fills a lookup from the authored list on waking and answers queries from it; before that, texts
 * come back unchanged.
 */
#include "core/localization/StringRemapping.h"

#include "engine/events/EngineLog.h"

#include <QSet>

namespace Vexlin {
namespace {

bool AreSimilar(const QString& first, const QString& second) {
    // Every text starts with the empty one, so without these checks an empty key would resemble
    // any text.
    return !first.trimmed().isEmpty() && !second.trimmed().isEmpty() &&
           (first.startsWith(second, Qt::CaseInsensitive) || second.startsWith(first, Qt::CaseInsensitive));
}

} // namespace

QString StringRemapping::GetRemappedString(const QString& text, bool exactMatch) const {
    // A set, because similar keys agree when they share a value: for "go", the keys "gold" and
    // "golden" give one answer if both map to "Top tier", and none if they differ.
    QSet<QString> similarValues;
    for (const auto& [key, value] : lookup) {
        if (!key.isEmpty() && key.compare(text, Qt::CaseInsensitive) == 0) {
            return value;
        }
        if (!exactMatch && AreSimilar(key, text)) {
            similarValues.insert(value);
        }
    }
    return similarValues.size() == 1 ? *similarValues.cbegin() : text;
}

void StringRemapping::Awake() {
    if (remapping.isEmpty()) {
        EngineLog::Error("No Mapping");
    }
    for (const QVariant& entry : remapping) {
        const QVariantMap pair = entry.toMap();
        lookup.Set(pair["key"].toString(), pair["value"].toString());
    }
}

} // namespace Vexlin
