/*
 * Lines up the record's thresholds with their percentiles, then ranks a score by walking that
 * table until a threshold lies above it.
 */
#include "features/collectionscore/business/CollectionScorePercentile.h"

#include "core/logging/VELog.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::CollectionScore {

CollectionScorePercentile::CollectionScorePercentile(std::optional<CollectionScorePercentileData> record)
    : data(std::move(record)) {
    if (!data) {
        VELog::LogError("Attempting to create CollectionScorePercentile with invalid data!");
        return;
    }
    const double thresholds[] = {
        data->Percentile0,  data->Percentile5,  data->Percentile10, data->Percentile15, data->Percentile20,
        data->Percentile25, data->Percentile30, data->Percentile35, data->Percentile40, data->Percentile45,
        data->Percentile50, data->Percentile55, data->Percentile60, data->Percentile65, data->Percentile70,
        data->Percentile75, data->Percentile80, data->Percentile85, data->Percentile90, data->Percentile95,
        data->Percentile99, data->Percentile100};
    // Stops the build when a threshold is added or dropped without changing
    // `PercentileGroupCount`, which the loop below relies on.
    static_assert(std::size(thresholds) == PercentileGroupCount);
    for (int index = 0; index < PercentileGroupCount; ++index) {
        // Positions 0 to 19 step by five, so 3 gives 15 and 19 gives 95; position 20 is 99 and
        // position 21 is 100.
        const int percentile = index < 20 ? index * 5 : (index == 20 ? 99 : 100);
        percentiles.append({percentile, thresholds[index]});
    }
}

float CollectionScorePercentile::GetPercentile(double collectionScore) const {
    for (int index = 0; index < percentiles.size(); ++index) {
        // Strictly greater, so a score equal to a threshold has reached it. With thresholds 10, 20
        // and 30 for percentiles 0, 5 and 10, a score of 20 stops at 30 and gives 0.05, while a
        // score of 4 gives 0.
        if (percentiles[index].second > collectionScore) {
            return index == 0 ? 0.0F : static_cast<float>(percentiles[index - 1].first) / 100.0F;
        }
    }
    return 1.0F;
}

float CollectionScorePercentile::GetUserPercentile() const {
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    // Without a current profile the score counts as 0.
    return GetPercentile(current ? current->CollectionScore() : 0);
}

} // namespace Vexlin::CollectionScore
