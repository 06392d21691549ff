/*
 * Keeps encoded image bytes by address in an LRU cache and decodes them only on request.
 */
#include "core/images/L2MemoryCacheImpl.h"

namespace Vexlin {

TexturePtr L2MemoryCacheImpl::GetFromCache(const QString& url) {
    const ByteArrayRef* entry = cache[url];
    return entry ? Texture::Decode(entry->Bytes) : nullptr;
}

QByteArray L2MemoryCacheImpl::GetBytes(const QString& url) {
    const ByteArrayRef* entry = cache[url];
    return entry ? entry->Bytes : QByteArray();
}

bool L2MemoryCacheImpl::SaveToCache(const QString& url, const QByteArray& bytes) {
    // The look-up also marks an existing entry as most recently used, even though the new bytes
    // are refused.
    if (bytes.isEmpty() || url.isEmpty() || cache[url]) {
        return false;
    }
    // With no test passed, any other entry may be evicted to make room.
    return cache.TryPut(url, {bytes});
}

int L2MemoryCacheImpl::Clear() {
    const int count = CurrentCount();
    cache.Purge();
    return count;
}

} // namespace Vexlin
