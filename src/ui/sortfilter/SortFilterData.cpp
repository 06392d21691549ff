/*
 * Holds a list of categories, each with its own sorts and filters, plus a separate block of custom
 * options. The choice is kept as `Active` flags on the entries, not as stored indexes, and the
 * index and key getters work it out from those flags on each call. Sort and filter calls go to the
 * active category. A choice can be saved as names and restored later, copied into another object,
 * or compared with another by its keys.
 */
#include "ui/sortfilter/SortFilterData.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "ui/sortfilter/SortFilterPreferences.h"

#include <algorithm>

namespace Vexlin::SortFilter {

namespace {

// The key getters return this when there is no category or sort to read.
constexpr int NoKey = -1;

// Gives 0 both when the first entry is active and when none is, so the first entry acts as the
// default. An empty list gives 0 too, so callers must check the range before they use the index.
template <class T>
int FirstActive(const QList<std::shared_ptr<T>>& items) {
    const auto found = std::ranges::find_if(items, [](const auto& item) { return item->Active; });
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

// An index outside the list, such as -1, switches every entry off, after which `FirstActive` reads
// 0 again.
template <class T>
void ActivateOnly(const QList<std::shared_ptr<T>>& items, int index) {
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->Active = i == index;
    }
}

// Among entries that match alike, such as two with the same name, the first wins.
template <class T, class Matches>
std::shared_ptr<T> FirstWhere(const QList<std::shared_ptr<T>>& items, Matches matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : *found;
}

// Gives null outside the range, which covers index 0 of an empty list.
template <class T>
std::shared_ptr<T> At(const QList<std::shared_ptr<T>>& items, int index) {
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

} // namespace

int SortFilterCategoryData::SortIndex() const {
    return FirstActive(Sorts);
}

void SortFilterCategoryData::SetSortIndex(int index) {
    ActivateOnly(Sorts, index);
}

void SortFilterCategoryData::AddSort(int key, const QString& name, bool active) {
    Sorts.append(std::make_shared<SortData>(key, name, active));
}

void SortFilterCategoryData::AddFilter(int key, int subKey, const QString& name, bool active) {
    Filters.append(std::make_shared<FilterData>(key, subKey, name, active));
}

// Puts the choice back to the first sort with no filters. The category's own `Active` flag stays
// as it is.
void SortFilterCategoryData::Reset() {
    SetSortIndex(0);
    for (const FilterDataPtr& filter : Filters) {
        filter->Active = false;
    }
}

// The custom block is made here because the other methods use it without a null check.
SortFilterData::SortFilterData() : customBlockData(std::make_shared<CustomBlockData>()) {}

// Null when there are no categories. If none is marked active, the first one counts as active.
SortFilterCategoryPtr SortFilterData::ActiveCategory() const {
    return At(categories, CategoryIndex());
}

int SortFilterData::CategoryIndex() const {
    return FirstActive(categories);
}

void SortFilterData::SetCategoryIndex(int index) {
    ActivateOnly(categories, index);
}

int SortFilterData::SortIndex() const {
    const SortFilterCategoryPtr category = ActiveCategory();
    return category ? category->SortIndex() : 0;
}

void SortFilterData::SetSortIndex(int index) {
    if (const SortFilterCategoryPtr category = ActiveCategory()) {
        category->SetSortIndex(index);
    }
}

// The returned list is a copy, but its entries are shared, so a flag changed on one of them
// changes this data too.
QList<SortDataPtr> SortFilterData::Sorts() const {
    const SortFilterCategoryPtr category = ActiveCategory();
    return category ? category->Sorts : QList<SortDataPtr>();
}

QList<FilterDataPtr> SortFilterData::Filters() const {
    const SortFilterCategoryPtr category = ActiveCategory();
    return category ? category->Filters : QList<FilterDataPtr>();
}

void SortFilterData::SetCustomBlockTitle(const QString& title) {
    customBlockData->Title = title;
}

void SortFilterData::AddCustomOption(int key, const QString& name, bool active, bool registerToggle,
                                     const QString& meta) {
    customBlockData->Options.append(
        std::make_shared<CustomOptionData>(key, name, active, registerToggle, meta));
}

// The flag is stored as given and the other categories keep theirs. If two are marked active, the
// earlier one counts.
void SortFilterData::AddCategory(int key, const QString& name, bool active, QList<SortDataPtr> sorts,
                                 QList<FilterDataPtr> filters) {
    categories.append(
        std::make_shared<SortFilterCategoryData>(key, name, active, std::move(sorts), std::move(filters)));
}

// Adds to the active category, not to the one added last. An empty list first gets a default
// category, so `ActiveCategory` is not null below.
void SortFilterData::AddSort(int key, const QString& name, bool active) {
    if (categories.isEmpty()) {
        GenerateDefaultCategory();
    }
    ActiveCategory()->AddSort(key, name, active);
}

void SortFilterData::AddFilter(int key, int subKey, const QString& name, bool active) {
    if (categories.isEmpty()) {
        GenerateDefaultCategory();
    }
    ActiveCategory()->AddFilter(key, subKey, name, active);
}

// Called only while the list is empty, so index 0 is the category just added.
void SortFilterData::GenerateDefaultCategory() {
    AddCategory(0, "Default", true, {}, {});
    SetCategoryIndex(0);
}

int SortFilterData::GetCategoryKey() const {
    const SortFilterCategoryPtr category = ActiveCategory();
    return category ? category->Key : NoKey;
}

// Sorts of which none is marked give the first one's key without a warning; only a missing
// category or an empty sort list gives -1.
int SortFilterData::GetSortKey() const {
    const SortDataPtr sort = At(Sorts(), SortIndex());
    if (!sort) {
        VELog::LogWarning("No active sort found");
        return NoKey;
    }
    return sort->Key;
}

// Keeps the order of the category's filter list, so the key and subkey lists made from it match
// position by position.
QList<FilterDataPtr> SortFilterData::ActiveFilters() const {
    QList<FilterDataPtr> active;
    for (const FilterDataPtr& filter : Filters()) {
        if (filter->Active) {
            active.append(filter);
        }
    }
    return active;
}

QList<int> SortFilterData::GetFilterKeys() const {
    QList<int> keys;
    for (const FilterDataPtr& filter : ActiveFilters()) {
        keys.append(filter->Key);
    }
    return keys;
}

QList<int> SortFilterData::GetFilterSubKeys() const {
    QList<int> subKeys;
    for (const FilterDataPtr& filter : ActiveFilters()) {
        subKeys.append(filter->SubKey);
    }
    return subKeys;
}

// The key is paired with its meta text, since `CompareKeys` tells options apart by both.
QList<std::pair<int, QString>> SortFilterData::GetCustomOptionKeys() const {
    QList<std::pair<int, QString>> keys;
    for (const CustomOptionPtr& option : customBlockData->Options) {
        if (option->Active) {
            keys.append({option->Key, option->Meta});
        }
    }
    return keys;
}

void SortFilterData::Print() const {
    QStringList filters;
    for (const FilterDataPtr& filter : ActiveFilters()) {
        // A filter with key 3 and subkey 1 prints as 3-1.
        filters.append(Format("{0}-{1}", filter->Key, filter->SubKey));
    }
    VELog::LogWarning(Format("Category: {0}\nSort: {1}\nFilters: ", GetCategoryKey(), GetSortKey()) +
                      filters.join(", "));
}

// Resets every category, so choices made in the others are lost too. The category, sort and
// filters are matched by pointer, so they must be this object's own entries, not copies with equal
// values.
void SortFilterData::SetActiveCategory(const SortFilterCategoryPtr& categoryData, const SortDataPtr& sortData,
                                       const QList<FilterDataPtr>& filterDatas) {
    const QList<SortFilterCategoryPtr> renewed = categories;
    for (const SortFilterCategoryPtr& category : renewed) {
        category->Reset();
        if (category != categoryData) {
            category->Active = false;
            continue;
        }
        category->Active = true;
        // Without a sort, the first one stays chosen from the reset above.
        if (sortData) {
            category->SetSortIndex(static_cast<int>(category->Sorts.indexOf(sortData)));
            sortData->Active = true;
        }
        for (const FilterDataPtr& filter : category->Filters) {
            if (filterDatas.contains(filter)) {
                filter->Active = true;
            }
        }
    }
    categories = renewed;
}

// Restores a choice by names, all or nothing: if only two of three filter names are found, the
// present choice stays. An unknown sort name does not stop it and leads to the first sort. An
// empty filter list restores the category with no filters, while an absent one changes nothing.
void SortFilterData::InitCategoriesSortFilters(const QString& categoryFilterKey, const QString& sortName,
                                               const std::optional<QStringList>& filterNames) {
    const SortFilterCategoryPtr category = FirstWhere(
        categories, [&](const SortFilterCategoryPtr& item) { return item->Name == categoryFilterKey; });
    if (!category || !filterNames) {
        return;
    }
    const SortDataPtr sort =
        FirstWhere(category->Sorts, [&](const SortDataPtr& item) { return item->Name == sortName; });
    QList<FilterDataPtr> collected;
    for (const QString& name : *filterNames) {
        if (FilterDataPtr filter = FirstWhere(
                category->Filters, [&](const FilterDataPtr& item) { return item->Name == name; })) {
            collected.append(std::move(filter));
        }
    }
    if (collected.size() == filterNames->size()) {
        SetActiveCategory(category, sort, collected);
    }
}

// The numbers are positions in the lists, not the `Key` values of the entries: a `categoryKey` of
// 2 picks the third category. As with names, one filter position out of range leaves the choice as
// it was, while a sort position out of range picks the first sort.
void SortFilterData::InitCategoriesSortFilters(int categoryKey, int sortKey,
                                               const std::optional<QList<int>>& filterKeys) {
    const SortFilterCategoryPtr category = At(categories, categoryKey);
    if (!category || !filterKeys) {
        return;
    }
    QList<FilterDataPtr> collected;
    for (const int position : *filterKeys) {
        if (FilterDataPtr filter = At(category->Filters, position)) {
            collected.append(std::move(filter));
        }
    }
    if (collected.size() == filterKeys->size()) {
        SetActiveCategory(category, At(category->Sorts, sortKey), collected);
    }
}

// A standard exception during the restore is logged and goes no further, so the caller carries on.
void SortFilterData::LoadSortFilterDataPreferences(const CategoricalSortFilterDataPreference& preference) {
    try {
        InitCategoriesSortFilters(preference.categoryFilterKey.value_or(QString()),
                                  preference.sortName.value_or(QString()), preference.filterNames);
    } catch (const std::exception& error) {
        VELog::LogError(QString("Unable to load saved sort filter settings!") + error.what());
    }
}

// Saves names rather than keys, so a renamed category or active filter keeps the saved choice from
// being restored. Custom options are not saved.
CategoricalSortFilterDataPreference SortFilterData::GenerateFilterDataPreferences() const {
    CategoricalSortFilterDataPreference preference;
    const SortFilterCategoryPtr category = ActiveCategory();
    if (!category) {
        return preference;
    }
    preference.categoryFilterKey = category->Name;
    if (const SortDataPtr sort = At(category->Sorts, category->SortIndex())) {
        preference.sortName = sort->Name;
    }
    QStringList names;
    for (const FilterDataPtr& filter : ActiveFilters()) {
        names.append(filter->Name);
    }
    preference.filterNames = names;
    return preference;
}

// Makes new sort, filter and option objects, so later changes to flags in the clone do not reach
// this object. Everything is appended, so a clone that already has categories or options keeps
// them in front.
void SortFilterData::CopyInto(SortFilterData& clone) const {
    clone.SetCustomBlockTitle(customBlockData->Title);
    for (const CustomOptionPtr& option : customBlockData->Options) {
        clone.AddCustomOption(option->Key, option->Name, option->Active, option->RegisterToggle,
                              option->Meta);
    }
    // The clone gets one active flag from this index: if no category here is marked, the first is
    // marked in the clone, and if several are, only the earliest.
    const int activeIndex = CategoryIndex();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const SortFilterCategoryData& category = *categories[i];
        QList<SortDataPtr> sorts;
        for (const SortDataPtr& sort : category.Sorts) {
            sorts.append(std::make_shared<SortData>(*sort));
        }
        QList<FilterDataPtr> filters;
        for (const FilterDataPtr& filter : category.Filters) {
            filters.append(std::make_shared<FilterData>(*filter));
        }
        clone.AddCategory(category.Key, category.Name, i == activeIndex, std::move(sorts),
                          std::move(filters));
    }
}

// The lists are compared in order, so the same filters listed in a different order count as
// different.
bool SortFilterData::CompareKeysWithoutOptions(const SortFilterData& data) const {
    return data.GetFilterKeys() == GetFilterKeys() && data.GetFilterSubKeys() == GetFilterSubKeys() &&
           data.GetCategoryKey() == GetCategoryKey() && data.GetSortKey() == GetSortKey();
}

// Options that are switched off do not count, and a different number of active ones makes the
// result false.
bool SortFilterData::CompareKeys(const SortFilterData& data) const {
    if (!CompareKeysWithoutOptions(data)) {
        return false;
    }
    const QList<std::pair<int, QString>> mine = GetCustomOptionKeys();
    const QList<std::pair<int, QString>> theirs = data.GetCustomOptionKeys();
    // An absent meta text equals only an absent one, which QString's own comparison does not hold.
    return std::ranges::equal(mine, theirs, [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.isNull() == b.second.isNull() && a.second == b.second;
    });
}

} // namespace Vexlin::SortFilter
