#pragma once

#include "core/images/L1MemoryCacheImpl.h"
#include "core/images/L2MemoryCacheImpl.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin {

/// Keeps downloaded images in memory, decoded (L1) and encoded (L2), within budgets that suit the device.
class MemoryCacheManager : public StartupSingleton<MemoryCacheManager>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override;

    /// From L1, or else decoded from L2; null when neither has it.
    TexturePtr FetchTexture(const QString& url);
    /// From L1 alone.
    TexturePtr FetchDecoded(const QString& url);
    /// The bytes that L2 keeps for the address, to be decoded off the main thread; empty when it has none.
    QByteArray FetchEncoded(const QString& url);

    bool SaveToCache(const QString& url, const TexturePtr& texture);
    bool SaveToCache(const QString& url, const QByteArray& bytes);

    /// `percentage` is the share (0 to 1) of the unused textures to let go. L2 is always emptied.
    void Clear(float percentage);
    void ClearL1(float percentage);
    void ClearL2(float percentage);

    const L1MemoryCacheImpl& L1Cache() const { return *l1Cache; }
    const L2MemoryCacheImpl& L2Cache() const { return *l2Cache; }

private:
    // Until start-up has sized them, they refuse everything.
    std::unique_ptr<L1MemoryCacheImpl> l1Cache = std::make_unique<L1MemoryCacheImpl>(0);
    std::unique_ptr<L2MemoryCacheImpl> l2Cache = std::make_unique<L2MemoryCacheImpl>(0);
};

} // namespace Vexlin
