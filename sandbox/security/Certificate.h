#pragma once

#include <QByteArray>

namespace Vexlin::Sandbox {

/// A new elliptic-curve private key, in PEM form.
QByteArray CreateCertificateKey();

/// A self-signed certificate, in PEM form, for all the sandbox's host names and for the loopback address.
QByteArray CreateCertificate(const QByteArray& keyPem);

} // namespace Vexlin::Sandbox
