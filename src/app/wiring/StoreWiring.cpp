#include "app/wiring/Wiring.h"
#include "features/profile/business/ProfileManager.h"
#include "features/store/data/GamingServices.h"
#include "features/store/data/IapManager.h"
#include "features/store/data/LocalBilling.h"
#include "features/store/data/StorePorts.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/bars/FeatureScreens.h"

namespace Vexlin {
namespace {

QStringList CurrentUserTags() {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    return profile ? profile->Tags() : QStringList();
}

const Wiring store([] {
    const auto billing = std::make_shared<Store::LocalBilling>();
    Store::IapManager::Billing = billing;
    Store::GamingServices::Services = billing;
    Store::StorePorts::CurrentUserTags = CurrentUserTags;
    FeatureScreens::Store = [] { return LayoutDefinitions::GetStoreScreen(); };
});

} // namespace
} // namespace Vexlin
