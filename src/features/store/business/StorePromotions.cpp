/*
 * Each call looks up one kind of ad provider, hands the user over to it and then records an
 * analytics event; without a provider it ends silently and records nothing.
 */
#include "features/store/business/StorePromotions.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Store {

void StorePromotions::AdvertiseWithVideos() {
    Ads::IAdUnitsProvider* provider = Ads::AdUnitsProvider::WatchToEarnProvider();
    if (!provider) {
        return;
    }
    // With no video ready the user gets a popup, provided a popup manager exists, and no event is
    // tracked.
    if (!provider->p_IsRewardedVideoAvailable) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("Store/NO_VIDEOS_MESSAGE"), I2Loc::Get("Store/NO_VIDEOS_TITLE"));
        }
        return;
    }
    provider->ShowVideoPlacement("DefaultRewardedVideo");
    // Sent right after the show call, without waiting for any outcome.
    AnalyticsManager::TrackEvent("promotions.watch");
}

void StorePromotions::AdvertiseWithAppDownloads() {
    Ads::IAdUnitsProvider* provider = Ads::AdUnitsProvider::OfferWallProvider();
    if (!provider) {
        return;
    }
    provider->RequestPlacements();
    provider->ShowOfferWallPlacement();
    AnalyticsManager::TrackEvent("promotions.earn");
}

} // namespace Vexlin::Store
