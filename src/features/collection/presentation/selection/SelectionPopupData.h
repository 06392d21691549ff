#pragma once

#include "engine/events/OwnedCallback.h"
#include "ui/layout/hosting/FloatingPopupData.h"

#include <functional>
#include <optional>

namespace Vexlin::Collection {

/// The options of a floating picker: the starting choice, its limits, and what hears of changes and of the
/// end (`OnComplete`).
template <class TItems>
struct SelectionPopupData : FloatingPopupData<TItems> {
    OwnedCallback<const TItems&> OnSelectionChanged;
    TItems SelectedItems;
    /// Any choice of one item or more may be accepted, even the starting one.
    bool AcceptOnAnyItem = false;
    std::optional<int> SelectCount;
    std::optional<int> MinimumSelectCount;
};

} // namespace Vexlin::Collection
