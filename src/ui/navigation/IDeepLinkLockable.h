#pragma once

namespace Vexlin {

/// Marks an object that can hold a navigation lock. Deep links are refused while any is held.
class IDeepLinkLockable {
public:
    virtual ~IDeepLinkLockable() = default;
};

} // namespace Vexlin
