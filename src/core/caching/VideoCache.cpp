/*
 * Turns a video's address into a file on disk: a file already stored under the address's hash is
 * reused, and otherwise the whole body is downloaded and stored before the player gets a path.
 */
#include "core/caching/VideoCache.h"

#include "engine/events/Guard.h"
#include "platform/http/HttpClient.h"

#include <QCryptographicHash>

namespace Vexlin {
namespace {

constexpr qint64 MaxBytes = 256 * 1024 * 1024;
constexpr TimeSpan FileLifeSpan = TimeSpan::FromDays(14);
constexpr Seconds DownloadTimeout = 120s;

// The hash gives 64 hex digits, so an address with slashes or of great length still yields a plain
// file name.
QString FileNameOf(const QUrl& address) {
    return QString::fromLatin1(
        QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha256).toHex());
}

} // namespace

void VideoCache::Install() {
    VideoPlayer::SetDownloader(&VideoCache::Fetch);
}

LRUDiskCache& VideoCache::Files() {
    static LRUDiskCache files("Videos", MaxBytes, FileLifeSpan);
    return files;
}

Task<VideoDownload> VideoCache::Fetch(QUrl address, CancellationToken token) {
    const QString name = FileNameOf(address);
    if (Files().GetPath(name).isNull()) {
        const HttpResponse response = co_await HttpClient::Get(address.toString(), token, DownloadTimeout);
        if (!response.IsSuccess()) {
            co_return {.error = response.Error};
        }
        // Add may refuse silently, so the look-up below, not this call, decides whether there is a
        // file.
        Guarded([&] { Files().Add(name, response.Body, true); });
    }
    const QString path = Files().GetPath(name);
    if (path.isNull()) {
        co_return {.error = "The video could not be stored"};
    }
    // The name is captured by copy, since discard may run after this coroutine's frame is gone.
    co_return {.filePath = path, .discard = [name] { Files().Remove(name); }};
}

} // namespace Vexlin
