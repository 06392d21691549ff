#include "sandbox/query/Query.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/query/Comparable.h"

namespace Vexlin::Sandbox {
namespace {

std::vector<Query::Sort> ReadSorts(const Object& body) {
    std::vector<Query::Sort> sorts;
    for (const Json& item : ArrayAt(body, "sorts")) {
        if (!item.is_object()) {
            throw ApiError::Invalid("A sort must map a field to true or false");
        }
        for (const auto& entry : item.get_object()) {
            sorts.push_back({entry.key(), FlagAt(item.get_object(), entry.key())});
        }
    }
    return sorts;
}

void SortRows(std::vector<std::size_t>& rows, const Query::Sort& sort, const Query::RowReader& read) {
    std::vector<Comparable> keys;
    keys.reserve(rows.size());
    for (const std::size_t row : rows) {
        keys.emplace_back(read(row, sort.field));
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        const std::partial_ordering comparison = keys[left] <=> keys[right];
        return comparison == 0 ? left < right : (comparison < 0) == sort.ascending;
    });
    for (std::size_t& position : order) {
        position = rows[position];
    }
    rows = std::move(order);
}

/// A selected field is a name, or a map from a name to the selection within that field.
Json Narrow(const Json& value, const Array& fields) {
    if (const Array* items = value.if_array()) {
        return ListOf(*items, [&](const Json& item) { return Narrow(item, fields); });
    }
    if (!value.is_object() || fields.empty()) {
        return value;
    }
    Object narrowed;
    const auto keep = [&](std::string_view name, const Array& innerFields) {
        if (const Json* kept = value.get_object().if_contains(name)) {
            narrowed[name] = Narrow(*kept, innerFields);
        }
    };
    for (const Json& field : fields) {
        if (const Object* nested = field.if_object()) {
            for (const auto& entry : *nested) {
                keep(entry.key(), ArrayAt(*nested, entry.key()));
            }
        } else if (field.is_string()) {
            keep(field.get_string(), Array());
        } else {
            throw ApiError::Invalid("\"select_fields\" takes names of fields");
        }
    }
    return narrowed;
}

} // namespace

Query::Query(const Object& body)
    : filter(ObjectAt(body, "filter_fields")), sorts(ReadSorts(body)),
      selectedFields(ArrayAt(body, "select_fields")), page(IntAt(body, "page", 1)),
      pageSize(IntAt(body, "page_count")) {
    if (page < 1 || pageSize < 0) {
        throw ApiError::Invalid("Pages count from 1, and their size cannot be negative");
    }
}

Page Query::Run(const std::vector<Object>& records) const {
    const std::vector<std::size_t> matches =
        Matches(records.size(),
                [&](std::size_t row, std::string_view field) { return ValueAt(records[row], field); });
    return {ListOf(PageOf(matches), [&](std::size_t row) { return Select(records[row]); }),
            static_cast<int>(matches.size())};
}

std::vector<std::size_t> Query::Matches(std::size_t rowCount, const RowReader& read) const {
    std::vector<std::size_t> rows;
    std::size_t row = 0;
    const FieldReader currentRow = [&](std::string_view field) { return read(row, field); };
    for (; row < rowCount; ++row) {
        if (Passes(filter, currentRow)) {
            rows.push_back(row);
        }
    }
    // Each sort is stable, so the one applied last decides first.
    for (auto sort = sorts.rbegin(); sort != sorts.rend(); ++sort) {
        SortRows(rows, *sort, read);
    }
    return rows;
}

std::span<const std::size_t> Query::PageOf(const std::vector<std::size_t>& matches) const {
    const std::size_t size = pageSize == 0 ? matches.size() : pageSize;
    const std::size_t first = std::min(size * (page - 1), matches.size());
    return std::span(matches).subspan(first, std::min(size, matches.size() - first));
}

Object Query::Select(Object record) const {
    return selectedFields.empty() ? std::move(record) : Narrow(std::move(record), selectedFields).as_object();
}

Query& Query::AlwaysSelect(std::string_view field) {
    if (!selectedFields.empty()) {
        selectedFields.emplace_back(field);
    }
    return *this;
}

} // namespace Vexlin::Sandbox
