#pragma once

#include "features/collectionscore/data/CollectionScorePercentileData.h"

#include <memory>

namespace Vexlin::CollectionScore {

/// A table of collection-score thresholds, and in which top share of collectors a score falls.
class CollectionScorePercentile {
public:
    static constexpr int PercentileGroupCount = 22;

    /// Without a record the table is empty, and the error is logged.
    explicit CollectionScorePercentile(std::optional<CollectionScorePercentileData> data);

    /// 0 to 1: the percentile of the last threshold the score reaches; 1 beyond them all.
    float GetPercentile(double collectionScore) const;
    /// The same for the current user's score.
    float GetUserPercentile() const;

    const std::optional<CollectionScorePercentileData>& Data() const { return data; }

private:
    std::optional<CollectionScorePercentileData> data;
    /// In the order 0, 5, ... 95, 99, 100, which need not rise.
    QList<std::pair<int, double>> percentiles;
};
using CollectionScorePercentilePtr = std::shared_ptr<const CollectionScorePercentile>;

} // namespace Vexlin::CollectionScore
