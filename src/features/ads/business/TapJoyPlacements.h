#pragma once

#include "engine/events/Lifetime.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "ui/loading/LoadingGuard.h"

#include <map>

namespace Vexlin::Ads {

/// The offer wall and the rewarded video of the offer network. While a placement's content is being fetched
/// to be shown, the full-screen loading overlay covers the app.
class TapJoyPlacements : public IAdUnitsProvider, public LifetimeOwner {
public:
    static constexpr auto TJPlacement_OfferWall = "show_offer_wall";
    static constexpr auto TJPlacement_Video = "watch_to_earn";

    /// Connects with the key of the settings.
    explicit TapJoyPlacements(std::shared_ptr<OfferWallNetwork> network);
    ~TapJoyPlacements() override;

    void ShowVideoPlacement(const QString& placementName) override;
    void ShowOfferWallPlacement() override;
    void RequestPlacements() override;

    bool p_ShowOfferWall = false;
    bool p_ShowWatchToEarn = false;

private:
    void Initialize(const QString& key);
    void CreatePlacements();
    void RequestAndShow(const QString& placementName);
    void OnContentReady(const QString& placementName);
    void OnRequestFailure(const QString& placementName, const QString& error);
    void Dispose();

    std::shared_ptr<OfferWallNetwork> network;
    /// One overlay request for each placement that is being fetched to be shown.
    std::map<QString, LoadingGuard> loading;
    bool disposedValue = false;
};

} // namespace Vexlin::Ads
