#include "app/wiring/Wiring.h"
#include "cards/collectibles/CardPorts.h"
#include "features/sets/business/SetCollectionManager.h"

namespace Vexlin {
namespace {

using Sets::SetCollectionManager;

/// Cards learn the upgrade configuration of their variant from the set collection manager.
class SetUpgradeConfigs : public Collectibles::IUpgradeConfigSource {
public:
    Collectibles::UpgradeFiltersModelPtr GetSetVariantConfig(const QString& variantId) const override {
        return SetCollectionManager::GetSetVariantConfig(variantId);
    }

    Task<Answer> GetGroupedSetVariantConfigAsync(QString variantId, CancellationToken token) override {
        return SetCollectionManager::GetGroupedSetVariantConfigAsync(std::move(variantId), std::move(token));
    }
};

const Wiring sets([] { Collectibles::CardPorts::UpgradeConfigs = std::make_shared<SetUpgradeConfigs>(); });

} // namespace
} // namespace Vexlin
