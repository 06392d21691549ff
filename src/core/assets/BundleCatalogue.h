#pragma once

#include "engine/records/Record.h"

#include <QStringList>

namespace Vexlin {

/// One content bundle: a Qt binary resource file on the asset host.
struct BundleInfo {
    RECORD(BundleInfo);
    FIELD(QString, Name, "name");
    FIELD(QStringList, Labels, "labels");
    FIELD(qint64, Size, "size");
    FIELD(QString, Sha256, "sha256");
    /// The file of each asset, by its runtime key.
    FIELD(StringMap<QString>, Assets, "assets");

    bool Matches(const QByteArray& content) const;
};

/// The list of the content bundles. Bundles carry templates, which are code: the catalogue is signed, and
/// names each bundle by its hash.
struct BundleCatalogue {
    RECORD(BundleCatalogue);
    FIELD(QList<BundleInfo>, Bundles, "bundles");

    /// Reads the file that the asset host serves. Throws unless the Ed25519 key has signed it.
    static BundleCatalogue Open(const QByteArray& signedFile, const QByteArray& publicKey);
};

} // namespace Vexlin
