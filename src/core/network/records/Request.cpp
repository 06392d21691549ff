#include "core/network/records/Request.h"

#include "core/config/GameConfig.h"

namespace Vexlin {

void Request::AddFilter(const QString& filterOn, const Value& filterValue) {
    FilterFields->TryAdd(filterOn, filterValue);
}

void Request::AddEqualFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_EQUAL, filterOn, filterValue);
}

void Request::AddNotEqualFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_NOT_EQUAL, filterOn, filterValue);
}

void Request::AddGreaterThanFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_GREATER_THAN, filterOn, filterValue);
}

void Request::AddGreaterThanOrEqualFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_GREATER_THAN_OR_EQUAL, filterOn, filterValue);
}

void Request::AddLessThanFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_LESS_THAN, filterOn, filterValue);
}

void Request::AddLessThanOrEqualFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_LESS_THAN_OR_EQUAL, filterOn, filterValue);
}

void Request::AddLikeFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterSection(KEY_LIKE, filterOn, filterValue);
}

void Request::AddSearchTerm(const QString& searchField, const QString& searchTerm) {
    AddLikeFilter(searchField, searchTerm);
}

void Request::AddFilterSection(const QString& key, const QString& filterOn, const Value& filterValue) {
    FilterFields->TryAdd(filterOn, ValueMap());
    ValueMap* const operators = FilterFields->Find(filterOn)->AsMap();
    if (operators && !operators->Contains(KEY_HAS_ANY)) {
        operators->Add(key, filterValue);
    }
}

void Request::AddOrFilter(const QString& filterOn, const Value& filterValue) {
    AddFilterListSection(KEY_OR, filterOn, filterValue);
}

void Request::AddFilterListSection(const QString& key, const QString& filterOn, const Value& filterValue) {
    FilterFields->TryAdd(key, ValueList());
    ValueList* const filters = FilterFields->Find(key)->AsList();
    if (filters &&
        std::ranges::all_of(*filters, [](const Value& filter) { return filter.AsMap() != nullptr; })) {
        filters->append(ValueMap{{filterOn, filterValue}});
    }
}

void Request::AddAppFilter() {
    FilterFields->Add(FILTER_ON_APP, GameConfig::AppStringLower());
}

void Request::HasAny(const QString& filterKey, const Value& texts) {
    FilterFields->Set(filterKey, ValueMap{{KEY_HAS_ANY, texts}});
}

void Request::AddSort(const QString& sortOn, bool ascending) {
    Sorts->append(ValueMap{{sortOn, ascending}});
}

void Request::AddSelect(const QString& selectOn) {
    SelectFields->append(selectOn);
}

void Request::AddUpdate(const QString& updateOn, const Value& updateValue) {
    UpdateFields->Add(updateOn, updateValue);
}

CancellationToken Request::GetCorrelatedToken(const CancellationToken& token1,
                                              const CancellationToken& token2) {
    if (token1.CanBeCancelled() && token2.CanBeCancelled()) {
        return CancellationSource::Linked({token1, token2}).Token();
    }
    return token1.CanBeCancelled() ? token1 : token2;
}

} // namespace Vexlin
