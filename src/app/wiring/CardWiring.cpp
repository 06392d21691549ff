#include "app/wiring/Wiring.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/config/EditionDependents.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin {
namespace {

Task<std::optional<bool>> ReloadCardMetadata() {
    const auto cards = Collectibles::CollectibleManager::Instance();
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
});

} // namespace
} // namespace Vexlin
