/*
 * Posts the request for the newest percentile table and unwraps the answer, so that callers check
 * a single optional whether the response or the table inside it is absent.
 */
#include "features/collectionscore/data/CollectionScorePercentileService.h"

#include "core/network/Drovel.h"

namespace Vexlin::CollectionScore {

Task<std::optional<CollectionScorePercentileData>>
CollectionScorePercentileService::FetchCollectionScorePercentile() {
    const auto result = co_await Drovel::Post<CollectionScorePercentileResponse>(
        FetchCollectionScorePercentilesEndpoint, CollectionScorePercentileRequest());
    if (!result.Data) {
        co_return std::nullopt;
    }
    co_return result.Data->PercentileData;
}

} // namespace Vexlin::CollectionScore
