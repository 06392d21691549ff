#pragma once

#include "cards/collectibles/CollectibleModel.h"

#include <optional>

namespace Vexlin::Redemption {

/// Which cards of one claim the user held no copy of before it. One tracker sees every container of the
/// claim, so a card that arrives twice counts as new once.
class NewCollectibleTracker {
public:
    /// The first copy of an id stores its owned count less one (the count already includes the claim); each
    /// further copy lowers it by one.
    void Add(const QList<Collectibles::CollectibleModelPtr>& collectibles);
    void Clear();

    /// The ids whose count ended at 0 or below.
    const QStringList& NewCollectibleIds();
    bool IsNew(const QString& id) { return NewCollectibleIds().contains(id); }
    /// Marks the id as shown; whether it was new until now.
    bool ClearNew(const QString& id);

private:
    StringMap<qint32> collectibleCounts;
    std::optional<QStringList> newCollectibleIdsCache;
};

using NewCollectibleTrackerPtr = std::shared_ptr<NewCollectibleTracker>;

} // namespace Vexlin::Redemption
