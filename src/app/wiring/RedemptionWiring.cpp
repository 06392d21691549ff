#include "app/wiring/Wiring.h"
#include "features/redemption/business/RedemptionPorts.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"

namespace Vexlin {
namespace {

/// Without the celebration's scene, a claim goes on as if it had been watched.
Task<bool> PlayCelebration(Redemption::CelebrationDataPtr data) {
    const Ref<Redemption::RedemptionCelebrationManager> manager =
        Redemption::RedemptionCelebrationManager::Instance();
    if (!manager) {
        return Task<bool>::Completed(true);
    }
    return manager->PlayAsync(std::move(data));
}

const Wiring redemption([] { Redemption::RedemptionPorts::PlayCelebration = PlayCelebration; });

} // namespace
} // namespace Vexlin
