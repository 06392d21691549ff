#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <ranges>

namespace Vexlin {

/// Takes the place of `std::ranges::stable_sort`, which in libstdc++ 12 calls a deprecated function and so
/// does not compile without a warning under clang 19.
template <class Range, class Less = std::ranges::less, class Key = std::identity>
void StableSort(Range& range, Less less = {}, Key key = {}) {
    std::list<std::ranges::range_value_t<Range>> sorted(std::make_move_iterator(range.begin()),
                                                        std::make_move_iterator(range.end()));
    sorted.sort([&](const auto& a, const auto& b) { return less(std::invoke(key, a), std::invoke(key, b)); });
    std::ranges::move(sorted, range.begin());
}

} // namespace Vexlin
