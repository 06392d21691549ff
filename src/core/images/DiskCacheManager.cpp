/*
 * Creates the image disk cache and, at startup, clears two other data folders one after the other
 * on a worker.
 */
#include "core/images/DiskCacheManager.h"

#include "core/prefs/AppSettings.h"
#include "engine/tasks/Tasks.h"
#include "platform/storage/DataFolder.h"

#include <QDir>

namespace Vexlin {

Task<bool> DiskCacheManager::StartupAsync() {
    // Called only to create the cache now, with its folder scan, instead of at the first image.
    TextureDiskCache();
    co_await DeleteDirectory(DataFolder::File("ImageManager"));
    co_await DeleteDirectory(DataFolder::File("SoundManager"));
    co_return true;
}

Caching::LRUDiskCache& DiskCacheManager::TextureDiskCache() {
    if (!textureDiskCache) {
        textureDiskCache.emplace(ImageCacheFolder,
                                 AppSettings::GetValueForSetting<CacheMode>(AppSettings::CACHE_MODE_KEY));
    }
    return *textureDiskCache;
}

Task<> DiskCacheManager::DeleteDirectory(const QString& dirPath) {
    if (!QDir(dirPath).exists()) {
        return Task<>::Completed();
    }
    return RunOnWorker([dirPath] {
        QDir(dirPath).removeRecursively();
        // The removal takes the folder itself along, so it is made again, empty.
        QDir().mkpath(dirPath);
    });
}

} // namespace Vexlin
