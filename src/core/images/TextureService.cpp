#include "core/images/TextureService.h"

#include "core/config/ConfigManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Workers.h"
#include "engine/text/Format.h"
#include "platform/http/HttpClient.h"

namespace Vexlin {
namespace {

constexpr auto ETAG = "ETag";
constexpr auto UnknownError = "Unknown error";

/// The entity tag without the quotes around it, however many.
QString HashOf(const HttpResponse& response) {
    const QString tag = response.Header(ETAG);
    qsizetype first = 0;
    qsizetype end = tag.size();
    while (first < end && tag[first] == '"') {
        ++first;
    }
    while (end > first && tag[end - 1] == '"') {
        --end;
    }
    return tag.mid(first, end - first);
}

/// Whether one address's callers share its download and its texture. Every picture's fetch asks, a row of
/// cards' at a time while a grid is flung, so it is read anew only once the settings may answer otherwise.
bool ReusesTextures() {
    static int readIn = -1;
    static bool reuses = true;
    if (readIn != ConfigManager::Generation()) {
        reuses = ConfigManager::Get(ConfigSection::UI, "ReuseTextures", true);
        readIn = ConfigManager::Generation();
    }
    return reuses;
}

Caching::LRUDiskCache& DiskCache() {
    return DiskCacheManager::Instance()->TextureDiskCache();
}

void SaveToCaches(const QString& url, const QByteArray& bytes) {
    if (!MemoryCacheManager::Instance()->SaveToCache(url, bytes)) {
        EngineLog::Warning(
            Format("TextureService.DownloadFromServer() Failed to SaveToCache! url={0} imageName={1}", url,
                   url.section('/', -1)));
    }
    DiskCache().Add(url, bytes);
}

} // namespace

// The entry and the look-ups in memory hand over the task that does the work, or one already done, rather
// than wait for it in a coroutine of their own: every card flung past waits through each of these layers for
// its picture, and resumes through each of them in turn as the picture comes or as the card lets it go.
Task<TextureResult> TextureService::FetchTextureAsync(QString url, CancellationToken cancellationToken,
                                                      bool enableCaching, bool useHash, QSize shownAt) {
    if (url.isEmpty()) {
        return Task<TextureResult>::Completed(TextureResult::Failure("Invalid URL"));
    }
    if (cancellationToken.IsCancelled()) {
        return Task<TextureResult>::Completed(TextureResult::Cancelled());
    }
    if (!enableCaching || !ReusesTextures()) {
        return InternalFetchTextureAsync(url, cancellationToken, enableCaching, useHash,
                                         std::make_shared<DecodeSize>(shownAt));
    }
    if (const ActiveTexture active = activeTextures.value(url)) {
        if (const TexturePtr shared = active->texture.lock(); shared && shared->Serves(shownAt)) {
            ++active->refCount;
            return Task<TextureResult>::Completed({shared});
        }
    }
    return JoinSharedFetch(url, cancellationToken, useHash, shownAt);
}

bool TextureService::SharesFetch(const QString& url, bool enableCaching, QSize shownAt) const {
    if (url.isEmpty() || !enableCaching) {
        return false;
    }
    // The setting is read only for an address that has something to share: the first fetch of a picture, as
    // most of a fling's are, has nothing.
    const ActiveTexture active = activeTextures.value(url);
    return active && (FetchServes(*active, shownAt) || TextureServes(*active, shownAt)) && ReusesTextures();
}

bool TextureService::TextureServes(const ActiveTextureInfo& active, QSize shownAt) {
    const TexturePtr texture = active.texture.lock();
    return texture && texture->Serves(shownAt);
}

bool TextureService::FetchServes(const ActiveTextureInfo& active, QSize shownAt) {
    return active.fetch.IsRunning() && active.size->MayCover(shownAt);
}

Task<> TextureService::SharedFetch(const QString& url) const {
    const ActiveTexture active = activeTextures.value(url);
    return active && active->fetch.IsRunning() ? active->fetch : Task<>();
}

Task<TextureResult> TextureService::FetchHashedTextureAsync(const QString& url,
                                                            const CancellationToken& cancellationToken) {
    return FetchTextureAsync(url, cancellationToken, true, true);
}

void TextureService::FreeTexture(const QString& url, const TexturePtr& texture, bool cacheTexture) {
    if (url.isEmpty() || !texture) {
        return;
    }
    if (const ActiveTexture active = activeTextures.value(url); active && active->texture.lock() == texture) {
        if (--active->refCount > 0) {
            return;
        }
        Forget(url, *active);
    }
    if (cacheTexture) {
        MemoryCacheManager::Instance()->SaveToCache(url, texture);
    }
}

Task<TextureResult> TextureService::JoinSharedFetch(QString url, CancellationToken token, bool useHash,
                                                    QSize shownAt) {
    ActiveTexture active = activeTextures.value(url);
    // A fetch still to decode its picture decodes it for the largest size asked of it; one that decodes it
    // smaller than this caller shows it leaves the caller a fetch of its own.
    if (active && active->fetch.IsRunning() && !active->size->Grow(shownAt)) {
        co_return co_await InternalFetchTextureAsync(url, token, true, useHash,
                                                     std::make_shared<DecodeSize>(shownAt));
    }
    const bool isFirst = !active || !active->fetch.IsRunning();
    if (isFirst) {
        // One who shows the picture larger than the texture held takes the address's entry; those who hold
        // the smaller texture keep it until they give it back.
        active = std::make_shared<ActiveTextureInfo>();
        active->size = std::make_shared<DecodeSize>(shownAt);
        activeTextures.insert(url, active);
    }
    const Task<TextureResult> fetch = isFirst ? StartSharedFetch(url, *active, useHash) : active->fetch;
    if (fetch.IsRunning()) {
        ++active->waiters;
        // Waited for as it ends or as the token is cancelled, whichever comes first: a picture given up
        // before it comes, as most cards flung past do, then costs no failure thrown through its waits. The
        // two are watched here, without a combinator's coroutines between the fetch and its waiter.
        const TaskCompletionSource<> woken;
        const auto wake = [&woken] { woken.TrySetResult(); };
        const Registration ended = fetch.State()->Add(wake);
        const Registration cancelled = token.Register(wake);
        co_await woken.GetTask();
        --active->waiters;
    }

    if (token.IsCancelled()) {
        if (active->waiters == 0 && fetch.IsRunning()) {
            Forget(url, *active);
            active->cancellationTokenSource.Cancel();
        }
        co_return TextureResult::Cancelled();
    }
    const TextureResult result = fetch.Result();
    if (result.Texture && !result.Texture->Serves(shownAt)) {
        // Found smaller than this caller shows it, as another address's copy of the same content may be.
        co_return co_await InternalFetchTextureAsync(url, token, true, useHash,
                                                     std::make_shared<DecodeSize>(shownAt));
    }
    if (result.Texture) {
        ++active->refCount;
    } else if (!isFirst && active->endedWithSeveralWaiters) {
        // Those who only joined get an attempt of their own.
        co_return co_await InternalFetchTextureAsync(url, token, true, useHash,
                                                     std::make_shared<DecodeSize>(shownAt));
    }
    co_return result;
}

// The entry is settled by a callback on the fetch's own task, not in a coroutine that awaits it: each card
// flung past would start, resume and end one more layer for its picture. The callback comes first among the
// task's, so the entry is settled before any waiter resumes; the entry withdraws it if it goes first.
Task<TextureResult> TextureService::StartSharedFetch(const QString& url, ActiveTextureInfo& active,
                                                     bool useHash) {
    active.fetch =
        InternalFetchTextureAsync(url, active.cancellationTokenSource.Token(), true, useHash, active.size);
    const Task<TextureResult> fetch = active.fetch;
    active.settling = fetch.State()->Add([this, url, &active] {
        const Task<TextureResult> ended = std::exchange(active.fetch, {});
        // A fetch that threw is no texture here; its waiters get the failure as they read it.
        const TexturePtr texture = ended.IsSucceeded() ? ended.Result().Texture : nullptr;
        active.texture = texture;
        active.endedWithSeveralWaiters = active.waiters > 1;
        if (!texture) {
            Forget(url, active);
        }
    });
    return fetch;
}

void TextureService::Forget(const QString& url, const ActiveTextureInfo& active) {
    if (const auto found = activeTextures.constFind(url);
        found != activeTextures.cend() && found->get() == &active) {
        activeTextures.remove(url);
    }
}

Task<TextureResult> TextureService::InternalFetchTextureAsync(QString url, CancellationToken token,
                                                              bool enableCaching, bool useHash,
                                                              DecodeSizePtr size) {
    if (token.IsCancelled()) {
        return Task<TextureResult>::Completed(TextureResult::Cancelled());
    }
    if (enableCaching) {
        if (const TexturePtr cached = MemoryCacheManager::Instance()->FetchDecoded(url);
            cached && cached->Serves(size->Asked())) {
            return Task<TextureResult>::Completed({cached});
        }
        // A picture kept as it was downloaded is decoded on a worker, as one from the disk or the server is:
        // decoded here, it would hold up the frame that builds the card by a millisecond or more.
        if (QByteArray kept = MemoryCacheManager::Instance()->FetchEncoded(url); !kept.isEmpty()) {
            return DecodeKeptAsync(url, std::move(kept), token, useHash, std::move(size));
        }
        return FetchPastMemory(url, token, useHash, size);
    }
    return DownloadFromServer(url, token, enableCaching, useHash, std::move(size));
}

Task<TextureResult> TextureService::FetchPastMemory(const QString& url, const CancellationToken& token,
                                                    bool useHash, const DecodeSizePtr& size) {
    // Only a picture that another address may share, or that is on the disk, is waited for here; any other
    // goes straight to the server.
    if (useHash || DiskCache().IsFileInCache(url)) {
        return FetchFromCachesAsync(url, token, useHash, size);
    }
    return DownloadFromServer(url, token, true, useHash, size);
}

Task<TextureResult> TextureService::DecodeKeptAsync(QString url, QByteArray bytes, CancellationToken token,
                                                    bool useHash, DecodeSizePtr size) {
    const TexturePtr texture = Texture::FromDecoded(co_await Texture::DecodeOnWorker(std::move(bytes), size));
    if (token.IsCancelled()) {
        co_return TextureResult::Cancelled();
    }
    if (texture) {
        co_return {texture};
    }
    co_return co_await FetchPastMemory(url, token, useHash, size);
}

Task<TextureResult> TextureService::FetchFromCachesAsync(QString url, CancellationToken token, bool useHash,
                                                         DecodeSizePtr size) {
    TexturePtr cached;
    if (useHash) {
        cached = co_await FetchSameContent(url, token, size->Asked());
    }
    if (!cached && !token.IsCancelled()) {
        cached = co_await ReadFromDisk(url, size);
    }
    if (token.IsCancelled()) {
        co_return TextureResult::Cancelled();
    }
    if (cached) {
        co_return {cached};
    }
    co_return co_await DownloadFromServer(url, token, true, useHash, size);
}

Task<TexturePtr> TextureService::FetchSameContent(QString url, CancellationToken token, QSize shownAt) {
    if (!invertedHashMap.contains(url)) {
        co_await FetchHash(url, token);
    }
    for (const QString& twin : hashMap.value(invertedHashMap.value(url))) {
        if (twin == url) {
            continue;
        }
        if (const TexturePtr texture = MemoryCacheManager::Instance()->FetchTexture(twin);
            texture && texture->Serves(shownAt)) {
            ++hashedTextureFoundCount;
            co_return texture;
        }
    }
    co_return nullptr;
}

Task<TexturePtr> TextureService::ReadFromDisk(QString url, DecodeSizePtr size) {
    if (!DiskCache().IsFileInCache(url)) {
        co_return nullptr;
    }
    const QByteArray bytes = co_await DiskCache().Read(url);
    const TexturePtr texture = Texture::FromDecoded(co_await Texture::DecodeOnWorker(bytes, std::move(size)));
    if (!texture) {
        co_await DiskCache().Remove(url);
    }
    co_return texture;
}

Task<TextureResult> TextureService::DownloadFromServer(QString url, CancellationToken token, bool cacheResult,
                                                       bool saveHash, DecodeSizePtr size) {
    // The network thread starts the picture's decoding on a worker as the answer arrives, and the main thread
    // wakes once, for the answer and its picture together, rather than once to start the decoding and again
    // as it ends. A picture given up meanwhile is decoded for nobody, and no texture is made of it.
    struct Decoding {
        std::shared_ptr<Texture::Decoded> decoded;
        std::exception_ptr error;
    };
    const auto decoding = std::make_shared<Decoding>();
    const auto decode = [decoding, size](const HttpResponse& answer, std::function<void()> handOver) {
        if (!answer.IsSuccess()) {
            handOver();
            return;
        }
        StartOnWorker([decoding, size, body = answer.Body, handOver = std::move(handOver)] {
            try {
                decoding->decoded = Texture::DecodeOnThisWorker(body, size);
            } catch (...) {
                decoding->error = std::current_exception();
            }
            handOver();
        });
    };
    // A picture's download waits for the end of the frame that asks for it, when the others that the frame
    // asks for go with it: a row of cards asks for its pictures one card at a time.
    // One given up keeps its connection for the next picture.
    const HttpResponse response = co_await HttpClient::Send(
        {.Url = url, .MayWaitForFrameEnd = true, .ReadsToTheEndWhenGivenUp = true, .BeforeHandOver = decode},
        token);
    TexturePtr texture;
    if (response.IsSuccess()) {
        if (decoding->error) {
            std::rethrow_exception(decoding->error);
        }
        texture = decoding->decoded ? Texture::FromDecoded(decoding->decoded) : nullptr;
    }
    // Read only where the hash is kept: a card's pictures keep none, and most of those that a flung grid asks
    // for end cancelled, with no answer to read it from.
    if (saveHash) {
        if (const QString hash = HashOf(response); texture || !hash.isEmpty()) {
            AddHash(url, hash);
        }
    }
    if (texture && cacheResult) {
        SaveToCaches(url, response.Body);
    }

    if (token.IsCancelled()) {
        co_return TextureResult::Cancelled();
    }
    if (!response.IsSuccess()) {
        co_return TextureResult::Failure(response.Error);
    }
    if (!texture) {
        EngineLog::Error(
            Format("TextureService fetch '{0}' failed because of an error: '{1}'", url, UnknownError));
        co_return TextureResult::Failure(UnknownError);
    }
    co_return {texture};
}

Task<> TextureService::FetchHash(QString url, CancellationToken token) {
    const HttpResponse response = co_await HttpClient::Head(url, token);
    if (response.IsSuccess()) {
        AddHash(url, HashOf(response));
    }
}

void TextureService::AddHash(const QString& url, const QString& hash) {
    if (const auto earlier = hashMap.find(invertedHashMap.value(url)); earlier != hashMap.end()) {
        earlier->remove(url);
    }
    if (!hash.isEmpty()) {
        hashMap[hash].insert(url);
    }
    invertedHashMap.insert(url, hash);
}

} // namespace Vexlin
