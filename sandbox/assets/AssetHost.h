#pragma once

#include "sandbox/assets/Bundles.h"
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Http.h"

#include <QCache>
#include <QThreadPool>

#include <functional>

namespace Vexlin::Sandbox {

/// Serves images and videos, and the content bundles. Each picture is drawn on a worker thread when first
/// asked for, and then remembered. The host names the edition (`halcyra.assets...`), whose catalogue the
/// pictures show.
class AssetHost : public QObject {
public:
    using Delivery = std::function<void(HttpResponse)>;
    /// The catalogue of an edition; any thread may call it.
    using Catalogues = std::function<const Catalogue&(const QString& edition)>;

    AssetHost(Catalogues catalogues, Bundles bundles);
    ~AssetHost() override;

    void Serve(const HttpRequest& request, Delivery deliver);

private:
    void StartDrawing(const Catalogue& catalogue, const QString& path, const QString& key);
    void FinishDrawing(const QString& key, const HttpResponse& response);

    Catalogues catalogues;
    Bundles bundles;
    QCache<QString, HttpResponse> drawn;
    QHash<QString, std::vector<Delivery>> waiting;
    QThreadPool workers;
};

} // namespace Vexlin::Sandbox
