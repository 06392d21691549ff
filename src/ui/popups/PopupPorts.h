#pragma once

#include <QString>

#include <functional>

namespace Vexlin {

/// What the popups call in the layers above them. Each owner fills its port in; an empty one is left out.
struct PopupPorts {
    /// Opens the store of currency on a page, such as "do_not_change_gems".
    static inline std::function<void(const QString& page)> OpenCurrencyStore;
};

} // namespace Vexlin
