#pragma once

namespace Vexlin::Bench {

/// Counts the QObjects that exist, through Qt's hooks for debugging tools. Install it before the app makes
/// anything; objects made earlier are not counted, which a growth measured from a later point ignores.
class LiveObjects {
public:
    static void Install();
    static long Count();
};

} // namespace Vexlin::Bench
