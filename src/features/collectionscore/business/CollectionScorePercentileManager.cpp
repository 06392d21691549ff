/*
 * Serves the percentile table from memory, from the preferences or from the service. Startup reads
 * the stored copy without a request; later calls fetch only when needed, and a successful answer
 * replaces both the table in memory and the stored one.
 */
#include "features/collectionscore/business/CollectionScorePercentileManager.h"

#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/time/DateTimeExtensions.h"
#include "core/time/DateTimeUtility.h"
#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "features/collectionscore/data/CollectionScorePercentileService.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vexlin::CollectionScore {

Task<bool> CollectionScorePercentileManager::StartupAsync() {
    GetCachedCollectionScorePercentile();
    co_await Yield();
    co_return true;
}

void CollectionScorePercentileManager::GetCachedCollectionScorePercentile() {
    const QString stored = NorkaPlayerPrefs::CollectionScorePercentile.Value();
    if (stored.isEmpty() || stored == "{}") {
        return;
    }
    // Text that can't be read as a record leaves the table unset, so the next fetch goes to the
    // service.
    if (const auto data = TryFromJson<CollectionScorePercentileData>(stored)) {
        cachedCollectionScorePercentile = std::make_shared<const CollectionScorePercentile>(*data);
    }
}

Task<CollectionScorePercentileManager::Answer>
CollectionScorePercentileManager::FetchCollectionScorePercentiles(bool force) {
    // Compares calendar days, not elapsed hours: a table fetched at 23:50 UTC is stale at 00:05.
    const bool stale = !DateTimeExtensions::IsSameDayUtcNow(NorkaPlayerPrefs::LastPercentileRefresh.Value());
    if (cachedCollectionScorePercentile && !force && !stale) {
        co_return Answer{true, cachedCollectionScorePercentile};
    }
    auto data = co_await CollectionScorePercentileService::Instance()->FetchCollectionScorePercentile();
    co_return HandleReceivedCollectionScorePercentiles(std::move(data));
}

CollectionScorePercentileManager::Answer
CollectionScorePercentileManager::HandleReceivedCollectionScorePercentiles(
    std::optional<CollectionScorePercentileData> data) {
    // The refresh time is left alone too, so a stale table is requested again on the next call and
    // not only on the next day.
    if (!data) {
        return {false, nullptr};
    }
    cachedCollectionScorePercentile = std::make_shared<const CollectionScorePercentile>(*data);
    NorkaPlayerPrefs::CollectionScorePercentile.SetValue(ToJson(*data));
    NorkaPlayerPrefs::LastPercentileRefresh.SetValue(DateTimeUtility::UtcNow());
    PlayerPrefs::Save();
    return {true, cachedCollectionScorePercentile};
}

} // namespace Vexlin::CollectionScore
