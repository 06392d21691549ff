#include "features/trophies/business/TrophyManager.h"

#include "core/memory/DeviceMemoryLevel.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QSet>

namespace Vexlin::Trophies {
namespace {

constexpr auto InvalidRequest = "Invalid request data";
constexpr auto Cancelled = "Cancelled";
constexpr quint32 CountDeltaDivisor = 20;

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

Cache<QString, TrophyModelPtr>& TrophyManager::TrophyCache() {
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
    const QStringList distinct = NetworkUtility::DistinctIds(definitionIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    TrophyMap found;
    QStringList missing;
    for (const QString& id : distinct) {
        if (const auto held = TrophyCache().TryGetValue(id, FreshnessMarginSeconds)) {
            found.Set(id, *held);
        } else {
            missing.append(id);
        }
    }
    if (missing.isEmpty()) {
        co_return {found, ""};
    }
    const auto [definitions, error] = co_await TrophyService::Instance()->FindTrophyDefinitions(
        TrophyService::TrophyDefinitionRequest(missing), token);
    if (token.IsCancelled()) {
        co_return {std::nullopt, Cancelled};
    }
    if (!definitions) {
        co_return {std::nullopt, error.isEmpty() ? QString("Unknown error") : error};
    }
    for (const TrophyDefinition& definition : *definitions) {
        const auto model = std::make_shared<TrophyModel>(definition);
        found.Set(definition.Id, model);
        TrophyCache().Add(definition.Id, model);
    }
    co_return {found, QString()};
}

Task<TrophyManager::Answer> TrophyManager::GetGroupedTrophyDefinitionsAsync(QStringList definitionIds,
                                                                            CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(definitionIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    TrophyMap held;
    for (const QString& id : distinct) {
        if (const auto model = TrophyCache().TryGetValue(id, FreshnessMarginSeconds)) {
            held.Set(id, *model);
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
        ExecuteGroupedGetTrophyDefinitionsRequestsAsync(std::move(requests), std::move(close));
    };
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        PendingRequest{definitionIds, token}, getTrophyDefinitionsRequestStack, isIncluded, runner,
        [answered](Answer answer) { answered.TrySetResult(std::move(answer)); });
    co_return co_await answered.GetTask();
}

Task<> TrophyManager::ExecuteGroupedGetTrophyDefinitionsRequestsAsync(Requests::Group requests,
                                                                      Requests::Close onCompleted) {
    QStringList ids;
    for (const auto& request : *requests) {
        ids += request.RequestData.Ids;
    }
    const auto [shared, error] = co_await GetTrophyDefinitionsAsync(NetworkUtility::DistinctIds(ids), {});
    onCompleted();
    const bool usable = shared || requests->size() == 1;
    for (const auto& [request, callback] : *requests) {
        if (request.Token.IsCancelled()) {
            callback({std::nullopt, Cancelled});
        } else if (!usable) {
            RetryAlone(request, callback);
        } else if (shared) {
            // From the fetched answer first: a small cache may already have let some of it go.
            TrophyMap own;
            for (const QString& id : NetworkUtility::DistinctIds(request.Ids)) {
                if (const auto* model = shared->Find(id)) {
                    own.Set((*model)->Id(), *model);
                } else if (const auto held = TrophyCache().TryGetValue(id)) {
                    own.Set((*held)->Id(), *held);
                }
            }
            callback({own, QString()});
        } else {
            callback({std::nullopt, error});
        }
    }
}

Task<> TrophyManager::RetryAlone(PendingRequest request, Requests::Callback callback) {
    const Answer answer = co_await GetTrophyDefinitionsAsync(request.Ids, request.Token);
    callback(request.Token.IsCancelled() ? Answer{std::nullopt, Cancelled} : answer);
}

} // namespace Vexlin::Trophies
