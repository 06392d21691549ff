/*
 * Keeps a shared map from each network to the object that serves its placements, plus two role
 * variables that say which entry plays videos and which opens the offer wall. Initialize creates
 * the map, then picks and registers IronSource for videos and TapJoy for offers. Role lookups go
 * through Find, which gives null for an entry that is absent. The network pointers have to be
 * filled in before Initialize, because a missing one leaves its role unregistered.
 */
#include "features/ads/business/AdUnitsProvider.h"

#include "core/logging/VELog.h"
#include "features/ads/business/IronSourcePlacements.h"
#include "features/ads/business/TapJoyPlacements.h"

namespace Vexlin::Ads {

void MockAdUnitsProvider::ShowVideoPlacement(const QString&) {
    VELog::Log("MockAdUnitsProvider:ShowVideoPlacement(placementName)");
}

void MockAdUnitsProvider::ShowOfferWallPlacement() {
    VELog::Log("MockAdUnitsProvider:ShowOfferWallPlacement()");
}

void MockAdUnitsProvider::RequestPlacements() {
    VELog::Log("MockAdUnitsProvider:RequestPlacements()");
}

void AdUnitsProvider::Initialize() {
    if (providers) {
        VELog::LogWarning("Trying to Initialize AdUnitsProvider twice");
        return;
    }
    // The map has to exist before SetProvider runs, since AddProvider drops an instance while
    // there is no map.
    providers.emplace();
    watchToEarnProvider = Provider::IronSource;
    SetProvider(watchToEarnProvider);
    offerWallProvider = Provider::TapJoy;
    SetProvider(offerWallProvider);
}

void AdUnitsProvider::SetProvider(Provider provider) {
    switch (provider) {
    case Provider::TapJoy:
        AddProvider(provider, OfferNetwork ? std::make_shared<TapJoyPlacements>(OfferNetwork) : nullptr);
        break;
    case Provider::IronSource:
        AddProvider(provider, IronSourcePlacements::Instantiate());
        break;
    case Provider::Mock:
        AddProvider(provider, std::make_shared<MockAdUnitsProvider>());
        break;
    case Provider::Unknown:
        break;
    }
}

void AdUnitsProvider::AddProvider(Provider provider, std::shared_ptr<IAdUnitsProvider> instance) {
    if (providers && instance) {
        providers->try_emplace(provider, std::move(instance));
    }
}

void AdUnitsProvider::Reset() {
    // Removing the map itself, not just its entries, makes IsInitialized false, so Initialize can
    // register again.
    providers.reset();
    offerWallProvider = Provider::Unknown;
    watchToEarnProvider = Provider::Unknown;
}

IAdUnitsProvider* AdUnitsProvider::Find(Provider provider) {
    if (!providers) {
        return nullptr;
    }
    const auto found = providers->find(provider);
    return found == providers->end() ? nullptr : found->second.get();
}

bool AdUnitsProvider::IsPlacementCapped(AdPlacement placement) {
    return VideoNetwork && VideoNetwork->IsPlacementCapped(ToString(placement));
}

QString ToString(AdUnitsProvider::AdPlacement placement) {
    return placement == AdUnitsProvider::AdPlacement::ArcadeEnergy ? "ArcadeEnergy" : "DefaultRewardedVideo";
}

} // namespace Vexlin::Ads
