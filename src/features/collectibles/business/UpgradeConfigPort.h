#pragma once

#include "engine/tasks/Task.h"
#include "features/collectibles/data/UpgradeFilters.h"

namespace Vexlin::Collectibles {

/// Where cards learn the upgrade configuration of their set variant: the sets feature answers it.
class IUpgradeConfigSource {
public:
    using Answer = std::pair<UpgradeFiltersModelPtr, QString>;

    virtual ~IUpgradeConfigSource() = default;
    /// From memory only; null when not held.
    virtual UpgradeFiltersModelPtr GetSetVariantConfig(const QString& variantId) const = 0;
    /// From memory, or a request shared by the look-ups of one frame; null and an error text on failure.
    virtual Task<Answer> GetGroupedSetVariantConfigAsync(QString variantId, CancellationToken token) = 0;
};

/// Filled in by the sets feature; while it is empty cards have no upgrade configuration.
struct UpgradeConfigPort {
    static inline std::shared_ptr<IUpgradeConfigSource> Source;
};

} // namespace Vexlin::Collectibles
