/*
 * Supplies pack definitions by id, with one lookup object standing between the callers and the
 * server. Both public getters hand their ids to that lookup, which reaches the cache through
 * PackDefinitionsCache and calls FetchPackDefinitions for what it must request. The cache is built
 * on first use and emptied when the active edition changes, so it should be reached through its
 * accessor and not through the field.
 */
#include "features/packs/business/PacksManager.h"

#include "core/memory/DeviceMemoryLevel.h"

namespace Vexlin::Packs {
namespace {

// Integer division: sizes of 50, 100, 150 and 200 give tolerances of 2, 5, 7 and 10.
constexpr quint32 CountToleranceDivisor = 20;

quint32 CacheSize() {
    return ForDeviceMemory<quint32>(50, 100, 150, 200);
}

} // namespace

Cache<QString, PackDefinitionPtr>& PacksManager::PackDefinitionsCache() {
    if (!packDefinitionsCache) {
        const quint32 size = CacheSize();
        packDefinitionsCache = std::make_unique<Cache<QString, PackDefinitionPtr>>(
            CacheExpirySeconds, size, size / CountToleranceDivisor);
    }
    // After a switch of edition the same ids name the other edition's packs.
    if (cachedApp != GameConfig::App()) {
        // Emptied in place and not replaced, so references handed out earlier stay valid.
        cachedApp = GameConfig::App();
        packDefinitionsCache->Clear();
    }
    return *packDefinitionsCache;
}

Task<PacksManager::Answer> PacksManager::GetPackDefinitionsAsync(QStringList definitionIds,
                                                                 CancellationToken token) {
    return definitionLookup.GetAsync(std::move(definitionIds), std::move(token));
}

Task<PacksManager::Answer> PacksManager::GetGroupedPackDefinitionsAsync(QStringList definitionIds,
                                                                        CancellationToken token) {
    return definitionLookup.GetGroupedAsync(std::move(definitionIds), std::move(token));
}

Task<PacksManager::Lookup::Fetched> PacksManager::FetchPackDefinitions(QStringList ids,
                                                                       CancellationToken token) {
    const auto [definitions, error] = co_await PacksService::Instance()->FindPackDefinitions(ids, token);
    // An empty list is not a failure and passes on as a fetch that found nothing.
    if (!definitions) {
        co_return {std::nullopt, error};
    }
    QList<std::pair<QString, PackDefinitionPtr>> fetched;
    for (const PackDefinitionModel& definition : *definitions) {
        // Keyed by the definition's own id, not by its position in the request, so the answer may
        // come in another order or lack some ids.
        fetched.append({definition.id, std::make_shared<const PackDefinitionModel>(definition)});
    }
    co_return {fetched, error};
}

} // namespace Vexlin::Packs
