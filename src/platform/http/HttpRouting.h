#pragma once

#include <QString>

namespace Vexlin {

/// How a deployment that the system's name servers and certificate store do not know is reached.
struct HttpRouting {
    /// Every host under this domain is connected to at `MappedAddress`, and must still prove its own name.
    QString MappedDomain;
    /// "host:port"
    QString MappedAddress;
    /// The path of a PEM file with the certificates to trust: alone for the deployment's hosts, and besides
    /// the system's for any other.
    QString TrustedCertificate;
};

} // namespace Vexlin
