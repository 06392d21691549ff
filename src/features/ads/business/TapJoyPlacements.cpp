/*
 * Fetches and shows the content of two offer-network placements. Construction connects, and once
 * connected CreatePlacements subscribes to the content events and creates both placements. A show
 * call sets its flag and enters RequestAndShow, which shows ready content at once or puts up the
 * overlay and asks for a fetch. The answer arrives in OnContentReady, which lifts the overlay and
 * shows the content if its flag is set, or in OnRequestFailure, which lifts it and logs.
 */
#include "features/ads/business/TapJoyPlacements.h"

#include "core/config/ConfigManager.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/text/Format.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Ads {
namespace {

// Must list the same names that CreatePlacements creates; RequestAndShow ignores others.
bool IsKnown(const QString& placementName) {
    return placementName == TapJoyPlacements::TJPlacement_OfferWall ||
           placementName == TapJoyPlacements::TJPlacement_Video;
}

} // namespace

TapJoyPlacements::TapJoyPlacements(std::shared_ptr<OfferWallNetwork> offerNetwork)
    : network(std::move(offerNetwork)) {
    // The network credits the user it was told of, who changes when another one signs in.
    AuthorizationManager::SignedIn.Add(this,
                                       [this] { network->SetUserId(NorkaPlayerPrefs::p_Name.Value()); });
    Initialize(ConfigManager::Get(ConfigSection::TapJoy, "ApiKey", QString()));
}

TapJoyPlacements::~TapJoyPlacements() {
    Dispose();
}

void TapJoyPlacements::Initialize(const QString& key) {
    // A network that is already connected needs no Connect call, so the placements are created
    // directly instead of on ConnectSucceeded.
    if (network->IsConnected()) {
        CreatePlacements();
        return;
    }
    network->ConnectSucceeded.Add(this, &TapJoyPlacements::CreatePlacements);
    network->ConnectFailed.Add(this, [] { VELog::LogError("Failed to connect to Tapjoy"); });
    network->Connect(key);
}

void TapJoyPlacements::CreatePlacements() {
    network->ContentReady.Add(this, &TapJoyPlacements::OnContentReady);
    network->RequestFailure.Add(this, &TapJoyPlacements::OnRequestFailure);
    network->ContentShown.Add(this, [](const QString& name) { VELog::Log("Content shown: " + name); });
    // The network credits the wallet on the server and sends no profile back, so the read must come.
    network->ContentDismissed.Add(this, [](const QString&) {
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            profiles->RefreshCurrentProfileUntilItComes();
        }
    });
    // Covers the user who is signed in by now; the SignedIn handler covers later changes.
    network->SetUserId(NorkaPlayerPrefs::p_Name.Value());
    network->CreatePlacement(TJPlacement_OfferWall);
    network->CreatePlacement(TJPlacement_Video);
}

void TapJoyPlacements::ShowVideoPlacement(const QString& placementName) {
    p_ShowWatchToEarn = true;
    RequestAndShow(placementName);
}

void TapJoyPlacements::ShowOfferWallPlacement() {
    p_ShowOfferWall = true;
    RequestAndShow(TJPlacement_OfferWall);
}

void TapJoyPlacements::RequestPlacements() {
    // With both flags down, arriving content is kept ready but not shown. This also withdraws a
    // show that is still waiting for its fetch.
    p_ShowOfferWall = false;
    p_ShowWatchToEarn = false;
    network->RequestContent(TJPlacement_Video);
    network->RequestContent(TJPlacement_OfferWall);
}

void TapJoyPlacements::RequestAndShow(const QString& placementName) {
    // Content that is ready, or a name that the network does not have, needs no overlay.
    if (!IsKnown(placementName)) {
        return;
    }
    if (network->IsContentReady(placementName)) {
        network->ShowContent(placementName);
        return;
    }
    // A second request for the same placement keeps the overlay it already has. The entry is
    // stored before RequestContent, so that even an immediate answer finds it and can remove it.
    if (!loading.contains(placementName)) {
        loading.emplace(placementName, LoadingManager::ShowFullScreenLoadingScreen());
    }
    network->RequestContent(placementName);
}

void TapJoyPlacements::OnContentReady(const QString& placementName) {
    // Done before the availability check, so that an answer without content also uncovers the app.
    loading.erase(placementName);
    p_IsRewardedVideoAvailable = network->IsContentAvailable(placementName);
    if (!p_IsRewardedVideoAvailable) {
        return;
    }
    // Each placement looks at its own flag: with only p_ShowOfferWall set, "show_offer_wall" is
    // shown on arrival while "watch_to_earn" stays ready for later.
    const bool wanted = (placementName == TJPlacement_OfferWall && p_ShowOfferWall) ||
                        (placementName == TJPlacement_Video && p_ShowWatchToEarn);
    if (wanted) {
        network->ShowContent(placementName);
    }
}

void TapJoyPlacements::OnRequestFailure(const QString& placementName, const QString& error) {
    loading.erase(placementName);
    VELog::LogError(Format("Error: {0}, Placement Name: {1}", error, placementName));
}

void TapJoyPlacements::Dispose() {
    // The exchange sets the flag and returns its old value, so the removal below runs once however
    // often this is called.
    if (std::exchange(disposedValue, true)) {
        return;
    }
    // The network is shared and can outlive this object, while its events hold handlers bound to
    // this.
    network->ConnectSucceeded.RemoveAll(this);
    network->ConnectFailed.RemoveAll(this);
    network->ContentReady.RemoveAll(this);
    network->RequestFailure.RemoveAll(this);
    network->ContentShown.RemoveAll(this);
    network->ContentDismissed.RemoveAll(this);
}

} // namespace Vexlin::Ads
