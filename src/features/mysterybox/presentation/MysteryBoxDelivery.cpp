/*
 * Claims a box and passes its contents on to the rest of the app. ClaimAndDeliverBox claims under
 * the loading screen, hands the response to DeliverClaimedBox and then announces the next box. The
 * events go out in a fixed order, claimed before ready, because the notification manager depends
 * on it.
 */
#include "features/mysterybox/presentation/MysteryBoxDelivery.h"

#include "core/events/GlobalEventDispatcher.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/business/RedemptionThemes.h"

namespace Vexlin::MysteryBox {

Task<> DeliverClaimedBox(std::shared_ptr<Redemption::RedemptionResponse> response) {
    if (!response) {
        co_return;
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(MysteryBoxManager::MysteryBoxClaimedEvent());
    const auto data = response->GetRedemptionResponseData();
    // Awaited, so the profile and progression steps below start after the acquisition has
    // finished.
    co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(
        data, false, std::make_shared<Redemption::MysteryBoxThemeModel>());
    if (data && data->UserProfile) {
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            profiles->UpdateCurrentUserProfile(data->UserProfile, true, true);
        }
    }
    // Progression is fetched again only when the box gave experience.
    if (data && data->Xp > 0 && Progression::ProgressionManager::Instance()) {
        co_await Progression::ProgressionManager::Instance()->GetMainCurrentProgression();
    }
}

Task<MysteryBoxService::ClaimResult> ClaimAndDeliverBox(LoadingOptions overlay) {
    MysteryBoxService::ClaimResult result;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen(overlay);
        result = co_await MysteryBoxManager::Instance()->ClaimMysteryBoxAsync();
    }
    if (result.code != MysteryBoxService::ClaimResultCode::SUCCESS || !result.model) {
        co_return result;
    }
    co_await DeliverClaimedBox(result.model->RedemptionResponse());
    // Must follow the claimed event: LocalNotificationManager ignores a ready event while the
    // box's id is still pending, and the claimed event is what removes that id.
    GlobalEventDispatcher::Dispatcher().Dispatch(
        MysteryBoxManager::MysteryBoxReadyEvent(result.model->NextClaimableTime()));
    co_return result;
}

} // namespace Vexlin::MysteryBox
