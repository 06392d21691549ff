#pragma once

#include "engine/text/Color.h"
#include "engine/text/EnumNames.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace Vexlin::SortFilter {

/// One sort choice of a category.
struct SortData {
    SortData(int key, QString name, bool active) : Key(key), Name(std::move(name)), Active(active) {}

    int Key = 0;
    QString Name;
    bool Active = false;
};

/// One option of one filter. Options of one filter share `Key` and differ in `SubKey`.
struct FilterData {
    FilterData(int key, int subKey, QString name, bool active)
        : Key(key), SubKey(subKey), Name(std::move(name)), Active(active) {}

    int Key = 0;
    int SubKey = 0;
    QString Name;
    bool Active = false;
};

using SortDataPtr = std::shared_ptr<SortData>;
using FilterDataPtr = std::shared_ptr<FilterData>;

/// One category of a list screen with its own sorts and filters. Choices are told apart by identity, so the
/// lists hold shared objects that the views flip in place.
class SortFilterCategoryData {
public:
    SortFilterCategoryData() = default;
    SortFilterCategoryData(int key, QString name, bool active, QList<SortDataPtr> sorts,
                           QList<FilterDataPtr> filters)
        : Key(key), Name(std::move(name)), Active(active), Sorts(std::move(sorts)),
          Filters(std::move(filters)) {}

    /// The position of the first active sort, 0 when none is.
    int SortIndex() const;
    /// Activates the sort at `index` alone; an index outside the list clears them all.
    void SetSortIndex(int index);

    void AddSort(int key, const QString& name, bool active);
    void AddFilter(int key, int subKey, const QString& name, bool active);
    /// The first sort active, no filter active.
    void Reset();

    int Key = 0;
    /// Shown to the user, and the category's identity in saved choices.
    QString Name;
    bool Active = false;
    QList<SortDataPtr> Sorts;
    QList<FilterDataPtr> Filters;
};

using SortFilterCategoryPtr = std::shared_ptr<SortFilterCategoryData>;

/// A custom option, shown apart from the categories. `Meta` travels with it so screens can recognise it.
struct CustomOptionData {
    CustomOptionData() = default;
    CustomOptionData(int key, QString name, bool active, bool registerToggle, QString meta)
        : Key(key), Name(std::move(name)), Active(active), RegisterToggle(registerToggle),
          Meta(std::move(meta)) {}

    int Key = 0;
    QString Name;
    bool Active = false;
    /// Whether the option's toggle joins the block's exclusive group.
    bool RegisterToggle = false;
    QString Icon;
    std::optional<Color> Color;
    QString Meta;
};

using CustomOptionPtr = std::shared_ptr<CustomOptionData>;

/// The block of custom options.
struct CustomBlockData {
    QString Title;
    QList<CustomOptionPtr> Options;
    bool AllowSwitchMultiple = true;
    bool Interactable = true;
};

using CustomBlockPtr = std::shared_ptr<CustomBlockData>;

/// A choice by names, as it is saved between runs.
struct CategoricalSortFilterDataPreference;

/// The sort and filter choices of one list screen: categories with their sorts and filters, and a block of
/// custom options. Screens read the choice back as keys for their requests and as names to remember it;
/// popups edit a `Clone` and the screen compares it with `CompareKeys`. Keys belong to whoever built the
/// model.
///
/// At most one category is active; the first one stands in when none is flagged. A model without categories
/// (a screen whose settings offer none) reads as no category, no sort and no filter.
class SortFilterData {
public:
    SortFilterData();
    virtual ~SortFilterData() = default;
    SortFilterData(const SortFilterData&) = delete;
    SortFilterData& operator=(const SortFilterData&) = delete;

    /// The category at `CategoryIndex`, or null without categories.
    SortFilterCategoryPtr ActiveCategory() const;
    /// The position of the first active category, 0 when none is.
    int CategoryIndex() const;
    /// Activates the category at `index` alone; an index outside the list leaves every category inactive.
    void SetCategoryIndex(int index);
    int SortIndex() const;
    void SetSortIndex(int index);
    QList<SortDataPtr> Sorts() const;
    QList<FilterDataPtr> Filters() const;
    const QList<SortFilterCategoryPtr>& Categories() const { return categories; }
    const CustomBlockPtr& GetCustomBlockData() const { return customBlockData; }
    /// Read by the sort/filter popup: false keeps one filter on at all times.
    bool AllowFiltersSwitchOff() const { return allowFiltersSwitchOff; }
    void SetAllowFiltersSwitchOff(bool allow) { allowFiltersSwitchOff = allow; }

    void SetCustomBlockTitle(const QString& title);
    void AddCustomOption(int key, const QString& name, bool active, bool registerToggle, const QString& meta);
    void AddCategory(int key, const QString& name, bool active, QList<SortDataPtr> sorts,
                     QList<FilterDataPtr> filters);
    /// Adds to the active category, making a "Default" one first when there is none.
    void AddSort(int key, const QString& name, bool active);
    void AddFilter(int key, int subKey, const QString& name, bool active);
    void GenerateDefaultCategory();

    /// -1 without categories.
    int GetCategoryKey() const;
    /// The key of the active category's current sort, or -1 (with a warning) when it has none.
    int GetSortKey() const;
    QList<int> GetFilterKeys() const;
    /// Position i describes the same active filter as position i of `GetFilterKeys`.
    QList<int> GetFilterSubKeys() const;
    QList<std::pair<int, QString>> GetCustomOptionKeys() const;

    /// The sort key as a value of `E`, or E's zero value when `E` does not define it.
    template <Enumeration E>
    E GetSortKey() const {
        return AsDefined<E>(GetSortKey()).value_or(E{});
    }
    /// The keys of the active filters that `E` defines.
    template <Enumeration E>
    QList<E> GetFilterKeys() const {
        return DefinedOnly<E>(GetFilterKeys());
    }
    template <Enumeration E>
    QList<E> GetFilterSubKeys() const {
        return DefinedOnly<E>(GetFilterSubKeys());
    }

    /// Logs the choice as a warning, for debugging.
    void Print() const;

    /// Makes one category, one sort (null: the first) and exactly these filters the whole choice.
    void SetActiveCategory(const SortFilterCategoryPtr& categoryData, const SortDataPtr& sortData,
                           const QList<FilterDataPtr>& filterDatas);
    /// Restores a choice by names. A category, or any filter, that is not offered leaves the choice alone.
    void InitCategoriesSortFilters(const QString& categoryFilterKey, const QString& sortName,
                                   const std::optional<QStringList>& filterNames);
    /// The same by positions in the lists (not keys).
    void InitCategoriesSortFilters(int categoryKey, int sortKey, const std::optional<QList<int>>& filterKeys);
    /// Restores a saved choice; never fails.
    void LoadSortFilterDataPreferences(const CategoricalSortFilterDataPreference& preference);
    CategoricalSortFilterDataPreference GenerateFilterDataPreferences() const;

    /// A new model of type T with copies of every choice; it shares nothing with this one.
    template <class T>
    std::shared_ptr<T> Clone() const {
        auto clone = std::make_shared<T>();
        CopyInto(*clone);
        return clone;
    }
    /// Whether `data` makes the same choice, custom options included.
    virtual bool CompareKeys(const SortFilterData& data) const;
    bool CompareKeysWithoutOptions(const SortFilterData& data) const;

protected:
    /// Fills an empty model with copies of this one's choices. Derived models add their own after the base.
    virtual void CopyInto(SortFilterData& clone) const;

private:
    template <Enumeration E>
    static std::optional<E> AsDefined(int key) {
        if (!std::in_range<std::underlying_type_t<E>>(key)) {
            return std::nullopt;
        }
        const auto value = static_cast<E>(key);
        return IsDefined(value) ? std::optional<E>(value) : std::nullopt;
    }
    template <Enumeration E>
    static QList<E> DefinedOnly(const QList<int>& keys) {
        QList<E> values;
        for (const int key : keys) {
            if (const std::optional<E> value = AsDefined<E>(key)) {
                values.append(*value);
            }
        }
        return values;
    }
    QList<FilterDataPtr> ActiveFilters() const;

    CustomBlockPtr customBlockData;
    QList<SortFilterCategoryPtr> categories;
    bool allowFiltersSwitchOff = true;
};

using SortFilterDataPtr = std::shared_ptr<SortFilterData>;

} // namespace Vexlin::SortFilter
