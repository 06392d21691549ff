#include "core/images/L1MemoryCacheImpl.h"

#include <algorithm>
#include <cmath>

namespace Vexlin {

L1MemoryCacheImpl::L1MemoryCacheImpl(qint64 size) : cache(size) {
    cache.OnEvictCallback.Add(
        this, [this](const QString&, const TextureRef& entry) { held.remove(entry.Texture.get()); });
}

TexturePtr L1MemoryCacheImpl::GetFromCache(const QString& url) {
    const TextureRef* entry = cache[url];
    return entry ? entry->Texture : nullptr;
}

bool L1MemoryCacheImpl::SaveToCache(const QString& url, const TexturePtr& newTexture) {
    if (!newTexture || url.isEmpty()) {
        return false;
    }
    if (const TextureRef* entry = cache[url]) {
        return entry->Texture == newTexture || Replace(url, entry->Texture, newTexture);
    }
    // A texture that was lent out for another address with the same content comes back to its own entry.
    if (Holds(newTexture)) {
        return true;
    }
    if (!cache.TryPut(url, {newTexture}, &TextureRef::IsUnused)) {
        return false;
    }
    held.insert(newTexture.get());
    return true;
}

bool L1MemoryCacheImpl::Replace(const QString& url, TexturePtr kept, const TexturePtr& newTexture) {
    // A picture decoded smaller than its file gives way to a larger one, which serves all whom it served.
    // One that another address's entry holds stays under that address alone.
    if (kept->Serves({}) || !newTexture->Serves(kept->Size()) || newTexture->Size() == kept->Size() ||
        Holds(newTexture)) {
        return false;
    }
    if (!cache.TryPut(url, {newTexture}, &TextureRef::IsUnused)) {
        return false;
    }
    held.remove(kept.get());
    held.insert(newTexture.get());
    return true;
}

int L1MemoryCacheImpl::Clear() {
    const int count = CurrentCount();
    cache.Purge();
    held.clear();
    return count;
}

L1MemoryCacheImpl::Removal L1MemoryCacheImpl::RemoveUnused(float percentage) {
    const int unused = CurrentCount() - ActiveCount();
    const float share = percentage > 0 ? std::min(percentage, 1.0F) : 0;
    const auto removed = static_cast<int>(std::ceil(static_cast<float>(unused) * share));
    for (int index = 0; index < removed; ++index) {
        cache.Evict([](const QString&, const TextureRef& entry) { return entry.IsUnused(); });
    }
    return {removed, unused};
}

int L1MemoryCacheImpl::ActiveCount() const {
    return static_cast<int>(
        std::ranges::count_if(cache.Items(), [](const auto& item) { return !item.Value.IsUnused(); }));
}

bool L1MemoryCacheImpl::Holds(const TexturePtr& texture) const {
    return held.contains(texture.get());
}

} // namespace Vexlin
