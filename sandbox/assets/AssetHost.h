#pragma once

#include "sandbox/assets/Bundles.h"
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Http.h"

#include <QCache>
#include <QThreadPool>

#include <functional>

namespace Vexlin::Sandbox {

/// Serves images and videos, and the content bundles. Each picture is drawn on a worker thread when first
/// asked for, and then remembered.
class AssetHost : public QObject {
public:
    using Delivery = std::function<void(HttpResponse)>;

    AssetHost(const Catalogue& catalogue, Bundles bundles);
    ~AssetHost() override;

    void Serve(const HttpRequest& request, Delivery deliver);

private:
    void StartDrawing(const QString& path);
    void FinishDrawing(const QString& path, const HttpResponse& response);

    const Catalogue& catalogue;
    Bundles bundles;
    QCache<QString, HttpResponse> drawn;
    QHash<QString, std::vector<Delivery>> waiting;
    QThreadPool workers;
};

} // namespace Vexlin::Sandbox
