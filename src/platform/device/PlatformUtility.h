#pragma once

namespace Vexlin {

enum class PushProvider { AmazonDeviceMessaging = 0, Firebase = 1, None = 2 };
enum class AppStore { GooglePlay = 0, AmazonAppStore = 1, NotSpecified = 3 };

/// Which push service and which app store the device offers.
namespace PlatformUtility {

bool IsGooglePlayServicesAvailable();
bool IsAmazonDeviceMessagingAvailable();

bool SupportsPN(PushProvider provider);
PushProvider GetSupportedPNPlatform();
AppStore GetSupportedIAPPlatform();

} // namespace PlatformUtility
} // namespace Vexlin
