/*
 * Answers three questions the card code asks through slots: reload the metadata, name the current
 * profile, and colour a heat tier. Managers are looked up on each call, and a missing one yields
 * an empty answer.
 */
#include "app/wiring/Wiring.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "cards/items/DisplayableItemLayer.h"
#include "core/config/EditionDependents.h"
#include "features/heatindex/business/HeatIndexManager.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin {
namespace {

Task<std::optional<bool>> ReloadCardMetadata() {
    const auto cards = Collectibles::CollectibleManager::Instance();
    // Empty means that no reload was tried, as opposed to a result from the manager.
    if (!cards) {
        co_return std::nullopt;
    }
    co_return co_await cards->InitializeBinderSettings();
}

const Wiring cards([] {
    EditionDependents::ReloadCardMetadata = ReloadCardMetadata;
    Collectibles::CardPorts::CurrentProfileId = [] {
        const auto profiles = Profile::ProfileManager::Instance();
        return profiles ? profiles->ProfileId() : QString();
    };
    DisplayableItems::DisplayableItemBoostLayer::HeatTierColor = [](const QString& heatIndexId) {
        const auto heat = HeatIndex::HeatIndexManager::Instance();
        // Only the cache is read, so the colour is available at once. A missing manager and an
        // uncached tier both end as no colour.
        const HeatIndex::HeatTierPtr tier = heat ? heat->GetCachedHeatTier(heatIndexId).first : nullptr;
        return tier ? std::optional<Color>(tier->GetColor()) : std::nullopt;
    };
});

} // namespace
} // namespace Vexlin
