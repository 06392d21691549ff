#pragma once

#include "core/assets/Asset.h"
#include "core/startup/Singleton.h"

#include <QHash>

namespace Vexlin {

/// The loaded assets and their instances. Loads of one key share one operation; each success is a hold of its
/// reference, and the asset is freed with the last hold of all. A failure is logged behind `debug`, gives
/// nothing, and is not remembered.
class AssetRegistry : public Singleton<AssetRegistry> {
public:
    AnyAsset LoadAsset(const BundleReference& reference, const QString& debug);
    /// Gives nothing, quietly and at once, when it is cancelled.
    Task<AnyAsset> LoadAssetAsync(BundleReference reference, QString debug, CancellationToken token);
    /// True when that was the reference's last hold.
    bool ReleaseAsset(const BundleReference& reference);
    bool IsLoading(const QString& key) const;

    Task<Ref<SceneObject>> InstantiateAsync(Ref<QObject> parent, BundleReference reference, QString debug,
                                            CancellationToken token);
    /// Destroys the reference's latest instance; false when it has none.
    bool ReleaseInstance(const BundleReference& reference);

private:
    struct AssetInfo {
        /// The holds, by the id of their reference.
        QHash<int, int> References;
        Task<AnyAsset> Handle;
    };

    AssetInfo& AddHold(const BundleReference& reference);
    bool DropHold(const BundleReference& reference);

    QHash<QString, AssetInfo> assetsInfo;
    QHash<int, QList<Ref<SceneObject>>> assetInstancesInfo;
};

} // namespace Vexlin
