#include "sandbox/assets/AssetHost.h"

#include "sandbox/art/Art.h"
#include "sandbox/frame/ApiError.h"

#include <QCryptographicHash>

namespace Vexlin::Sandbox {
namespace {

constexpr qsizetype CacheBytes = 256 * 1024 * 1024;
constexpr int WorkerCount = 4;

HttpResponse PlainText(int status, const QByteArray& text) {
    return {.status = status, .body = text, .contentType = "text/plain"};
}

HttpResponse Draw(const Catalogue& catalogue, const QString& path) {
    try {
        const std::optional<Asset> asset = DrawAsset(catalogue, path);
        if (!asset) {
            return PlainText(HttpStatus::NotFound, "There is no such asset");
        }
        const QByteArray hash = QCryptographicHash::hash(asset->bytes, QCryptographicHash::Sha256).toHex();
        return {HttpStatus::Ok, asset->bytes, asset->contentType, '"' + hash + '"'};
    } catch (const std::exception& error) {
        qWarning().noquote() << "Cannot draw" << path << "-" << error.what();
        return PlainText(HttpStatus::InternalError, error.what());
    }
}

} // namespace

AssetHost::AssetHost(const Catalogue& catalogue, Bundles bundles)
    : catalogue(catalogue), bundles(std::move(bundles)), drawn(CacheBytes) {
    workers.setMaxThreadCount(WorkerCount);
}

AssetHost::~AssetHost() {
    workers.clear();
    workers.waitForDone();
}

void AssetHost::Serve(const HttpRequest& request, Delivery deliver) {
    if (request.method != "GET" && request.method != "HEAD") {
        deliver(PlainText(HttpStatus::BadRequest, "Assets can only be read"));
        return;
    }
    const Delivery unlessKnown = [deliver,
                                  knownTag = request.Header("If-None-Match")](HttpResponse response) {
        if (!knownTag.isEmpty() && knownTag == response.entityTag) {
            response.status = HttpStatus::NotModified;
        }
        deliver(std::move(response));
    };
    if (request.path.startsWith(Bundles::Folder)) {
        unlessKnown(bundles.Serve(request.path));
        return;
    }
    if (const HttpResponse* response = drawn.object(request.path)) {
        unlessKnown(*response);
        return;
    }
    if (!waiting.contains(request.path)) {
        StartDrawing(request.path);
    }
    waiting[request.path].push_back(unlessKnown);
}

void AssetHost::StartDrawing(const QString& path) {
    workers.start([this, path] {
        const HttpResponse response = Draw(catalogue, path);
        QMetaObject::invokeMethod(
            this, [this, path, response] { FinishDrawing(path, response); }, Qt::QueuedConnection);
    });
}

void AssetHost::FinishDrawing(const QString& path, const HttpResponse& response) {
    if (response.status == HttpStatus::Ok) {
        drawn.insert(path, new HttpResponse(response), response.body.size());
    }
    for (const Delivery& deliver : waiting.take(path)) {
        deliver(response);
    }
}

} // namespace Vexlin::Sandbox
