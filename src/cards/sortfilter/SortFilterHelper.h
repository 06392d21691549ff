#pragma once

#include "cards/collectibles/BinderContext.h"
#include "ui/sortfilter/SortFilterData.h"

#include <functional>

namespace Vexlin::SortFilter {

/// The sort and filter members of a card find request.
struct ScreenSortFilter {
    /// One one-member map (sort field → ascending) per sort option.
    ValueList sorts;
    /// Filter field (lower case) → the option's value, or a list of them when several are on.
    ValueMap filter;
};

/// Builds the sort/filter model of a binder screen from the card metadata, and turns a choice back into the
/// server's form. Keys are positions in the screen's settings, so a model must be converted against the same
/// settings it was built from.
class SortFilterHelper {
public:
    using SortSource = std::function<std::optional<Collectibles::SortDTO>(const QString&)>;
    using FilterSource = std::function<std::optional<Collectibles::FilterDTO>(const QString&)>;

    /// `sortKey` and `filterKeys` are the English labels of the default choice, `defaultCategory` the
    /// metadata key of the default category. A screen without settings gives an empty model.
    static SortFilterDataPtr GenerateScreenSortFilterData(const QString& sortKey,
                                                          const std::optional<QStringList>& filterKeys,
                                                          const QString& screenType,
                                                          const std::optional<QString>& defaultCategory);
    /// The model of a screen with one category, whose only category is then "Default".
    static SortFilterDataPtr ParseScreenSortFilterData(const QString& sortKey,
                                                       const std::optional<QStringList>& filterKeys,
                                                       const Collectibles::ScreenCategoryDTO* category);
    static SortFilterDataPtr
    ParseScreenSortFilterData(const QString& defaultSort, const std::optional<QStringList>& defaultFilters,
                              const std::optional<QString>& defaultCategory,
                              const QList<Collectibles::ScreenCategoryDTO>& categories);
    static QList<SortDataPtr> ParseSortData(const QString& defaultSort, const QStringList& sorts,
                                            const SortSource& sortSource);
    static QList<FilterDataPtr> ParseFilterData(const std::optional<QStringList>& defaultFilters,
                                                const QStringList& filters, const FilterSource& filterSource);

    /// The server form of the model's choice for this screen.
    static ScreenSortFilter GenerateScreenSortFilter(const SortFilterData& sortFilterData,
                                                     const QString& screenType);
    static ValueList ConvertSortsToUploadFormat(const QList<Collectibles::SortOptionDTO>& sortOptions);
    /// A second value under one key turns the entry into a list.
    static void AddFilter(ValueMap& currentFilters, const QString& filter, const Value& value);
};

} // namespace Vexlin::SortFilter
