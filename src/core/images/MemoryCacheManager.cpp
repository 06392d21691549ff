/*
 * Sizes two in-memory image caches at start-up and passes look-ups, saves and clearing on to them.
 * Textures go to L1 and downloaded bytes to L2, chosen by the overload of the save. Look-ups try
 * L1 first, and trimming logs a warning only when something was removed.
 */
#include "core/images/MemoryCacheManager.h"

#include "core/memory/DeviceMemoryLevel.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

constexpr qint64 MiB = 1024 * 1024;

struct Budgets {
    qint64 L1CacheSize;
    qint64 L2CacheSize;
};

Budgets ConfigForDeviceMemory() {
    // Each pair is L1 then L2, in bytes: `50 * MiB` is 52,428,800.
    return ForDeviceMemory<Budgets>({5 * MiB, 5 * MiB}, {10 * MiB, 10 * MiB}, {50 * MiB, 100 * MiB},
                                    {100 * MiB, 200 * MiB});
}

} // namespace

Task<bool> MemoryCacheManager::StartupAsync() {
    const Budgets budgets = ConfigForDeviceMemory();
    // This destroys the zero-budget cache, so a reference taken from `L1Cache()` before start-up
    // must not be used afterwards; the same goes for L2.
    l1Cache = std::make_unique<L1MemoryCacheImpl>(budgets.L1CacheSize);
    l2Cache = std::make_unique<L2MemoryCacheImpl>(budgets.L2CacheSize);
    co_return true;
}

TexturePtr MemoryCacheManager::FetchTexture(const QString& url) {
    const TexturePtr decoded = l1Cache->GetFromCache(url);
    // An L2 hit is not saved to L1 here.
    return decoded ? decoded : l2Cache->GetFromCache(url);
}

TexturePtr MemoryCacheManager::FetchDecoded(const QString& url) {
    return l1Cache->GetFromCache(url);
}

QByteArray MemoryCacheManager::FetchEncoded(const QString& url) {
    return l2Cache->GetBytes(url);
}

bool MemoryCacheManager::SaveToCache(const QString& url, const TexturePtr& texture) {
    return l1Cache->SaveToCache(url, texture);
}

bool MemoryCacheManager::SaveToCache(const QString& url, const QByteArray& bytes) {
    return l2Cache->SaveToCache(url, bytes);
}

void MemoryCacheManager::Clear(float percentage) {
    ClearL2(percentage);
    ClearL1(percentage);
}

void MemoryCacheManager::ClearL1(float percentage) {
    const auto [removed, unused] = l1Cache->RemoveUnused(percentage);
    if (removed > 0) {
        // The plural follows `removed`: 1 of 4 logs "1/4 unused texture".
        EngineLog::Warning(Format("MemoryCacheManager removed {0}/{1} unused texture{2} from the L1 cache",
                                  removed, unused, removed > 1 ? "s" : ""));
    }
}

// The share is ignored, so even `Clear(0)` empties L2.
void MemoryCacheManager::ClearL2(float) {
    if (const int removed = l2Cache->Clear(); removed > 0) {
        EngineLog::Warning(Format("MemoryCacheManager removed {0} texture from the L2 cache", removed));
    }
}

} // namespace Vexlin
