#pragma once

#include "engine/events/OwnedCallback.h"
#include "ui/sortfilter/SortFilterData.h"

#include <functional>

namespace Vexlin::SortFilter {

/// The sort-and-filter popup, which lists a choice's sorts and filters and hands back what the user chose.
/// The app fills the port in with the popup manager's; while it is empty the buttons that open it stay
/// hidden.
struct SortFilterPopups {
    /// `unchanged` when the user accepted the choice as it was. Naming an owner drops the answer once the
    /// screen that asked has gone.
    using Accept = OwnedCallback<const SortFilterDataPtr&, bool>;

    static inline std::function<void(const SortFilterDataPtr& data, Accept accept)> Show;
};

} // namespace Vexlin::SortFilter
