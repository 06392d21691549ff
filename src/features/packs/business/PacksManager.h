#pragma once

#include "core/caching/Cache.h"
#include "core/config/GameConfig.h"
#include "core/network/GroupedIdLookup.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/packs/data/PacksService.h"

namespace Vexlin::Packs {

/// Keeps pack definitions in a bounded cache that expires, and gathers the look-ups of one frame into one
/// request. Every edition names its own packs with the same ids, so the cache holds the active edition's
/// alone.
class PacksManager : public StartupSingleton<PacksManager>, public IStartupSystemAsync {
public:
    using DefinitionMap = StringMap<PackDefinitionPtr>;
    /// The definitions or none, and the error: none after a fetch, empty when all came from the cache.
    using Answer = std::pair<std::optional<DefinitionMap>, QString>;

    static constexpr quint32 CacheExpirySeconds = 600;
    static constexpr quint32 FreshnessMarginSeconds = 60;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    Cache<QString, PackDefinitionPtr>& PackDefinitionsCache();
    void ClearCache() { PackDefinitionsCache().Clear(); }

    /// From the cache first, then one search for the missing ids.
    Task<Answer> GetPackDefinitionsAsync(QStringList definitionIds, CancellationToken token = {});
    /// The look-ups of one frame share one request; a later one that a running request covers joins it.
    Task<Answer> GetGroupedPackDefinitionsAsync(QStringList definitionIds, CancellationToken token = {});

private:
    using Lookup = GroupedIdLookup<PackDefinitionPtr>;

    Task<Lookup::Fetched> FetchPackDefinitions(QStringList ids, CancellationToken token);

    std::unique_ptr<Cache<QString, PackDefinitionPtr>> packDefinitionsCache;
    GameConfig::AppName cachedApp = GameConfig::AppName::Unknown; ///< Whose packs the cache holds.
    Lookup definitionLookup{[this]() -> Cache<QString, PackDefinitionPtr>& { return PackDefinitionsCache(); },
                            [this](QStringList ids, CancellationToken token) {
                                return FetchPackDefinitions(std::move(ids), std::move(token));
                            },
                            FreshnessMarginSeconds};
};

} // namespace Vexlin::Packs
