#include "features/packs/business/PacksManager.h"

#include "core/memory/DeviceMemoryLevel.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Vexlin::Packs {
namespace {

constexpr auto InvalidRequest = "Invalid request data";
constexpr auto Cancelled = "Cancelled";
constexpr quint32 CountToleranceDivisor = 20;

quint32 CacheSize() {
    switch (GetDeviceMemoryLevel()) {
    case DeviceMemoryLevel::MedLow:
        return 100;
    case DeviceMemoryLevel::Med:
        return 150;
    case DeviceMemoryLevel::High:
        return 200;
    default:
        return 50;
    }
}

} // namespace

Cache<QString, PackDefinitionPtr>& PacksManager::PackDefinitionsCache() {
    if (!packDefinitionsCache) {
        const quint32 size = CacheSize();
        packDefinitionsCache = std::make_unique<Cache<QString, PackDefinitionPtr>>(
            CacheExpirySeconds, size, size / CountToleranceDivisor);
    }
    return *packDefinitionsCache;
}

Task<PacksManager::Answer> PacksManager::GetPackDefinitionsAsync(QStringList definitionIds,
                                                                 CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(definitionIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    DefinitionMap found;
    QStringList missing;
    for (const QString& id : distinct) {
        if (const auto held = PackDefinitionsCache().TryGetValue(id, FreshnessMarginSeconds)) {
            found.Set(id, *held);
        } else {
            missing.append(id);
        }
    }
    if (missing.isEmpty()) {
        co_return {found, ""};
    }
    const auto [definitions, error] = co_await PacksService::Instance()->FindPackDefinitions(missing, token);
    if (token.IsCancelled()) {
        co_return {std::nullopt, Cancelled};
    }
    if (!definitions) {
        co_return {std::nullopt, error.isEmpty() ? QString("Unknown error") : error};
    }
    for (const PackDefinitionModel& definition : *definitions) {
        const auto shared = std::make_shared<const PackDefinitionModel>(definition);
        found.Set(definition.id, shared);
        PackDefinitionsCache().Add(definition.id, shared);
    }
    co_return {found, QString()};
}

Task<PacksManager::Answer> PacksManager::GetGroupedPackDefinitionsAsync(QStringList definitionIds,
                                                                        CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(definitionIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    DefinitionMap held;
    for (const QString& id : distinct) {
        if (const auto definition = PackDefinitionsCache().TryGetValue(id, FreshnessMarginSeconds)) {
            held.Set(id, *definition);
        }
    }
    if (held.Count() == distinct.size()) {
        co_return {held, ""};
    }
    TaskCompletionSource<Answer> answered;
    const auto isIncluded = [](const PendingRequest& request, const QList<PendingRequest>& group) {
        QList<QStringList> lists;
        for (const PendingRequest& other : group) {
            lists.append(other.Ids);
        }
        return NetworkUtility::CheckIdListIncluded(request.Ids, lists);
    };
    const auto runner = [this](Requests::Group requests, Requests::Close close) {
        ExecuteGroupedGetPackDefinitionsRequestsAsync(std::move(requests), std::move(close));
    };
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        PendingRequest{definitionIds, token}, getPackDefinitionsRequestStack, isIncluded, runner,
        [answered](Answer answer) { answered.TrySetResult(std::move(answer)); });
    co_return co_await answered.GetTask();
}

Task<> PacksManager::ExecuteGroupedGetPackDefinitionsRequestsAsync(Requests::Group requests,
                                                                   Requests::Close onCompleted) {
    QStringList ids;
    for (const auto& request : *requests) {
        ids += request.RequestData.Ids;
    }
    const Answer shared = co_await GetPackDefinitionsAsync(NetworkUtility::DistinctIds(ids), {});
    onCompleted();
    const bool usable = shared.first || requests->size() == 1;
    for (const auto& [request, callback] : *requests) {
        if (request.Token.IsCancelled()) {
            callback({std::nullopt, Cancelled});
        } else if (!usable) {
            RetryAlone(request, callback);
        } else if (shared.first) {
            // From the fetched answer first: a small cache may already have let some of it go.
            DefinitionMap own;
            for (const QString& id : NetworkUtility::DistinctIds(request.Ids)) {
                if (const auto* definition = shared.first->Find(id)) {
                    own.Set((*definition)->id, *definition);
                } else if (const auto cached = PackDefinitionsCache().TryGetValue(id)) {
                    own.Set((*cached)->id, *cached);
                }
            }
            callback({own, QString()});
        } else {
            callback(shared);
        }
    }
}

Task<> PacksManager::RetryAlone(PendingRequest request, Requests::Callback callback) {
    const Answer answer = co_await GetPackDefinitionsAsync(request.Ids, request.Token);
    callback(request.Token.IsCancelled() ? Answer{std::nullopt, Cancelled} : answer);
}

} // namespace Vexlin::Packs
