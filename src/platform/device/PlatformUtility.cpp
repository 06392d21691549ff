/*
 * Each answer derives from the one vendor value that the device reports, asked afresh at each
 * call: Google gives Firebase and Google Play, Amazon gives its own messaging and store, and no
 * vendor gives None and NotSpecified.
 */
#include "platform/device/PlatformUtility.h"

#include "platform/device/Device.h"

namespace Vexlin::PlatformUtility {

bool IsGooglePlayServicesAvailable() {
    return Device::Services() == Device::VendorServices::Google;
}

bool IsAmazonDeviceMessagingAvailable() {
    return Device::Services() == Device::VendorServices::Amazon;
}

bool SupportsPN(PushProvider provider) {
    // False for PushProvider::None on every device, as neither side accepts it.
    return (provider == PushProvider::Firebase && IsGooglePlayServicesAvailable()) ||
           (provider == PushProvider::AmazonDeviceMessaging && IsAmazonDeviceMessagingAvailable());
}

PushProvider GetSupportedPNPlatform() {
    if (IsGooglePlayServicesAvailable()) {
        return PushProvider::Firebase;
    }
    return IsAmazonDeviceMessagingAvailable() ? PushProvider::AmazonDeviceMessaging : PushProvider::None;
}

AppStore GetSupportedIAPPlatform() {
    if (IsGooglePlayServicesAvailable()) {
        return AppStore::GooglePlay;
    }
    return IsAmazonDeviceMessagingAvailable() ? AppStore::AmazonAppStore : AppStore::NotSpecified;
}

} // namespace Vexlin::PlatformUtility
