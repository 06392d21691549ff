#pragma once

#include "sandbox/query/Filter.h"

namespace Vexlin::Sandbox {

/// One page of the answer to a query.
struct Page {
    Array records;
    int total = 0; ///< The matches on all pages.
};

/// The filters, sorts, page and selected fields of a request body. Every find endpoint answers through one.
/// Its members are open so that an endpoint can add a rule or take out a filter that it handles itself.
struct Query {
    /// Gives a field of the row at a position, or null when it has none.
    using RowReader = std::function<Json(std::size_t row, std::string_view field)>;

    struct Sort {
        std::string field;
        bool ascending = true;
    };

    /// Refuses the request when the body is not a query.
    explicit Query(const Object& body);

    Page Run(const std::vector<Object>& records) const;

    /// The steps of `Run`, for rows that are too many to turn into JSON first. `Matches` gives the positions
    /// of the rows that pass, sorted; rows that tie keep their order.
    std::vector<std::size_t> Matches(std::size_t rowCount, const RowReader& read) const;
    std::span<const std::size_t> PageOf(const std::vector<std::size_t>& matches) const;
    Object Select(Object record) const;

    /// Keeps a field that the server works out and that clients therefore never select.
    Query& AlwaysSelect(std::string_view field);

    Object filter;
    std::vector<Sort> sorts;
    Array selectedFields; ///< Empty selects all.
    int page = 1;
    int pageSize = 0; ///< 0 puts all on one page.
};

} // namespace Vexlin::Sandbox
