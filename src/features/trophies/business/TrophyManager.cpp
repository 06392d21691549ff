/*
 * Turns the trophy service's answers into shared TrophyModel objects and passes requests for
 * definitions on to a lookup. Earned instances and counts are asked of the service on each call.
 */
#include "features/trophies/business/TrophyManager.h"

#include "core/memory/DeviceMemoryLevel.h"

#include <QSet>

namespace Vexlin::Trophies {
namespace {

// Integer division: the four cache sizes of 50, 100, 150 and 200 give 2, 5, 7 and 10.
constexpr quint32 CountDeltaDivisor = 20;

quint32 CacheSize() {
    return ForDeviceMemory<quint32>(50, 100, 150, 200);
}

} // namespace

Cache<QString, TrophyModelPtr>& TrophyManager::TrophyCache() {
    // Built on first use; later calls get the same cache, so its size is fixed from then on.
    if (!trophyCache) {
        const quint32 size = CacheSize();
        trophyCache = std::make_unique<Cache<QString, TrophyModelPtr>>(CacheExpirySeconds, size,
                                                                       size / CountDeltaDivisor);
    }
    return *trophyCache;
}

Task<std::optional<QList<TrophyModelPtr>>>
TrophyManager::GetEarnedTrophyInstancesAsync(TrophyService::TrophyInstanceRequest instanceRequest) {
    const auto [instances, error] = co_await TrophyService::Instance()->FindTrophyInstances(instanceRequest);
    // No value means the request failed, while an empty list means it worked and found nothing.
    // The error itself is dropped.
    if (!instances) {
        co_return std::nullopt;
    }
    QList<TrophyModelPtr> models;
    for (const TrophyInstanceData& instance : *instances) {
        models.append(std::make_shared<TrophyModel>(instance));
    }
    co_return models;
}

Task<std::optional<int>> TrophyManager::GetTrophyCountAsync(QString profileId, CancellationToken token) {
    return TrophyService::Instance()->GetTrophyCountOnly(std::move(profileId), std::move(token));
}

Task<TrophyManager::Answer> TrophyManager::GetTrophyDefinitionsAsync(QStringList definitionIds,
                                                                     CancellationToken token) {
    return definitionLookup.GetAsync(std::move(definitionIds), std::move(token));
}

Task<TrophyManager::Answer> TrophyManager::GetGroupedTrophyDefinitionsAsync(QStringList definitionIds,
                                                                            CancellationToken token) {
    return definitionLookup.GetGroupedAsync(std::move(definitionIds), std::move(token));
}

// The ids and token are taken by value so that they live on in the coroutine while it waits.
Task<TrophyManager::Lookup::Fetched> TrophyManager::FetchTrophyDefinitions(QStringList ids,
                                                                           CancellationToken token) {
    const auto [definitions, error] = co_await TrophyService::Instance()->FindTrophyDefinitions(
        TrophyService::TrophyDefinitionRequest(ids), token);
    // Unlike the instance request, this one hands the error on to the caller.
    if (!definitions) {
        co_return {std::nullopt, error};
    }
    QList<std::pair<QString, TrophyModelPtr>> fetched;
    for (const TrophyDefinition& definition : *definitions) {
        // Keyed by the id in the answer, so a requested id the service leaves out has no entry.
        fetched.append({definition.Id, std::make_shared<TrophyModel>(definition)});
    }
    co_return {fetched, error};
}

} // namespace Vexlin::Trophies
