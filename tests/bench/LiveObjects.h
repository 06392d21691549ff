#pragma once

#include <QByteArray>

#include <map>

namespace Vexlin::Bench {

/// Keeps the QObjects that exist, through Qt's hooks for debugging tools. Install it before the app makes
/// anything; objects made earlier are not counted, which a growth measured from a later point ignores. The
/// threads of pools with their event dispatchers, and the network's connections to the hosts, are left out:
/// they come and go with the work of the moment.
class LiveObjects {
public:
    static void Install();
    static long Count();
    /// The live objects by their C++ type. An object being destroyed on another thread counts as the part of
    /// it not yet destroyed, such as a plain QObject.
    static std::map<QByteArray, long> CountByType();
};

} // namespace Vexlin::Bench
