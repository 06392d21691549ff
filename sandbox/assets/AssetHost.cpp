/*
 * Answers asset requests from the bundles, from a cache of drawn pictures, or by drawing on a
 * worker pool. A miss parks its delivery under a key; the finished drawing comes back by a queued
 * call, is cached and goes to everyone waiting. The cache and the waiting list have no lock, so
 * Serve must run on the thread that the host lives on.
 */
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
        // Equal bytes give an equal tag, so a client's copy still matches after the cache has
        // dropped the picture.
        const QByteArray hash = QCryptographicHash::hash(asset->bytes, QCryptographicHash::Sha256).toHex();
        return {HttpStatus::Ok, asset->bytes, asset->contentType, '"' + hash + '"'};
    } catch (const std::exception& error) {
        qWarning().noquote() << "Cannot draw" << path << "-" << error.what();
        return PlainText(HttpStatus::InternalError, error.what());
    }
}

} // namespace

AssetHost::AssetHost(Catalogues catalogues, Bundles bundles)
    : catalogues(std::move(catalogues)), bundles(std::move(bundles)), drawn(CacheBytes) {
    workers.setMaxThreadCount(WorkerCount);
}

AssetHost::~AssetHost() {
    // Drops the queued drawings, then waits for running ones, since they use this object.
    workers.clear();
    workers.waitForDone();
}

void AssetHost::Serve(const HttpRequest& request, Delivery deliver) {
    if (request.method != "GET" && request.method != "HEAD") {
        deliver(PlainText(HttpStatus::BadRequest, "Assets can only be read"));
        return;
    }
    // Wrapped per request, because clients waiting for one drawing may hold different tags.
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
    const Catalogue& catalogue = catalogues(request.host.section('.', 0, 0));
    // Editions may draw the same path differently.
    const QString key = catalogue.brand.edition + ':' + request.path;
    if (const HttpResponse* response = drawn.object(key)) {
        unlessKnown(*response);
        return;
    }
    // One drawing serves all requests for a key. Its queued result cannot arrive before the
    // delivery is added below.
    if (!waiting.contains(key)) {
        StartDrawing(catalogue, request.path, key);
    }
    waiting[key].push_back(unlessKnown);
}

void AssetHost::StartDrawing(const Catalogue& catalogue, const QString& path, const QString& key) {
    // The catalogue is captured by reference and must outlive the drawing.
    workers.start([this, &catalogue, path, key] {
        const HttpResponse response = Draw(catalogue, path);
        QMetaObject::invokeMethod(
            this, [this, key, response] { FinishDrawing(key, response); }, Qt::QueuedConnection);
    });
}

void AssetHost::FinishDrawing(const QString& key, const HttpResponse& response) {
    // Failures are not cached, so the next request tries again.
    if (response.status == HttpStatus::Ok) {
        // The cache owns the copy and counts its cost in body bytes.
        drawn.insert(key, new HttpResponse(response), response.body.size());
    }
    for (const Delivery& deliver : waiting.take(key)) {
        deliver(response);
    }
}

} // namespace Vexlin::Sandbox
