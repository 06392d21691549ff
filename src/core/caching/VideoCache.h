#pragma once

#include "core/caching/LRUDiskCache.h"
#include "engine/media/VideoPlayer.h"

namespace Vexlin {

/// Fetches videos with the app's HTTP client and keeps them as files, since the platform's player cannot be
/// told which certificates to trust.
class VideoCache {
public:
    /// From now on every video player gets its videos here.
    static void Install();

private:
    static LRUDiskCache& Files();
    static Task<VideoDownload> Fetch(QUrl address, CancellationToken token);
};

} // namespace Vexlin
