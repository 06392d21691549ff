/*
 * Answers from the first source that has something to say: an override, then a deployment on this
 * device, which counts as a local network, then Qt's network information.
 */
#include "platform/http/Reachability.h"

#include "platform/http/HttpClient.h"

#include <QNetworkInformation>

namespace Vexlin {
namespace {

NetworkReachability AskSystem() {
    // Loaded once, on the first call that gets here; a failed load is remembered and not tried
    // again.
    static const bool hasBackend = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* const system = hasBackend ? QNetworkInformation::instance() : nullptr;
    if (!system) {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // Only a definite disconnection counts as no network; an unknown state goes on to the medium.
    if (system->reachability() == QNetworkInformation::Reachability::Disconnected) {
        return NetworkReachability::NotReachable;
    }
    return system->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? NetworkReachability::ReachableViaCarrierDataNetwork
               : NetworkReachability::ReachableViaLocalAreaNetwork;
}

} // namespace

NetworkReachability Reachability::Current() {
    if (overridden) {
        return *overridden;
    }
    return HttpClient::IsMappedToLoopback() ? NetworkReachability::ReachableViaLocalAreaNetwork : AskSystem();
}

} // namespace Vexlin
