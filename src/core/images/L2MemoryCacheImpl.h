#pragma once

#include "core/images/LRUCache.h"
#include "engine/rendering/Texture.h"

namespace Vexlin {

/// The second level of the image cache: images as they were downloaded, by address.
class L2MemoryCacheImpl {
public:
    explicit L2MemoryCacheImpl(qint64 size) : cache(size) {}

    /// Decodes a new texture on every call.
    TexturePtr GetFromCache(const QString& url);
    /// What GetFromCache would decode, for a caller that decodes it elsewhere; empty when there is none.
    QByteArray GetBytes(const QString& url);

    /// False when there is no room, or the address already has an entry.
    bool SaveToCache(const QString& url, const QByteArray& bytes);

    /// Gives the number of entries it had.
    int Clear();

    qint64 CurrentSize() const { return cache.CurrentSize(); }
    int CurrentCount() const { return cache.CurrentCount(); }

private:
    struct ByteArrayRef {
        qint64 Size() const { return Bytes.size(); }

        QByteArray Bytes;
    };

    Caching::LRUCache<QString, ByteArrayRef> cache;
};

} // namespace Vexlin
