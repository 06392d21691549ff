#include "sandbox/query/Filter.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/query/Comparable.h"

namespace Vexlin::Sandbox {
namespace {

bool Satisfies(const Json& value, const Json& condition);

/// A list on either side stands for any of its items.
bool Overlaps(const Json& value, const Json& wanted) {
    if (const Array* items = value.if_array()) {
        return std::ranges::any_of(*items, [&](const Json& item) { return Overlaps(item, wanted); });
    }
    if (const Array* items = wanted.if_array()) {
        return std::ranges::any_of(*items, [&](const Json& item) { return Overlaps(value, item); });
    }
    if (value.kind() == wanted.kind() || value.is_object() || wanted.is_object()) {
        return value == wanted;
    }
    return std::is_eq(Comparable(value) <=> Comparable(wanted));
}

std::partial_ordering Compare(const Json& value, const Json& bound) {
    const Comparable left(value);
    const Comparable right(bound);
    return left.HasSameKind(right) ? left <=> right : std::partial_ordering::unordered;
}

bool IsLike(const Json& value, const Json& term) {
    if (term.is_null()) {
        return true;
    }
    if (!term.is_string()) {
        throw ApiError::Invalid("\"like\" takes a text");
    }
    return value.is_string() &&
           ToText(value.get_string()).contains(ToText(term.get_string()), Qt::CaseInsensitive);
}

bool SatisfiesOperator(const Json& value, std::string_view name, const Json& operand) {
    if (name == "==" || name == "has_any") {
        return Overlaps(value, operand);
    }
    if (name == "!=" || name == "ne" || name == "not_in") {
        return !Overlaps(value, operand);
    }
    if (name == "like") {
        return IsLike(value, operand);
    }
    static const std::map<std::string_view, bool (*)(std::partial_ordering)> comparisons{
        {"gt", [](std::partial_ordering order) { return order > 0; }},
        {"ge", [](std::partial_ordering order) { return order >= 0; }},
        {"lt", [](std::partial_ordering order) { return order < 0; }},
        {"le", [](std::partial_ordering order) { return order <= 0; }},
    };
    if (const auto comparison = comparisons.find(name); comparison != comparisons.end()) {
        return comparison->second(Compare(value, operand));
    }
    if (!value.is_object() && !value.is_null()) {
        throw ApiError::Invalid(QString("There is no filter operator \"%1\"").arg(ToText(name)));
    }
    return value.is_object() && Satisfies(ValueAt(value.get_object(), name), operand);
}

bool Satisfies(const Json& value, const Json& condition) {
    if (!condition.is_object()) {
        return Overlaps(value, condition);
    }
    return std::ranges::all_of(condition.get_object(), [&](const auto& entry) {
        return SatisfiesOperator(value, entry.key(), entry.value());
    });
}

bool PassesAny(const Array& filters, const FieldReader& record) {
    return std::ranges::any_of(filters, [&](const Json& filter) {
        if (!filter.is_object()) {
            throw ApiError::Invalid("\"or\" takes a list of filters");
        }
        return Passes(filter.get_object(), record);
    });
}

} // namespace

bool Passes(const Object& filter, const FieldReader& record) {
    return std::ranges::all_of(filter, [&](const auto& entry) {
        if (entry.key() == "or") {
            return PassesAny(ArrayAt(filter, "or"), record);
        }
        const Json value = record(entry.key());
        return (entry.key() == "app" && value.is_null()) || Satisfies(value, entry.value());
    });
}

FieldReader ReaderOf(const Object& record) {
    return [&record](std::string_view field) { return ValueAt(record, field); };
}

} // namespace Vexlin::Sandbox
