#pragma once

#include "ui/sortfilter/SortFilterData.h"

#include <functional>

namespace Vexlin::SortFilter {

/// The sort-and-filter popup, which lists a choice's sorts and filters and hands back what the user chose.
/// Its owner fills the port in; until then the buttons that open it stay hidden.
struct SortFilterPopups {
    /// `unchanged` when the user accepted the choice as it was.
    using Accept = std::function<void(const SortFilterDataPtr& chosen, bool unchanged)>;

    static inline std::function<void(const SortFilterDataPtr& data, Accept accept)> Show;
};

} // namespace Vexlin::SortFilter
