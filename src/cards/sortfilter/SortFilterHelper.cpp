/*
 * Builds the sort and filter model of a screen from its categories' settings, and translates the
 * keys chosen in such a model back into request maps. GenerateScreenSortFilterData picks one of
 * two parse overloads by the number of categories, and both run the settings through ParseSortData
 * and ParseFilterData. The numbers given out there are list positions, and
 * GenerateScreenSortFilter indexes the same lists with them. No state is kept here between calls;
 * the metadata is asked from CollectibleManager each time.
 */
#include "cards/sortfilter/SortFilterHelper.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"

namespace Vexlin::SortFilter {

using namespace Collectibles;

namespace {

/// The categories of a screen's settings; none for a screen without settings or before the metadata came.
QList<ScreenCategoryDTO> ScreenCategories(const QString& screenType) {
    const auto manager = CollectibleManager::Instance();
    if (!manager) {
        return {};
    }
    const auto settings = manager->GetScreenBinderSettingsDTOFor(screenType);
    return settings && settings->Categories ? *settings->Categories : QList<ScreenCategoryDTO>();
}

// Without a manager this and the two look-ups below report an absent entry, which their callers
// handle like a key that has no metadata.
std::optional<SortDTO> LookUpSort(const QString& key) {
    const auto manager = CollectibleManager::Instance();
    return manager ? manager->GetSortData(key) : std::nullopt;
}

std::optional<FilterDTO> LookUpFilter(const QString& key) {
    const auto manager = CollectibleManager::Instance();
    return manager ? manager->GetFilterData(key) : std::nullopt;
}

std::optional<CategoryDTO> LookUpCategory(const QString& key) {
    const auto manager = CollectibleManager::Instance();
    return manager ? manager->GetCategoryData(key) : std::nullopt;
}

// A missing label gives a null string, which compares equal to an empty one in Qt.
QString EnglishOf(const std::optional<LabelDTO>& label) {
    return label ? label->English : QString();
}

/// A sort label is its own term; one without a translation is shown as the server wrote it.
QString LocalisedLabel(const QString& label) {
    const QString text = I2Loc::TryGet(label);
    // Tests for null, not for empty, so a translation that is present but empty is shown as it is.
    return text.isNull() ? label : text;
}

// The result points into `categories`, so the caller must keep that list alive while using it.
// With fewer than two categories the active key is ignored, because the model of such a screen is
// built without AddCategory.
const ScreenCategoryDTO* ScreenCategoryFor(const QList<ScreenCategoryDTO>& categories, int activeKey) {
    if (categories.size() < 2) {
        return categories.isEmpty() ? nullptr : &categories.first();
    }
    return activeKey >= 0 && activeKey < categories.size() ? &categories[activeKey] : nullptr;
}

template <class T>
const T* At(const std::optional<QList<T>>& items, int index) {
    // An absent list, a negative index and an index past the end all give null, so callers can
    // pass a model's key unchecked. The pointer is valid as long as `items` is.
    return items && index >= 0 && index < items->size() ? &(*items)[index] : nullptr;
}

} // namespace

SortFilterDataPtr SortFilterHelper::GenerateScreenSortFilterData(
    const QString& sortKey, const std::optional<QStringList>& filterKeys, const QString& screenType,
    const std::optional<QString>& defaultCategory) {
    const QList<ScreenCategoryDTO> categories = ScreenCategories(screenType);
    // Below two categories the sorts and filters go straight into the model, and `defaultCategory`
    // plays no part.
    if (categories.size() < 2) {
        return ParseScreenSortFilterData(sortKey, filterKeys,
                                         categories.isEmpty() ? nullptr : &categories.first());
    }
    return ParseScreenSortFilterData(sortKey, filterKeys, defaultCategory, categories);
}

SortFilterDataPtr SortFilterHelper::ParseScreenSortFilterData(const QString& sortKey,
                                                              const std::optional<QStringList>& filterKeys,
                                                              const ScreenCategoryDTO* category) {
    auto data = std::make_shared<SortFilterData>();
    if (!category) {
        return data;
    }
    for (const SortDataPtr& sort :
         ParseSortData(sortKey, category->Sorts.value_or(QStringList()), LookUpSort)) {
        data->AddSort(sort->Key, sort->Name, sort->Active);
    }
    for (const FilterDataPtr& filter :
         ParseFilterData(filterKeys, category->Filters.value_or(QStringList()), LookUpFilter)) {
        data->AddFilter(filter->Key, filter->SubKey, filter->Name, filter->Active);
    }
    return data;
}

SortFilterDataPtr SortFilterHelper::ParseScreenSortFilterData(
    const QString& defaultSort, const std::optional<QStringList>& defaultFilters,
    const std::optional<QString>& defaultCategory, const QList<ScreenCategoryDTO>& categories) {
    auto data = std::make_shared<SortFilterData>();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const ScreenCategoryDTO& category = categories[i];
        // Each category is parsed against the same defaults, so a default label that occurs in two
        // categories is marked active in both.
        QList<SortDataPtr> sorts =
            ParseSortData(defaultSort, category.Sorts.value_or(QStringList()), LookUpSort);
        QList<FilterDataPtr> filters =
            ParseFilterData(defaultFilters, category.Filters.value_or(QStringList()), LookUpFilter);
        // A category the metadata does not describe keeps its key as its name.
        const std::optional<CategoryDTO> described = LookUpCategory(category.Category);
        const QString name = described ? described->Label : category.Category;
        // An absent default leaves every category inactive, while a default that is present but
        // empty selects a category whose key is empty.
        const bool active =
            defaultCategory && ((!category.Category.isEmpty() && category.Category == *defaultCategory) ||
                                (category.Category.isEmpty() && defaultCategory->isEmpty()));
        // The key is the position in `categories`, which ScreenCategoryFor later uses as its
        // index.
        data->AddCategory(static_cast<int>(i), name, active, std::move(sorts), std::move(filters));
    }
    return data;
}

QList<SortDataPtr> SortFilterHelper::ParseSortData(const QString& defaultSort, const QStringList& sorts,
                                                   const SortSource& sortSource) {
    QList<SortDataPtr> parsed;
    for (qsizetype i = 0; i < sorts.size(); ++i) {
        // An unknown sort is skipped but still uses up its position. With sorts a, b, c and no
        // metadata for b, the keys are 0 and 2, and key 2 still finds c on the way back. Numbering
        // the parsed entries instead would send the wrong sort.
        const std::optional<SortDTO> sort = sortSource(sorts[i]);
        if (!sort) {
            continue;
        }
        const QString english = EnglishOf(sort->Label);
        // The default is matched on the English label, so the display language has no influence.
        // The null test matters because a null default would otherwise equal the null label of a
        // sort without one.
        const bool active = !defaultSort.isNull() && defaultSort == english;
        parsed.append(std::make_shared<SortData>(static_cast<int>(i), LocalisedLabel(english), active));
    }
    return parsed;
}

QList<FilterDataPtr> SortFilterHelper::ParseFilterData(const std::optional<QStringList>& defaultFilters,
                                                       const QStringList& filters,
                                                       const FilterSource& filterSource) {
    QList<FilterDataPtr> parsed;
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const std::optional<FilterDTO> filter = filterSource(filters[i]);
        if (!filter || !filter->FilterOptions) {
            continue;
        }
        // An option is addressed by two numbers: the filter's position and its own position within
        // that filter. The second filter with three options yields (1,0), (1,1) and (1,2). Unlike
        // a sort's name, the option's name stays in English here.
        for (qsizetype j = 0; j < filter->FilterOptions->size(); ++j) {
            const QString english = EnglishOf((*filter->FilterOptions)[j].OptionLabel);
            const bool active = defaultFilters && defaultFilters->contains(english);
            parsed.append(
                std::make_shared<FilterData>(static_cast<int>(i), static_cast<int>(j), english, active));
        }
    }
    return parsed;
}

ScreenSortFilter SortFilterHelper::GenerateScreenSortFilter(const SortFilterData& sortFilterData,
                                                            const QString& screenType) {
    ScreenSortFilter form;
    // Held in a local because `category` and the keys taken from it point into this list.
    const QList<ScreenCategoryDTO> categories = ScreenCategories(screenType);
    const ScreenCategoryDTO* category = ScreenCategoryFor(categories, sortFilterData.GetCategoryKey());
    if (!category) {
        return form;
    }
    // A sort key outside the list leaves `sorts` empty, and the filters are still converted.
    if (const QString* sortKey = At(category->Sorts, sortFilterData.GetSortKey())) {
        if (const std::optional<SortDTO> sort = LookUpSort(*sortKey); sort && sort->SortOptions) {
            form.sorts = ConvertSortsToUploadFormat(*sort->SortOptions);
        }
    }
    const QList<int> keys = sortFilterData.GetFilterKeys();
    const QList<int> subKeys = sortFilterData.GetFilterSubKeys();
    // The two lists run in parallel: keys[n] names the filter and subKeys[n] its option. The loop
    // ends with the shorter one.
    for (qsizetype n = 0; n < keys.size() && n < subKeys.size(); ++n) {
        const QString* filterKey = At(category->Filters, keys[n]);
        const std::optional<FilterDTO> filter = filterKey ? LookUpFilter(*filterKey) : std::nullopt;
        if (!filter) {
            continue;
        }
        if (const FilterOptionDTO* option = At(filter->FilterOptions, subKeys[n])) {
            // The request field is the metadata's FilterKey, not the settings key used for the
            // look-up, so two filters with the same FilterKey gather their values under one field.
            AddFilter(form.filter, filter->FilterKey, option->Option);
        }
    }
    return form;
}

ValueList SortFilterHelper::ConvertSortsToUploadFormat(const QList<SortOptionDTO>& sortOptions) {
    ValueList sorts;
    for (const SortOptionDTO& option : sortOptions) {
        // One map per option inside a list keeps the order of the sort options.
        sorts.append(ValueMap{{option.sortkey, option.option}});
    }
    return sorts;
}

void SortFilterHelper::AddFilter(ValueMap& currentFilters, const QString& filter, const Value& value) {
    // Lower-casing first makes spellings that differ only in case share one entry.
    const QString key = filter.toLower();
    Value* entry = currentFilters.Find(key);
    if (!entry) {
        currentFilters.Set(key, value);
        return;
    }
    // Adding 3, 5 and 7 under one key gives 3, then [3, 5], then [3, 5, 7]. A first value that is
    // itself a list is extended, not wrapped.
    if (!entry->AsList()) {
        *entry = ValueList{*entry};
    }
    // AsList is asked again because the wrapping above may have replaced what the entry holds.
    entry->AsList()->append(value);
}

} // namespace Vexlin::SortFilter
