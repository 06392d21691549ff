#pragma once

#include "core/caching/Cache.h"
#include "core/network/RequestGrouping.h"
#include "engine/records/OrderedMap.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <functional>
#include <optional>
#include <utility>

namespace Vexlin {

/// Look-ups of values by id: from an expiring cache first, then one fetch for the missing ids. The grouped
/// form gathers the look-ups of one frame into one fetch; when that shared fetch fails, each waiting look-up
/// is retried on its own. The owner keeps the cache and says how to fetch.
template <class TValue>
class GroupedIdLookup {
public:
    using Map = StringMap<TValue>;
    /// The values or none, and the error: none after a fetch, empty when all came from the cache.
    using Answer = std::pair<std::optional<Map>, QString>;
    /// What a fetch brought, as id and value in the order received, or none and the error.
    using Fetched = std::pair<std::optional<QList<std::pair<QString, TValue>>>, QString>;
    using Fetch = std::function<Task<Fetched>(QStringList ids, CancellationToken token)>;
    using CacheAccess = std::function<Cache<QString, TValue>&()>;

    GroupedIdLookup(CacheAccess cache, Fetch fetch, quint32 freshnessMarginSeconds)
        : cache(std::move(cache)), fetch(std::move(fetch)), freshnessMarginSeconds(freshnessMarginSeconds) {}

    /// From the cache first, then one fetch for the missing ids.
    Task<Answer> GetAsync(QStringList ids, CancellationToken token) {
        const QStringList distinct = NetworkUtility::DistinctIds(ids);
        if (distinct.isEmpty()) {
            co_return {std::nullopt, InvalidRequest};
        }
        Map found;
        QStringList missing;
        for (const QString& id : distinct) {
            if (const auto held = cache().TryGetValue(id, freshnessMarginSeconds)) {
                found.Set(id, *held);
            } else {
                missing.append(id);
            }
        }
        if (missing.isEmpty()) {
            co_return {found, ""};
        }
        const auto [values, error] = co_await fetch(missing, token);
        if (token.IsCancelled()) {
            co_return {std::nullopt, Cancelled};
        }
        if (!values) {
            co_return {std::nullopt, error.isEmpty() ? QString("Unknown error") : error};
        }
        for (const auto& [id, value] : *values) {
            found.Set(id, value);
            cache().Add(id, value);
        }
        co_return {found, QString()};
    }

    /// The look-ups of one frame share one fetch; a later one that a running fetch covers joins it.
    Task<Answer> GetGroupedAsync(QStringList ids, CancellationToken token) {
        const QStringList distinct = NetworkUtility::DistinctIds(ids);
        if (distinct.isEmpty()) {
            co_return {std::nullopt, InvalidRequest};
        }
        Map held;
        for (const QString& id : distinct) {
            if (const auto value = cache().TryGetValue(id, freshnessMarginSeconds)) {
                held.Set(id, *value);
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
        const auto runner = [this](typename Requests::Group requests, typename Requests::Close close) {
            ServeGroup(std::move(requests), std::move(close));
        };
        NetworkUtility::GroupAndExecuteAtEndOfFrame(
            PendingRequest{ids, token}, requestStack, isIncluded, runner,
            [answered](Answer answer) { answered.TrySetResult(std::move(answer)); });
        co_return co_await answered.GetTask();
    }

private:
    static constexpr auto InvalidRequest = "Invalid request data";
    static constexpr auto Cancelled = "Cancelled";

    struct PendingRequest {
        QStringList Ids;
        CancellationToken Token;
    };
    using Requests = RequestStack<PendingRequest, Answer>;

    Task<> ServeGroup(typename Requests::Group requests, typename Requests::Close onCompleted) {
        QStringList ids;
        for (const auto& request : *requests) {
            ids += request.RequestData.Ids;
        }
        const Answer shared = co_await GetAsync(NetworkUtility::DistinctIds(ids), {});
        onCompleted();
        const bool usable = shared.first || requests->size() == 1;
        for (const auto& [request, callback] : *requests) {
            if (request.Token.IsCancelled()) {
                callback({std::nullopt, Cancelled});
            } else if (!usable) {
                RetryAlone(request, callback);
            } else if (shared.first) {
                // From the fetched answer first: a small cache may already have let some of it go.
                Map own;
                for (const QString& id : NetworkUtility::DistinctIds(request.Ids)) {
                    if (const auto* value = shared.first->Find(id)) {
                        own.Set(id, *value);
                    } else if (const auto cached = cache().TryGetValue(id)) {
                        own.Set(id, *cached);
                    }
                }
                callback({own, QString()});
            } else {
                callback(shared);
            }
        }
    }

    Task<> RetryAlone(PendingRequest request, typename Requests::Callback callback) {
        const Answer answer = co_await GetAsync(request.Ids, request.Token);
        callback(request.Token.IsCancelled() ? Answer{std::nullopt, Cancelled} : answer);
    }

    CacheAccess cache;
    Fetch fetch;
    quint32 freshnessMarginSeconds;
    Requests requestStack;
};

} // namespace Vexlin
