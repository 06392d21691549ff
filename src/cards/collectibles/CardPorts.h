#pragma once

#include "engine/tasks/Task.h"

#include "cards/collectibles/UpgradeFilters.h"
#include <functional>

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

/// What card data asks of the features above it; `app/wiring` fills these in.
struct CardPorts {
    /// The signed-in user's profile id; cards of other owners are told apart by it.
    static inline std::function<QString()> CurrentProfileId;
    /// Answered by the sets feature; while it is empty cards have no upgrade configuration.
    static inline std::shared_ptr<IUpgradeConfigSource> UpgradeConfigs;

    static QString ProfileId() { return CurrentProfileId ? CurrentProfileId() : QString(); }
};

} // namespace Vexlin::Collectibles
