#pragma once

#include "engine/records/Json.h"
#include "engine/tasks/Cancellation.h"

namespace Vexlin {

/// The root of the bodies that carry the main back end's query language. A copy shares the containers of its
/// source, so that the pages of a list follow their template; DeepClone makes one that does not.
struct FilterRequest : PolymorphicRecord {
    RECORD(FilterRequest);
    FIELD(std::shared_ptr<ValueMap>, FilterFields, "filter_fields", std::make_shared<ValueMap>());
};

struct SimpleRequest : FilterRequest {
    RECORD(SimpleRequest, FilterRequest);
    FIELD(std::shared_ptr<ValueList>, SelectFields, "select_fields", std::make_shared<ValueList>());
};

struct SortedRequest : SimpleRequest {
    RECORD(SortedRequest, SimpleRequest);
    /// One-key maps from field to "ascending", the most significant first.
    FIELD(std::shared_ptr<ValueList>, Sorts, "sorts", std::make_shared<ValueList>());
};

/// A query: which records to match, which fields to give or change, and in which order. Adding an operator,
/// an update or the app filter a second time throws std::invalid_argument.
struct Request : SortedRequest {
    RECORD(Request, SortedRequest);
    FIELD(std::shared_ptr<ValueMap>, UpdateFields, "update_fields", std::make_shared<ValueMap>());

    static constexpr auto FILTER_ON_APP = "app";
    static constexpr auto KEY_HAS_ANY = "has_any";
    static constexpr auto KEY_OR = "or";
    static constexpr auto KEY_LIKE = "like";
    static constexpr auto KEY_GREATER_THAN = "gt";
    static constexpr auto KEY_GREATER_THAN_OR_EQUAL = "ge";
    static constexpr auto KEY_LESS_THAN = "lt";
    static constexpr auto KEY_LESS_THAN_OR_EQUAL = "le";
    static constexpr auto KEY_NOT_EQUAL = "!=";
    static constexpr auto KEY_EQUAL = "==";

    /// The field equals the value, or one of them if it is a list. The first filter on a field wins.
    void AddFilter(const QString& filterOn, const Value& filterValue);

    void AddEqualFilter(const QString& filterOn, const Value& filterValue);
    void AddNotEqualFilter(const QString& filterOn, const Value& filterValue);
    void AddGreaterThanFilter(const QString& filterOn, const Value& filterValue);
    void AddGreaterThanOrEqualFilter(const QString& filterOn, const Value& filterValue);
    void AddLessThanFilter(const QString& filterOn, const Value& filterValue);
    void AddLessThanOrEqualFilter(const QString& filterOn, const Value& filterValue);
    void AddLikeFilter(const QString& filterOn, const Value& filterValue);
    void AddSearchTerm(const QString& searchField, const QString& searchTerm);

    /// Adds the operator `key` to the field's comparisons, unless the field has a filter of another shape.
    void AddFilterSection(const QString& key, const QString& filterOn, const Value& filterValue);

    /// Adds an alternative, of which at least one must match.
    void AddOrFilter(const QString& filterOn, const Value& filterValue);
    void AddFilterListSection(const QString& key, const QString& filterOn, const Value& filterValue);

    /// Restricts the query to the running edition.
    void AddAppFilter();

    /// The field holds the text, or any of a list of texts. This replaces an earlier filter on the field.
    void HasAny(const QString& filterKey, const Value& texts);

    void AddSort(const QString& sortOn, bool ascending);
    void AddSelect(const QString& selectOn);
    void AddUpdate(const QString& updateOn, const Value& updateValue);

    /// A token that is cancelled as soon as either is.
    static CancellationToken GetCorrelatedToken(const CancellationToken& token1,
                                                const CancellationToken& token2);
};

} // namespace Vexlin
