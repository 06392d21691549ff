#pragma once

#include "core/images/TextureResult.h"
#include "core/network/Service.h"
#include "engine/tasks/Cancellation.h"

#include <QHash>
#include <QSet>

namespace Vexlin {

/// Turns an image's address into a texture: from memory, from another address with the same content, from
/// disk, or else from the server. All who ask for one address share one download and one texture.
///
/// Features go through TextureManager, which limits how many fetches run at once.
class TextureService : public Service<TextureService> {
public:
    /// With `useHash`, the server is first asked for the image's ETag, in case that content is in memory.
    /// With a size `shownAt` in pixels, for a picture that is shown that small, the texture may be the
    /// picture halved down to that size (`Texture::DecodeOnWorker`): a texture of the address that is smaller
    /// than a caller shows it never serves that caller, who gets the picture decoded anew.
    Task<TextureResult> FetchTextureAsync(QString url, CancellationToken cancellationToken,
                                          bool enableCaching, bool useHash = false, QSize shownAt = {});
    Task<TextureResult> FetchHashedTextureAsync(const QString& url,
                                                const CancellationToken& cancellationToken);
    /// Whether a fetch of `url` would join a download under way or take a texture that someone holds, and so
    /// start no download of its own.
    bool SharesFetch(const QString& url, bool enableCaching, QSize shownAt = {}) const;
    /// The fetch of `url` that its uses share, while it runs; none otherwise.
    Task<> SharedFetch(const QString& url) const;

    /// Gives a texture back. With `cacheTexture`, the last holder leaves it in the memory cache.
    void FreeTexture(const QString& url, const TexturePtr& texture, bool cacheTexture);

    qsizetype TextureHashCount() const { return hashMap.size(); }
    qsizetype HashedTextureCount() const { return invertedHashMap.size(); }
    int HashedTextureFoundCount() const { return hashedTextureFoundCount; }

private:
    /// The fetch that the callers of one address share, and then the texture that they share.
    struct ActiveTextureInfo {
        /// Weak, so that a holder who never gives it back does not keep it for the rest of the run.
        std::weak_ptr<Texture> texture;
        int refCount = 0;
        Task<TextureResult> fetch;
        /// Settles the entry as the fetch ends, ahead of those who wait for it.
        Registration settling;
        CancellationSource cancellationTokenSource;
        /// The size that the fetch decodes the picture for, which those who join it grow.
        DecodeSizePtr size;
        int waiters = 0;
        bool endedWithSeveralWaiters = false;
    };
    using ActiveTexture = std::shared_ptr<ActiveTextureInfo>;

    Task<TextureResult> JoinSharedFetch(QString url, CancellationToken token, bool useHash, QSize shownAt);
    /// Starts the fetch that the callers of `url` share, and settles `active` as it ends.
    Task<TextureResult> StartSharedFetch(const QString& url, ActiveTextureInfo& active, bool useHash);
    /// Whether the entry's texture, or the picture that its fetch under way will decode, serves a caller who
    /// shows it at `shownAt`.
    static bool TextureServes(const ActiveTextureInfo& active, QSize shownAt);
    static bool FetchServes(const ActiveTextureInfo& active, QSize shownAt);
    void Forget(const QString& url, const ActiveTextureInfo& active);

    Task<TextureResult> InternalFetchTextureAsync(QString url, CancellationToken token, bool enableCaching,
                                                  bool useHash, DecodeSizePtr size);
    /// Decodes what L2 keeps for the address, or else goes past the memory caches.
    Task<TextureResult> DecodeKeptAsync(QString url, QByteArray bytes, CancellationToken token, bool useHash,
                                        DecodeSizePtr size);
    /// With caching, where the memory caches have nothing: what follows them.
    Task<TextureResult> FetchPastMemory(const QString& url, const CancellationToken& token, bool useHash,
                                        const DecodeSizePtr& size);
    /// The same content under another address, then the disk, then the server.
    Task<TextureResult> FetchFromCachesAsync(QString url, CancellationToken token, bool useHash,
                                             DecodeSizePtr size);
    Task<TexturePtr> FetchSameContent(QString url, CancellationToken token, QSize shownAt);
    Task<TexturePtr> ReadFromDisk(QString url, DecodeSizePtr size);
    Task<TextureResult> DownloadFromServer(QString url, CancellationToken token, bool cacheResult,
                                           bool saveHash, DecodeSizePtr size);
    Task<> FetchHash(QString url, CancellationToken token);
    void AddHash(const QString& url, const QString& hash);

    QHash<QString, ActiveTexture> activeTextures;
    /// The addresses that carry the content with a hash.
    QHash<QString, QSet<QString>> hashMap;
    /// The hash of an address; empty when the server has none for it.
    QHash<QString, QString> invertedHashMap;
    int hashedTextureFoundCount = 0;
};

} // namespace Vexlin
