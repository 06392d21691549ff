#pragma once

#include "engine/records/Record.h"

#include <QList>
#include <QString>

#include <optional>

namespace Vexlin::SortFilter {

/// A saved choice by names.
template <class T>
struct SortFilterDataPreference {
    RECORD(SortFilterDataPreference);
    using Values = std::optional<QList<T>>;
    FIELD(std::optional<T>, sortName, "sortName");
    FIELD(Values, filterNames, "filterNames");
};

/// A saved choice by values: a sort and the filters, each a key or a name.
template <class T>
struct SimpleSortFilterDataPreference {
    RECORD(SimpleSortFilterDataPreference);
    using Values = std::optional<QList<T>>;
    FIELD(T, sort, "s");
    FIELD(Values, filters, "f");
};

/// The choice of a screen with categories, by names: what `SortFilterData::GenerateFilterDataPreferences`
/// makes and the binder screens keep.
struct CategoricalSortFilterDataPreference : SortFilterDataPreference<QString> {
    RECORD(CategoricalSortFilterDataPreference, SortFilterDataPreference<QString>);
    FIELD(std::optional<QString>, categoryFilterKey, "categoryFilterKey");
};

using TagSelections = StringMap<QStringList>;

/// The saved choice of the upgrades screen.
struct UpgradeablesSortFilterDataPreference : SimpleSortFilterDataPreference<int> {
    RECORD(UpgradeablesSortFilterDataPreference, SimpleSortFilterDataPreference<int>);
    FIELD(QString, setId, "g");
    FIELD(QString, variantId, "v");
    FIELD(int, categoryFilterKey, "c");
    FIELD(std::optional<TagSelections>, tags, "t");
};

} // namespace Vexlin::SortFilter
