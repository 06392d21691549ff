#pragma once

#include "core/config/IniSettings.h"

#include <QString>

namespace Vexlin {

/// Where the servers are and how they are trusted: section [API] of the settings. The remote configuration
/// has no say in these, since it is itself fetched by them.
class Deployment {
public:
    /// The main back end has one host for each service under this domain.
    static QString ServicesDomain() { return Read("ServicesDomain"); }
    /// The gateway's host is `<environment>.<domain>`.
    static QString GatewayDomain() { return Read("GatewayDomain"); }
    /// The legacy host is `<app>-<environment>.<domain>`.
    static QString LegacyDomain() { return Read("LegacyDomain"); }
    /// The asset host is `<app>.<domain>`.
    static QString AssetDomain() { return Read("AssetDomain"); }
    static QString RemoteConfigUrl() { return Read("RemoteConfigUrl"); }
    /// Where the push service hands out the messages sent to this device.
    static QString PushMessagesUrl() { return Read("PushMessagesUrl"); }

    /// The key that requests to the main back end are signed with.
    static QString SigningKey() { return Read("SigningKey"); }

    /// Every host under this domain is reached at MappedAddress ("host:port"); empty for none.
    static QString MappedDomain() { return Read("MappedDomain"); }
    static QString MappedAddress() { return Read("MappedAddress"); }
    /// The path of a PEM certificate to trust besides the system's; empty for none.
    static QString TrustedCertificate() { return Read("TrustedCertificate"); }

private:
    static QString Read(const char* key) { return IniSettings::Get<QString>(ConfigSection::API, key); }
};

} // namespace Vexlin
