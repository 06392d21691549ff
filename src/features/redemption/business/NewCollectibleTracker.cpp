/*
 * Works out which cards of a claim are new by counting each id down from its owned count, then
 * caches the ids left at zero or below.
 */
#include "features/redemption/business/NewCollectibleTracker.h"

namespace Vexlin::Redemption {

void NewCollectibleTracker::Add(const QList<Collectibles::CollectibleModelPtr>& collectibles) {
    for (const Collectibles::CollectibleModelPtr& collectible : collectibles) {
        if (!collectible) {
            continue;
        }
        const QString id = collectible->Id();
        if (const qint32* count = collectibleCounts.Find(id)) {
            // With 2 owned and both from this claim, the first copy stores 1 and the second lowers
            // it to 0, so the id is new; with 3 owned it ends at 1.
            collectibleCounts.Set(id, *count - 1);
        } else {
            collectibleCounts.Set(id, collectible->OwnedCount() - 1);
        }
    }
    newCollectibleIdsCache.reset();
}

void NewCollectibleTracker::Clear() {
    collectibleCounts = {};
    newCollectibleIdsCache.reset();
}

const QStringList& NewCollectibleTracker::NewCollectibleIds() {
    if (!newCollectibleIdsCache) {
        QStringList ids;
        for (const auto& [id, count] : collectibleCounts) {
            if (count <= 0) {
                ids.append(id);
            }
        }
        newCollectibleIdsCache = ids;
    }
    return *newCollectibleIdsCache;
}

bool NewCollectibleTracker::ClearNew(const QString& id) {
    // Fills the cache first, because the next line dereferences the optional.
    NewCollectibleIds();
    return newCollectibleIdsCache->removeOne(id);
}

} // namespace Vexlin::Redemption
