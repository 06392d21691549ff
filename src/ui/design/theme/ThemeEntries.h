#pragma once

#include "ui/design/tables/TablesManager.h"

#include <QQmlPropertyMap>

namespace Vexlin {

/// A value for each variant of the records `recordId`, by the variant's id. A later table overrides an
/// earlier one, as it does in a look-up.
template <class TInfo, class ToValue>
QVariantHash ThemeEntries(const QString& recordId, ToValue toValue) {
    const TablesManager* tables = TablesManager::Instance();
    if (!tables) {
        return {};
    }
    QVariantHash entries;
    for (const auto* record : tables->GetRecords<VariantRecord<TInfo>>()) {
        if (record->Id != recordId) {
            continue;
        }
        for (const TInfo& variant : record->variants) {
            entries.insert(variant.Id, QVariant::fromValue(std::invoke(toValue, variant)));
        }
    }
    return entries;
}

/// Gives `map` a property for each of those values.
template <class TInfo, class ToValue>
void AddThemeEntries(QQmlPropertyMap& map, const QString& recordId, ToValue toValue) {
    map.insert(ThemeEntries<TInfo>(recordId, toValue));
}

} // namespace Vexlin
