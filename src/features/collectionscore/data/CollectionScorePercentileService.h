#pragma once

#include "core/network/Service.h"
#include "core/network/records/Request.h"
#include "engine/tasks/Task.h"
#include "features/collectionscore/data/CollectionScorePercentileData.h"

namespace Vexlin::CollectionScore {

/// Fetches the newest table of collection-score percentiles.
class CollectionScorePercentileService : public Service<CollectionScorePercentileService> {
public:
    static constexpr auto FetchCollectionScorePercentilesEndpoint =
        "users://collection_score_percentiles/find_one";

    /// The newest table first.
    struct CollectionScorePercentileRequest : Request {
        RECORD(CollectionScorePercentileRequest, Request);
        CollectionScorePercentileRequest() { AddSort("created_at", false); }
    };

    struct CollectionScorePercentileResponse {
        RECORD(CollectionScorePercentileResponse);
        FIELD(std::optional<CollectionScorePercentileData>, PercentileData, "percentile");
    };

    /// None when there was no answer, no data or no table.
    Task<std::optional<CollectionScorePercentileData>> FetchCollectionScorePercentile();
};

} // namespace Vexlin::CollectionScore
