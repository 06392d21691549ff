#include "sandbox/frame/Api.h"
#include "sandbox/frame/ApiError.h"
#include "sandbox/query/Query.h"

#include <cmath>

namespace Vexlin::Sandbox {
namespace {

constexpr auto Tables = "collection_score_percentiles";

/// The score that a share of collectors reaches: most hold a few hundred points, the best many thousands.
double ThresholdAt(int percentile) {
    if (percentile == 0) {
        return 0;
    }
    return std::round(25 * std::pow(1.09, percentile) * 100) / 100;
}

void SeedTable(Call& call) {
    Object table = Record({{"app", call.app}, {"inactive_days_limit", 30}});
    QList<int> percentiles;
    for (int percentile = 0; percentile <= 95; percentile += 5) {
        percentiles.append(percentile);
    }
    percentiles += {99, 100};
    for (int percentile : percentiles) {
        table[QString("percentile_%1").arg(percentile).toStdString()] = ThresholdAt(percentile);
    }
    call.Store(Tables).Put(table);
}

/// The newest table of the caller's edition.
Json FindOne(Call& call) {
    const Page page = Query(call.body).Run(call.Store(Tables).Where("app", call.app));
    if (page.records.empty()) {
        throw ApiError::NotFound("There is no table of collection scores");
    }
    return Record({{"percentile", page.records.front()}});
}

const Service percentiles([](Api& api) {
    api.Post("users://collection_score_percentiles/find_one", FindOne);
    api.Seed("collection score percentiles", SeedTable, SeedStage::Definitions);
});

} // namespace
} // namespace Vexlin::Sandbox
