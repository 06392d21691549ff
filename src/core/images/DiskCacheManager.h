#pragma once

#include "core/images/LRUDiskCache.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin {

/// Owns the disk cache of downloaded images, and empties the folders that older versions of the app used.
class DiskCacheManager : public StartupSingleton<DiskCacheManager>, public IStartupSystemAsync {
public:
    static constexpr auto ImageCacheFolder = "Cache/ImageCache";

    Task<bool> StartupAsync() override;

    /// Made on first use, with the size that the user has chosen.
    Caching::LRUDiskCache& TextureDiskCache();

    /// Leaves the folder empty, if it exists.
    static Task<> DeleteDirectory(const QString& dirPath);

private:
    std::optional<Caching::LRUDiskCache> textureDiskCache;
};

} // namespace Vexlin
