#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "platform/billing/PlatformBilling.h"

namespace Vexlin::Store {

/// Starts the engine vendor's online services, which platform purchases need first.
class GamingServices : public StartupSingleton<GamingServices>, public IStartupSystemAsync {
public:
    /// `app/` sets it.
    static inline std::shared_ptr<OnlineServices> Services;

    /// Runs only while the services are still uninitialised.
    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override;
};

} // namespace Vexlin::Store
