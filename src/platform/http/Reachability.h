#pragma once

#include <optional>

namespace Vexlin {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What kind of network the device has. It says nothing of whether any server will answer.
class Reachability {
public:
    /// Where the system cannot tell, the network counts as there.
    static NetworkReachability Current();

    /// Reports this instead of asking the system; no value asks it again.
    static void Override(std::optional<NetworkReachability> reachability) { overridden = reachability; }

    /// Whether the network was declared away through `Override`. Transfers then fail, as they would.
    static bool IsCutOff() { return overridden == NetworkReachability::NotReachable; }

private:
    static inline std::optional<NetworkReachability> overridden;
};

} // namespace Vexlin
