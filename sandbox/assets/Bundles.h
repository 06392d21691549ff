#pragma once

#include "sandbox/frame/Http.h"

#include <QByteArray>

namespace Vexlin::Sandbox {

/// The content bundles of the asset host: one sample bundle, made with Qt's resource compiler when the
/// sandbox starts, and the catalogue that names it, signed with the deployment's bundle key.
class Bundles {
public:
    static constexpr auto Folder = "bundles/";
    static constexpr auto SampleKey = "BundleSampleTemplate";

    /// `privateKey` is the raw Ed25519 key in hex; `workFolder` takes the bundle's sources.
    Bundles(const QByteArray& privateKey, const QString& workFolder);

    /// The hex of the key that verifies the catalogue, for the app's settings.
    static QByteArray PublicKeyOf(const QByteArray& privateKey);

    /// `path` lies inside `Folder`.
    HttpResponse Serve(const QString& path) const;

private:
    QByteArray bundle;
    QByteArray catalogue;
};

} // namespace Vexlin::Sandbox
