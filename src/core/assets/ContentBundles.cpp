/*
 * Fetches the signed catalogue, stores the bundles it names and registers them as Qt resources.
 * The catalogue decides what counts as missing, what is downloaded and what is mounted.
 * Downloading only fills the store: InitializeAsync has to run afterwards to make those assets
 * reachable. Locate and KeysOf do not look into the store, so their answers change only as bundles
 * are mounted.
 */
#include "core/assets/ContentBundles.h"

#include "core/config/GameConfig.h"
#include "core/config/IniSettings.h"
#include "engine/objects/QmlFiles.h"
#include "engine/tasks/Tasks.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QResource>
#include <QSaveFile>

namespace Vexlin {
namespace {

constexpr auto Folder = "bundles";
constexpr auto CatalogueFile = "catalogue.json";
constexpr Seconds CatalogueTimeout = 15s;
constexpr Seconds BundleTimeout = 600s;

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

QString UrlOf(const QString& file) {
    return GameConfig::URLForS3WithEndPoint(Folder) + file;
}

/// Named by its hash, so that a new version never meets an old one in a cache.
QString FileOf(const BundleInfo& bundle) {
    // Decoding and encoding again leaves nothing but lower-case hex digits, so the name cannot
    // hold a path separator: "AB/12" becomes "ab12.rcc".
    return QByteArray::fromHex(bundle.Sha256.toLatin1()).toHex() + ".rcc";
}

QString MountPointOf(const BundleInfo& bundle) {
    return "/bundles/" + bundle.Name;
}

QDir StoreFolder() {
    return DataFolder::File(Folder);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Store(const QString& name, const QByteArray& content) {
    QSaveFile file(StoreFolder().filePath(name));
    // The folder must exist before the file is opened. QSaveFile replaces the target only on
    // commit, so a failed write leaves the earlier file as it was.
    if (!StoreFolder().mkpath(".") || !file.open(QIODevice::WriteOnly) ||
        file.write(content) != content.size() || !file.commit()) {
        Fail("Cannot write " + file.fileName());
    }
}

/// Empty unless the bundle is on the device and whole.
Task<QByteArray> ReadStored(const BundleInfo& bundle) {
    return RunOnWorker([bundle, path = StoreFolder().filePath(FileOf(bundle))] {
        const QByteArray content = ReadFile(path);
        return bundle.Matches(content) ? content : QByteArray();
    });
}

void RemoveBundlesNotIn(const BundleCatalogue& catalogue) {
    for (const QString& file : StoreFolder().entryList({"*.rcc"})) {
        if (std::ranges::find(catalogue.Bundles, file, FileOf) == catalogue.Bundles.end()) {
            StoreFolder().remove(file);
        }
    }
}

/// The remote configuration has no say in whom the app trusts with code.
QByteArray PublicKey() {
    return QByteArray::fromHex(
        IniSettings::Get<QString>(ConfigSection::Addressables, "CataloguePublicKey").toLatin1());
}

} // namespace

Task<BundleCatalogue> ContentBundles::GetCatalogueAsync() {
    if (catalogue) {
        co_return *catalogue;
    }
    const HttpResponse response = co_await HttpClient::Get(UrlOf(CatalogueFile), {}, CatalogueTimeout);
    if (!response.IsSuccess()) {
        // The last one seen will do for now; the next caller asks the host again.
        const QByteArray stored = ReadFile(StoreFolder().filePath(CatalogueFile));
        if (stored.isEmpty()) {
            Fail("Cannot fetch the bundle catalogue: " + response.Error);
        }
        co_return BundleCatalogue::Open(stored, PublicKey());
    }
    // Opened before it is stored, so a body whose signature does not hold throws here and leaves
    // the stored catalogue and bundles untouched.
    const BundleCatalogue fetched = BundleCatalogue::Open(response.Body, PublicKey());
    Store(CatalogueFile, response.Body);
    RemoveBundlesNotIn(fetched);
    catalogue = fetched;
    co_return fetched;
}

Task<QList<BundleInfo>> ContentBundles::GetMissingBundlesAsync(QString label) {
    const BundleCatalogue current = co_await GetCatalogueAsync();
    QList<BundleInfo> missing;
    for (const BundleInfo& bundle : current.Bundles) {
        // A damaged file reads as empty too, so it counts as missing and is downloaded again.
        if (bundle.Labels.contains(label) && (co_await ReadStored(bundle)).isEmpty()) {
            missing.append(bundle);
        }
    }
    co_return missing;
}

Task<qint64> ContentBundles::GetDownloadSizeAsync(QString label) {
    const QList<BundleInfo> missing = co_await GetMissingBundlesAsync(label);
    qint64 size = 0;
    for (const BundleInfo& bundle : missing) {
        size += bundle.Size;
    }
    co_return size;
}

Task<> ContentBundles::DownloadDependenciesAsync(QString label, ProgressHandler onProgress,
                                                 CancellationToken token) {
    const QList<BundleInfo> missing = co_await GetMissingBundlesAsync(label);
    const qint64 total = std::transform_reduce(missing.begin(), missing.end(), qint64(0), std::plus(),
                                               std::mem_fn(&BundleInfo::Size));
    qint64 done = 0;
    for (const BundleInfo& bundle : missing) {
        // With bundles of 30 and 70 bytes, the handler gets 0 of 100, then 30 of 100 as the second
        // starts, and 50 of 100 once 20 bytes of that have come. With nothing missing it is called
        // once, with 0 of 0, so a handler that divides must check for that.
        onProgress(done, total);
        HttpRequest request{.Url = UrlOf(FileOf(bundle)), .Timeout = BundleTimeout};
        request.OnProgress = [onProgress, done, total](qint64 received, qint64) {
            onProgress(done + received, total);
        };
        const HttpResponse response = co_await HttpClient::Send(request, token);
        if (!response.IsSuccess()) {
            Fail("Cannot download the bundle " + bundle.Name + ": " + response.Error);
        }
        if (!bundle.Matches(response.Body)) {
            Fail("The bundle " + bundle.Name + " is not the one that the catalogue names.");
        }
        // Stored one by one, so after a failure or a cancellation the next call fetches only the
        // rest.
        Store(FileOf(bundle), response.Body);
        done += bundle.Size;
    }
    onProgress(done, total);
}

Task<> ContentBundles::InitializeAsync() {
    const BundleCatalogue current = co_await GetCatalogueAsync();
    for (const BundleInfo& bundle : current.Bundles) {
        const QByteArray content = co_await ReadStored(bundle);
        // Bundles not on the device are skipped and names already mounted are left alone, so this
        // can run again after a download.
        if (!content.isEmpty() && !mounted.Find(bundle.Name)) {
            Mount(bundle, content);
        }
    }
}

void ContentBundles::Mount(const BundleInfo& bundle, const QByteArray& content) {
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(content.constData()),
                                     MountPointOf(bundle))) {
        Fail("The bundle " + bundle.Name + " is no resource file.");
    }
    // The copy shares its buffer with the bytes just registered, which keeps the pointer given to
    // Qt valid. The entry must not be replaced or removed while the resource is registered.
    mounted.Set(bundle.Name, {bundle, content});
}

QUrl ContentBundles::Locate(const QString& key) const {
    for (const auto& [name, bundle] : mounted) {
        // A mounted bundle hides an asset of the app with the same key. If the bundle "shop" lists
        // "Card" as "Card.qml", the result is "qrc:/bundles/shop/Card.qml".
        if (const QString* file = bundle.info.Assets.Find(key)) {
            return "qrc:" + MountPointOf(bundle.info) + "/" + *file;
        }
    }
    return QFileInfo(":/" + key).isFile() ? QUrl("qrc:/" + key) : QmlFiles::All().value(key);
}

QStringList ContentBundles::KeysOf(const QString& label) const {
    QStringList keys;
    for (const auto& [name, bundle] : mounted) {
        if (bundle.info.Labels.contains(label)) {
            // A key that two bundles with this label both list appears twice.
            keys += bundle.info.Assets.Keys();
        }
    }
    return keys;
}

} // namespace Vexlin
