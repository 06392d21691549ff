#pragma once

namespace Vexlin::SetCollection {

/// The two lists of sets, which are also the request's `mode`.
struct SetMode {
    static constexpr auto MY_SETS = "mine";
    static constexpr auto ALL_SETS = "all";
};

} // namespace Vexlin::SetCollection
