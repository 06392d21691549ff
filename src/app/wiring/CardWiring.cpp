#include "app/wiring/Wiring.h"
#include "cards/collectibles/CardPorts.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin {
namespace {

const Wiring cards([] {
    Collectibles::CardPorts::CurrentProfileId = [] {
        const auto profiles = Profile::ProfileManager::Instance();
        return profiles ? profiles->ProfileId() : QString();
    };
});

} // namespace
} // namespace Vexlin
