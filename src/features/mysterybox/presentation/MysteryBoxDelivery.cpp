#include "features/mysterybox/presentation/MysteryBoxDelivery.h"

#include "core/events/GlobalEventDispatcher.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/celebration/RedemptionAcquisitionHelper.h"
#include "features/redemption/presentation/kinds/RedemptionThemes.h"

namespace Vexlin::MysteryBox {

Task<> DeliverClaimedBox(std::shared_ptr<Redemption::RedemptionResponse> response) {
    if (!response) {
        co_return;
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(MysteryBoxManager::MysteryBoxClaimedEvent());
    const auto data = response->GetRedemptionResponseData();
    co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(
        data, false, std::make_shared<Redemption::MysteryBoxThemeModel>());
    if (data && data->UserProfile) {
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            profiles->UpdateCurrentUserProfile(data->UserProfile, true, true);
        }
    }
    // Progression's experience refresh joins here once progressions exist.
}

} // namespace Vexlin::MysteryBox
