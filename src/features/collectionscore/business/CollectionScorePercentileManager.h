#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/collectionscore/business/CollectionScorePercentile.h"

namespace Vexlin::CollectionScore {

/// Owns the table of collection-score percentiles: kept in the preferences, and fetched again at most once
/// a UTC day.
class CollectionScorePercentileManager : public StartupSingleton<CollectionScorePercentileManager>,
                                         public IStartupSystemAsync {
public:
    using Answer = std::pair<bool, CollectionScorePercentilePtr>;

    std::optional<bool> Enabled() const override { return true; }
    /// Loads the stored table.
    Task<bool> StartupAsync() override;

    /// The table in use, fetched first when there is none, when forced, or on a new UTC day. A failure
    /// answers (false, none) and keeps what was there.
    Task<Answer> FetchCollectionScorePercentiles(bool force);

    const CollectionScorePercentilePtr& Cached() const { return cachedCollectionScorePercentile; }

private:
    void GetCachedCollectionScorePercentile();
    Answer HandleReceivedCollectionScorePercentiles(std::optional<CollectionScorePercentileData> data);

    CollectionScorePercentilePtr cachedCollectionScorePercentile;
};

} // namespace Vexlin::CollectionScore
