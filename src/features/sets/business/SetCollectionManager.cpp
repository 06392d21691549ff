/*
 * Looks up sets, set images and upgrade configurations, first in one shared in-memory state and
 * then through `SetCollectionService`. The grouped look-ups put their request on a stack that runs
 * at the end of the frame, where an executor fetches the ids of the whole group, closes it and
 * answers each request through its callback. The fetches fill the caches before they return, and
 * the executors read each caller's share back from there. When the fetch for a group of several
 * fails, each request that was not cancelled is tried again alone.
 */
#include "features/sets/business/SetCollectionManager.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

#include <QSet>

namespace Vexlin::Sets {
namespace {

constexpr auto InvalidRequest = "Invalid request data";
constexpr auto Cancelled = "Cancelled";
// Handed to the cache look-ups that decide whether an id has to be fetched. The read that follows
// a shared image fetch goes without it.
constexpr quint32 FreshnessMarginSeconds = 60;

// Joins the id lists of a whole group into one: requests for a, b and for b, c lead to a single
// fetch of a, b and c.
QStringList IdsOf(const auto& requests) {
    QStringList ids;
    for (const auto& request : *requests) {
        ids += request.RequestData.Ids;
    }
    return NetworkUtility::DistinctIds(ids);
}

} // namespace

// A null set leaves all three strings empty.
SetCollectionManager::SetInfo::SetInfo(const SetModelPtr& set) {
    if (set) {
        Id = set->id;
        Name = set->name;
        Image = set->image;
    }
}

SetCollectionManager::SetInfo::SetInfo(QString id, QString name, QString image)
    : Id(std::move(id)), Name(std::move(name)), Image(std::move(image)) {}

// Callers may keep the returned reference across a `co_await`, because the state is a
// function-local static and lives as long as the program. The edition is compared on every call,
// so the image cache should be reached through here and not through a pointer kept elsewhere.
SetCollectionManager::State& SetCollectionManager::Static() {
    static State state;
    // Every edition names its own sets with the same ids, so the names and pictures are the active edition's
    // alone.
    if (state.setImageApp != GameConfig::App()) {
        // Only the images are dropped on a change of edition; learnt configurations and waiting
        // requests stay.
        state.setImageApp = GameConfig::App();
        state.setImageCache.Clear();
    }
    return state;
}

// A set inside `data` wins over `setId` and opens without a request. An empty id, a failed request
// and an empty list all end in the popup and false.
Task<bool> SetCollectionManager::OpenSetDetails(std::optional<SetDetailInitializationData> data,
                                                QString setId, bool clearStack) {
    if (data && data->Set) {
        NavigateToSetDetails(*data, clearStack);
        co_return true;
    }
    if (!setId.isEmpty()) {
        auto request = std::make_shared<SetCollectionService::SetCollectionRequest>();
        request->FilterFields = std::make_shared<ValueMap>();
        request->FilterFields->Set(SetCollectionService::SET_ID_KEY, setId);
        SetsAnswer answer;
        {
            // The inner block limits the guard to the request, so the loading screen does not
            // outlast it into the navigation or the popup.
            const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
            answer = co_await GetSets(request, {});
        }
        if (answer.first && !answer.first->isEmpty()) {
            // Keeps whatever else the caller put into `data` and fills in only the set.
            SetDetailInitializationData opened = data.value_or(SetDetailInitializationData());
            opened.Set = answer.first->first();
            NavigateToSetDetails(opened, clearStack);
            co_return true;
        }
    }
    ShowInvalidSet();
    co_return false;
}

void SetCollectionManager::ShowInvalidSet() {
    PopupData popup;
    popup.title = I2Loc::Get("Common/Error");
    popup.message = I2Loc::Get("Sets/SET_NOT_FOUND");
    popup.confirmText = I2Loc::Get("Common/Ok");
    // Without a popup manager the message is dropped; the caller still gets its false.
    if (const auto popups = PopupManager::Instance()) {
        popups->Instantiate(popup);
    }
}

void SetCollectionManager::NavigateToSetDetails(const SetDetailInitializationData& data, bool clearStack) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetSetDetailScreen(Value::Box(data)),
                                    {.clearStack = clearStack});
}

// A failed answer counts as an empty list here, so it adds nothing and leaves earlier entries as
// they are.
void SetCollectionManager::CacheSets(const SetsAnswer& answer) {
    for (const SetModelPtr& set : answer.first.value_or(SetCollectionService::SetList())) {
        Static().setImageCache.Set(set->id, SetInfo(set));
    }
}

Task<SetCollectionManager::SetsAnswer>
SetCollectionManager::GetSets(std::shared_ptr<const SetCollectionService::SetCollectionRequest> request,
                              CancellationToken token) {
    SetsAnswer answer = co_await SetCollectionService::Instance()->GetSets(std::move(request), token);
    CacheSets(answer);
    co_return answer;
}

Task<SetCollectionManager::SetsAnswer> SetCollectionManager::GetSetsByIdAsync(QStringList ids,
                                                                              CancellationToken token) {
    SetsAnswer answer = co_await SetCollectionService::Instance()->GetSetsByIdAsync(std::move(ids), token);
    CacheSets(answer);
    co_return answer;
}

// Drops the error text and runs with a default token, so this overload can't be cancelled by its
// caller.
Task<std::optional<SetCollectionService::SetList>>
SetCollectionManager::GetSets(std::shared_ptr<const SetCollectionService::SetCollectionRequest> request) {
    co_return (co_await GetSets(std::move(request), {})).first;
}

bool SetCollectionManager::TryGetSetVariantConfig(const QString& variantId, UpgradeFiltersModelPtr& config) {
    const auto& configs = Static().upgradeConfigs;
    // Reset first, so a caller that reuses its variable never keeps an old configuration after a
    // false result.
    config = nullptr;
    if (variantId.isEmpty() || !configs) {
        return false;
    }
    const auto found = configs->constFind(variantId);
    if (found == configs->cend()) {
        return false;
    }
    config = *found;
    return true;
}

UpgradeFiltersModelPtr SetCollectionManager::GetSetVariantConfig(const QString& variantId) {
    UpgradeFiltersModelPtr config;
    TryGetSetVariantConfig(variantId, config);
    return config;
}

// Records one configuration in the caller's `result` and in the run-long map. The map is created
// by the first call, and until then every look-up in memory misses.
void SetCollectionManager::StoreConfig(const QString& variantId, const UpgradeFiltersData& data,
                                       ConfigMap& result) {
    State& state = Static();
    const auto model =
        std::make_shared<const UpgradeFiltersModel>(std::make_shared<const UpgradeFiltersData>(data));
    result.Set(variantId, model);
    if (!state.upgradeConfigs) {
        state.upgradeConfigs.emplace();
    }
    state.upgradeConfigs->insert(variantId, model);
    // Keeps the two records apart: a variant with a configuration must not stay noted as having
    // none.
    state.invalidSetVariantsCache.Remove(variantId);
}

// Sorts the ids into three kinds. With A held, B noted as having no configuration and C unknown, A
// goes into the result, B is left out and only C is fetched.
Task<SetCollectionManager::ConfigAnswer>
SetCollectionManager::GetSetVariantConfigsAsync(QStringList variantIds, CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(variantIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    State& state = Static();
    ConfigMap result;
    QStringList toFetch;
    for (const QString& id : distinct) {
        if (UpgradeFiltersModelPtr known; TryGetSetVariantConfig(id, known)) {
            result.Set(id, known);
        } else if (!state.invalidSetVariantsCache.MarkUsUsed(id, FreshnessMarginSeconds)) {
            toFetch.append(id);
        }
    }
    // Ids noted as having no configuration are simply absent from this map, and the error stays
    // empty, so callers must check for each id.
    if (toFetch.isEmpty()) {
        co_return {result, ""};
    }
    // The request takes no ids: it brings the context as a whole, which is why one call serves any
    // number of missing variants.
    const auto [context, error] = co_await SetCollectionService::Instance()->FetchSetsContextAsync(token);
    if (token.IsCancelled()) {
        co_return {std::nullopt, Cancelled};
    }
    if (!context || !context->upgrade_configs) {
        co_return {std::nullopt,
                   error.isEmpty()
                       ? QString("Failed to fetch upgradeable sets context because of an unknown error")
                       : error};
    }
    // Stores configurations nobody asked for too, so later look-ups of them need no request.
    for (const auto& [variantId, config] : *context->upgrade_configs) {
        StoreConfig(variantId, config, result);
    }
    const auto missing = std::ranges::count_if(toFetch, [&](const QString& id) { return !result.Find(id); });
    if (missing > 0) {
        // Noted before the single look-up below; if that one finds a configuration, `StoreConfig`
        // takes the note back.
        for (const QString& id : toFetch) {
            if (!result.Find(id)) {
                state.invalidSetVariantsCache.Add(id, nullptr);
            }
        }
        // Counts the ids asked for, not those still missing. One id that the context lacks gets
        // its own request; of two ids with one missing, the missing one is just left out of the
        // answer.
        if (distinct.size() == 1) {
            const auto single =
                co_await SetCollectionService::Instance()->GetUpgradeFilters(distinct.first(), token);
            if (token.IsCancelled()) {
                co_return {std::nullopt, Cancelled};
            }
            // For a lone id a missing configuration is an error, unlike in a request for several.
            if (!single) {
                co_return {std::nullopt, "Failed to fetch upgradeable set context because it is missing"};
            }
            StoreConfig(distinct.first(), *single, result);
        }
    }
    co_return {result, QString()};
}

// A null configuration with an empty error can mean that the variant is already noted as having
// none.
Task<std::pair<UpgradeFiltersModelPtr, QString>>
SetCollectionManager::GetGroupedSetVariantConfigAsync(QString variantId, CancellationToken token) {
    if (variantId.isEmpty()) {
        co_return {nullptr, InvalidRequest};
    }
    const auto [configs, error] = co_await GetGroupedSetVariantConfigsAsync({variantId}, token);
    UpgradeFiltersModelPtr first;
    if (configs && configs->Count() > 0) {
        first = configs->begin()->second;
    }
    co_return {first, error};
}

Task<SetCollectionManager::ConfigAnswer>
SetCollectionManager::GetGroupedSetVariantConfigsAsync(QStringList variantIds, CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(variantIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    ConfigMap held;
    for (const QString& id : distinct) {
        if (UpgradeFiltersModelPtr known; TryGetSetVariantConfig(id, known)) {
            held.Set(id, known);
        }
    }
    // Answers at once only if every id is held. With two of three held, the full list joins the
    // group, and the held ones are read from memory again later.
    if (held.Count() == distinct.size()) {
        co_return {held, ""};
    }
    TaskCompletionSource<ConfigAnswer> answered;
    // Takes any group that already has a request without comparing ids, since the context fetch
    // does not depend on them. The callback's copy of `answered` completes the task awaited below.
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        PendingRequest{variantIds, token}, Static().getSetVariantConfigsRequestStack,
        [](const PendingRequest&, const QList<PendingRequest>& group) { return !group.isEmpty(); },
        [](ConfigRequests::Group requests, ConfigRequests::Close close) {
            ExecuteGroupedGetSetVariantConfigsRequestsAsync(std::move(requests), std::move(close));
        },
        [answered](ConfigAnswer answer) { answered.TrySetResult(std::move(answer)); });
    co_return co_await answered.GetTask();
}

Task<>
SetCollectionManager::ExecuteGroupedGetSetVariantConfigsRequestsAsync(ConfigRequests::Group requests,
                                                                      ConfigRequests::Close onCompleted) {
    // Runs with a default token, because one caller's cancellation must not stop the fetch for the
    // others. Each request's own token is checked when its answer is due.
    const auto [shared, error] = co_await GetSetVariantConfigsAsync(IdsOf(requests), {});
    // Closes the group before any callback runs, so a callback that asks again does not meet it
    // still open.
    onCompleted();
    // After a failure, a group of three is not usable and its requests are retried one by one. A
    // lone request would only repeat the same fetch, so it gets the error.
    const bool usable = shared || requests->size() == 1;
    for (const auto& [request, callback] : *requests) {
        if (request.Token.IsCancelled()) {
            callback({std::nullopt, Cancelled});
        } else if (!usable) {
            // Not awaited, so one slow retry does not hold up the other answers. The retry takes
            // request and callback by value and can outlast this loop.
            RetryConfigsAlone(request, callback);
        } else if (shared) {
            // Picks this caller's ids out of the shared fetch; an id without a configuration is
            // left out.
            ConfigMap own;
            for (const QString& id : NetworkUtility::DistinctIds(request.Ids)) {
                if (UpgradeFiltersModelPtr known; TryGetSetVariantConfig(id, known)) {
                    own.Set(id, known);
                }
            }
            callback({own, QString()});
        } else {
            callback({std::nullopt, error});
        }
    }
}

Task<> SetCollectionManager::RetryConfigsAlone(PendingRequest request, ConfigRequests::Callback callback) {
    const ConfigAnswer answer = co_await GetSetVariantConfigsAsync(request.Ids, request.Token);
    // Cancellation outranks the answer, even one that arrived complete.
    callback(request.Token.IsCancelled() ? ConfigAnswer{std::nullopt, Cancelled} : answer);
}

Task<SetCollectionManager::InfoAnswer>
SetCollectionManager::GetGroupedSetImagesAsync(QStringList setIds, CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(setIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    InfoMap held;
    for (const QString& id : distinct) {
        // An entry that fails the freshness margin counts as not held and sends the whole request
        // to the group.
        if (const auto info = Static().setImageCache.TryGetValue(id, FreshnessMarginSeconds)) {
            held.Set(id, *info);
        }
    }
    if (held.Count() == distinct.size()) {
        co_return {held, ""};
    }
    TaskCompletionSource<InfoAnswer> answered;
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        PendingRequest{setIds, token}, Static().getSetImagesRequestStack,
        [](const PendingRequest& request, const QList<PendingRequest>& group) {
            // Here the fetch goes by id, so the new request's list is checked against the lists
            // already in the group.
            QList<QStringList> lists;
            for (const PendingRequest& other : group) {
                lists.append(other.Ids);
            }
            return NetworkUtility::CheckIdListIncluded(request.Ids, lists);
        },
        [](InfoRequests::Group requests, InfoRequests::Close close) {
            ExecuteGroupedGetSetImagesRequestsAsync(std::move(requests), std::move(close));
        },
        [answered](InfoAnswer answer) { answered.TrySetResult(std::move(answer)); });
    co_return co_await answered.GetTask();
}

Task<> SetCollectionManager::ExecuteGroupedGetSetImagesRequestsAsync(InfoRequests::Group requests,
                                                                     InfoRequests::Close onCompleted) {
    const auto [sets, error] = co_await GetSetsByIdAsync(IdsOf(requests), {});
    onCompleted();
    const bool usable = sets || requests->size() == 1;
    for (const auto& [request, callback] : *requests) {
        if (request.Token.IsCancelled()) {
            callback({std::nullopt, Cancelled});
        } else if (!usable) {
            RetryImagesAlone(request, callback);
        } else if (sets) {
            InfoMap own;
            for (const QString& id : NetworkUtility::DistinctIds(request.Ids)) {
                // `GetSetsByIdAsync` has just filled this cache. Ids that neither the answer nor
                // the cache knows are left out of the map.
                if (const auto info = Static().setImageCache.TryGetValue(id)) {
                    own.Set(id, *info);
                }
            }
            callback({own, QString()});
        } else {
            callback({std::nullopt, "Failed to fetch sets"});
        }
    }
}

Task<> SetCollectionManager::RetryImagesAlone(PendingRequest request, InfoRequests::Callback callback) {
    const auto [sets, error] = co_await GetSetsByIdAsync(request.Ids, request.Token);
    if (request.Token.IsCancelled()) {
        callback({std::nullopt, Cancelled});
        co_return;
    }
    // Stays without a value when the fetch failed, while an empty map means that it worked and
    // brought no sets.
    std::optional<InfoMap> found;
    if (sets) {
        found.emplace();
        for (const SetModelPtr& set : *sets) {
            found->Set(set->id, SetInfo(set));
        }
    }
    callback({found, QString()});
}

} // namespace Vexlin::Sets
