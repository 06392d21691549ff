#pragma once

#include "core/assets/BundleCatalogue.h"
#include "core/startup/Singleton.h"
#include "engine/tasks/Task.h"

#include <QUrl>

namespace Vexlin {

/// Downloads the content bundles, keeps them in the data folder and mounts them among the resources. Nothing
/// is stored or mounted that the signed catalogue does not vouch for. Its tasks fail with an exception.
class ContentBundles : public Singleton<ContentBundles> {
public:
    using ProgressHandler = std::function<void(qint64 downloadedBytes, qint64 totalBytes)>;

    /// The bytes of the label's bundles that are not on the device yet.
    Task<qint64> GetDownloadSizeAsync(QString label);
    Task<> DownloadDependenciesAsync(QString label, ProgressHandler onProgress, CancellationToken token);

    /// Mounts the bundles that are on the device.
    Task<> InitializeAsync();

    /// Where the asset of a runtime key is: in a mounted bundle, or else in the app, where a key is the name
    /// of a QML file or the path of a resource. Empty when there is none.
    QUrl Locate(const QString& key) const;
    /// The runtime keys of the mounted assets that carry the label.
    QStringList KeysOf(const QString& label) const;

private:
    struct MountedBundle {
        BundleInfo info;
        /// Qt reads the resources from these very bytes.
        QByteArray content;
    };

    Task<BundleCatalogue> GetCatalogueAsync();
    Task<QList<BundleInfo>> GetMissingBundlesAsync(QString label);
    void Mount(const BundleInfo& bundle, const QByteArray& content);

    std::optional<BundleCatalogue> catalogue;
    StringMap<MountedBundle> mounted;
};

} // namespace Vexlin
