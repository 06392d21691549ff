#pragma once

#include "engine/tasks/Task.h"
#include "platform/ads/AdNetworks.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Vexlin::Ads {

/// One ad network as the app uses it.
class IAdUnitsProvider {
public:
    virtual ~IAdUnitsProvider() = default;

    bool p_IsRewardedVideoAvailable = false;

    virtual void ShowVideoPlacement(const QString& placementName) = 0;
    virtual void ShowOfferWallPlacement() = 0;
    virtual void RequestPlacements() = 0;
};

/// A provider that only logs what it is asked.
class MockAdUnitsProvider : public IAdUnitsProvider {
public:
    MockAdUnitsProvider() { p_IsRewardedVideoAvailable = true; }

    void ShowVideoPlacement(const QString& placementName) override;
    void ShowOfferWallPlacement() override;
    void RequestPlacements() override;
};

/// Which network serves each role: rewarded videos ("watch to earn") and the offer wall.
class AdUnitsProvider {
public:
    enum class Provider : qint32 { TapJoy, IronSource, Mock, Unknown };
    /// Their names are the placement names.
    enum class AdPlacement : qint32 { DefaultRewardedVideo, ArcadeEnergy };

    /// Only the first call registers the providers.
    static void Initialize();
    static bool IsInitialized() { return providers.has_value(); }

    /// Null before Initialize, and when the role's provider is not registered.
    static IAdUnitsProvider* OfferWallProvider() { return Find(offerWallProvider); }
    static IAdUnitsProvider* WatchToEarnProvider() { return Find(watchToEarnProvider); }

    /// Whether the video network has capped this placement; false without a network.
    static bool IsPlacementCapped(AdPlacement placement);

    static void SetProvider(Provider provider);
    /// The first instance registered for a provider stays.
    static void AddProvider(Provider provider, std::shared_ptr<IAdUnitsProvider> instance);

    /// Forgets every provider; for a new run of start-up.
    static void Reset();

    /// The networks of this build; `app/` fills them in. A role whose network is missing reads as absent.
    static inline std::shared_ptr<RewardedVideoNetwork> VideoNetwork;
    static inline std::shared_ptr<OfferWallNetwork> OfferNetwork;

    // What the ads ask of features that are not built here; an empty one is left out.

    /// Plays the common reward celebration for that many coins and gems, and ends when it has.
    static inline std::function<Task<>(qint64 coins, qint64 gems)> ShowRedemptionCelebration;
    /// The arcade's energy-acquired listener.
    static inline std::function<void(int amount)> ArcadeEnergyAcquired;
    /// Opens the store's free-coins menu.
    static inline std::function<void()> OpenFreeCoinsMenu;

private:
    static IAdUnitsProvider* Find(Provider provider);

    static inline std::optional<std::map<Provider, std::shared_ptr<IAdUnitsProvider>>> providers;
    static inline Provider offerWallProvider = Provider::Unknown;
    static inline Provider watchToEarnProvider = Provider::Unknown;
};

QString ToString(AdUnitsProvider::AdPlacement placement);

} // namespace Vexlin::Ads
