#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/records/OrderedMap.h"

namespace Vexlin {

/// Mounts the content bundles at start-up and preloads the templates of items, so that none is compiled while
/// a list scrolls. Assets themselves are loaded through VexlinAssetReference.
class AddressablesManager : public MonoBehaviourSingleton<AddressablesManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What preloads the templates of each item factory: "Collectibles", "Avatars" and "Trophies".
    static inline StringMap<std::function<Task<bool>(CancellationToken)>> TemplateLoaders;

    /// Whether this build downloads bundles. Without them every asset ships inside the app.
    static bool UsesBundles();
    const QString& DownloadLabel() const { return downloadLabel; }

    Task<bool> StartupAsync() override;

    Task<bool> LoadAllTemplatesAsync(CancellationToken token);
    /// Loads what carries the download label, and keeps it for the whole run.
    Task<bool> LoadBootTemplatesAsync(CancellationToken token);

private:
    Task<> InitializeBundles();

    /// The label of the bundles that are downloaded at start-up.
    AUTHORED(QString, downloadLabel);
    CancellationSource cancellation;
};

} // namespace Vexlin
