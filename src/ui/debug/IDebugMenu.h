#pragma once

namespace Vexlin {

/// Marks a page of the debug menu.
class IDebugMenu {
public:
    virtual ~IDebugMenu() = default;
};

} // namespace Vexlin
