#include "app/wiring/Wiring.h"
#include "core/startup/StartupPorts.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/ads/business/UnityAdService.h"
#include "features/ads/data/LocalAdNetwork.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin {
namespace {

using Ads::AdUnitsProvider;

void InitializeAdUnits() {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    if (profile && !profile->IsGuest()) {
        AdUnitsProvider::Initialize();
    }
}

const Wiring ads([] {
    const auto network = std::make_shared<Ads::LocalAdNetwork>();
    AdUnitsProvider::VideoNetwork = network;
    AdUnitsProvider::OfferNetwork = network;
    Ads::UnityAdService::Service = network;
    StartupPorts::InitializeAdUnits = InitializeAdUnits;
});

} // namespace
} // namespace Vexlin
