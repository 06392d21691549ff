#pragma once

#include "core/caching/Cache.h"
#include "core/network/GroupedIdLookup.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/trophies/business/TrophyModel.h"

namespace Vexlin::Trophies {

/// The app-wide owner of trophy data: a bounded cache of definitions, look-ups by id that share one request
/// a frame, earned trophies as models, and counts.
class TrophyManager : public StartupSingleton<TrophyManager>, public IStartupSystemAsync {
public:
    using TrophyMap = StringMap<TrophyModelPtr>;
    using Answer = std::pair<std::optional<TrophyMap>, QString>;

    static constexpr quint32 CacheExpirySeconds = 600;
    static constexpr quint32 FreshnessMarginSeconds = 60;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    Cache<QString, TrophyModelPtr>& TrophyCache();
    void ClearCache() { TrophyCache().Clear(); }

    /// Null after a failure.
    Task<std::optional<QList<TrophyModelPtr>>>
    GetEarnedTrophyInstancesAsync(TrophyService::TrophyInstanceRequest instanceRequest);
    Task<std::optional<int>> GetTrophyCountAsync(QString profileId, CancellationToken token = {});
    Task<Answer> GetTrophyDefinitionsAsync(QStringList definitionIds, CancellationToken token = {});
    /// The look-ups of one frame share one request.
    Task<Answer> GetGroupedTrophyDefinitionsAsync(QStringList definitionIds, CancellationToken token = {});

private:
    using Lookup = GroupedIdLookup<TrophyModelPtr>;

    Task<Lookup::Fetched> FetchTrophyDefinitions(QStringList ids, CancellationToken token);

    std::unique_ptr<Cache<QString, TrophyModelPtr>> trophyCache;
    Lookup definitionLookup{[this]() -> Cache<QString, TrophyModelPtr>& { return TrophyCache(); },
                            [this](QStringList ids, CancellationToken token) {
                                return FetchTrophyDefinitions(std::move(ids), std::move(token));
                            },
                            FreshnessMarginSeconds};
};

} // namespace Vexlin::Trophies
