/*
 * Fetches and caches what profiles have chosen, together with the definition table those choices
 * are resolved against. A request for the own profile goes out at once, while requests for others
 * collect in a queue that is sent as one batch, their callbacks kept per profile until the answer.
 * Records from fetches, selections and claims all pass through Resolve before they reach the
 * cache. The table is tagged with the edition it was fetched for, and both ways of fetching
 * profiles renew a table of another edition first.
 */
#include "features/customization/business/CustomizationManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/startup/CoroutineManager.h"
#include "engine/tasks/Tasks.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionEvents.h"

namespace Vexlin::Customization {
namespace {

QString DescribeRecord(const CustomizationData& data) {
    return "data.Id=" + data.Id + " data.ProfileId=" + data.ProfileId;
}

// Waits for the result, or ends as cancelled when the token fires first. Whichever comes second
// has no effect, as both sides use the Try form. The registration lives in this coroutine's frame
// for as long as the wait lasts.
Task<CustomizationOptionsPtr> ResultOf(TaskCompletionSource<CustomizationOptionsPtr> done,
                                       CancellationToken token) {
    const Registration cancelled = token.Register([done] { done.TrySetCancelled(); });
    co_return co_await done.GetTask();
}

} // namespace

Task<bool> CustomizationManager::StartupAsync() {
    // Listen even when the table is missing, so that a later fetch is kept up to date.
    AddListeners();
    // FetchOptionsAsync hands back the table for the active edition whether or not this fetch
    // succeeded, so startup reports whether a usable table is held, not whether the request went
    // well.
    co_return (co_await FetchOptionsAsync(true)) != nullptr&& customizationOptions != nullptr;
}

void CustomizationManager::AddListeners() {
    // The flag is set and tested in one step, so a second startup does not register the listeners
    // again and handle each event twice.
    if (std::exchange(isListening, true)) {
        return;
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this,
                                                    &CustomizationManager::OnCustomizationDefinitionsUpdated);
    // A claim brings the user's customization record as it stands after the claim.
    GlobalEventDispatcher::Dispatcher().AddListener<Redemption::RedemptionAcquiredEvent>(
        this, [this](const Redemption::RedemptionAcquiredEvent& acquired) {
            if (acquired.CustomizationData) {
                OnRedemptionAcquired(std::make_shared<const CustomizationData>(*acquired.CustomizationData));
            }
        });
}

Task<> CustomizationManager::FetchOptions(OptionsCallback cb, bool forceFetch, CancellationToken token) {
    if (!forceFetch && GetCustomizationOptions()) {
        cb(true, GetCustomizationOptions());
        co_return;
    }
    // The edition is noted before the wait, because it may change while the request is under way.
    // Tagging the answer with the edition active afterwards would let GetCustomizationOptions pass
    // off one edition's table as the other's.
    const GameConfig::AppName app = GameConfig::App();
    const auto answer = co_await CustomizationService::Instance()->FetchDefinitions(token);
    if (answer.Ok) {
        customizationOptions = answer.Payload;
        optionsApp = app;
    }
    // The table is asked for again through the getter, so the callback gets null if the edition
    // changed during the fetch, even when the fetch itself succeeded.
    cb(answer.Ok, GetCustomizationOptions());
}

Task<CustomizationOptionsPtr> CustomizationManager::FetchOptionsAsync(bool forceFetch,
                                                                      CancellationToken token) {
    TaskCompletionSource<CustomizationOptionsPtr> done;
    // The success flag is dropped here: after a failed fetch the caller still receives the earlier
    // table of the active edition, and null only if there is none.
    FetchOptions(
        {this, [done](bool, CustomizationOptionsPtr options) { done.TrySetResult(std::move(options)); }},
        forceFetch, token);
    return ResultOf(done, token);
}

Task<CustomizationOptionsPtr>
CustomizationManager::FetchOptionsAsync(CustomizationOptions::IdsByType verifyIds, CancellationToken token) {
    if (const CustomizationOptionsPtr held = GetCustomizationOptions();
        held && held->HasCustomizationsDefinitions(verifyIds)) {
        co_return held;
    }
    // One forced fetch is made and its outcome is not checked against the ids again. A caller may
    // therefore get a table that still lacks an id, or null, and has to handle both.
    co_await FetchOptionsAsync(true, token);
    co_return GetCustomizationOptions();
}

Task<CustomizationOptionsPtr> CustomizationManager::FetchOptionsAsync(QStringList verifyIds,
                                                                      CancellationToken token) {
    return FetchOptionsAsync(CustomizationOptions::IdsByType{{{}, verifyIds}}, token);
}

Task<CustomizationOptionsPtr> CustomizationManager::FetchOptionsAsync(QString verifyId,
                                                                      CancellationToken token) {
    return FetchOptionsAsync(QStringList{verifyId}, token);
}

void CustomizationManager::OnCustomizationDefinitionsUpdated(
    const CustomizationDefinitionsUpdatedEvent& event) {
    // Without a table for the active edition the update is dropped. Starting a table from the
    // update alone would make FetchOptions treat that fragment as the full cached table and skip
    // the fetch.
    if (!GetCustomizationOptions()) {
        return;
    }
    // The table is shared with its readers, who keep the one they were given.
    auto updated = std::make_shared<CustomizationOptions>(*customizationOptions);
    updated->Update(event.Data);
    customizationOptions = std::move(updated);
}

void CustomizationManager::FetchCustomization(const QString& profileId, Callback cb, bool forceFetch,
                                              const CancellationToken& token) {
    // Trimming comes before any lookup, so a call that finds the cache too full misses even a
    // profile that was cached, and fetches it anew.
    TryDumpCache();
    const auto profiles = Profile::ProfileManager::Instance();
    if (profiles && !profileId.isEmpty() && profileId == profiles->ProfileId()) {
        FetchOwnCustomization(std::move(cb), forceFetch, token);
    } else {
        // An empty id also ends up here, where it is refused with a warning and a false answer.
        QueueOtherCustomization(profileId, std::move(cb), forceFetch, token);
    }
}

Task<ProfileCustomizationPtr>
CustomizationManager::FetchCustomizationAsync(QString profileId, bool forceFetch, CancellationToken token) {
    TaskCompletionSource<ProfileCustomizationPtr> done;
    FetchCustomization(profileId,
                       {this,
                        [done, token](bool, ProfileCustomizationPtr customization) {
                            done.TrySetResult(token.IsCancelled() ? nullptr : std::move(customization));
                        }},
                       forceFetch, token);
    // A cached or refused request has already run the callback by now, and its result is returned
    // without looking at the token again. Otherwise the registration below is needed:
    // AnswerWaiters skips a waiter whose token is cancelled, so nothing else would end this wait.
    if (done.IsCompleted()) {
        co_return co_await done.GetTask();
    }
    const Registration cancelled = token.Register([done] { done.TrySetCancelled(); });
    co_return co_await done.GetTask();
}

Task<> CustomizationManager::FetchOwnCustomization(Callback cb, bool forceFetch, CancellationToken token) {
    if (!cb) {
        VELog::LogWarning("CustomizationManager.FetchCustomizations : Invalid callback!");
        co_return;
    }
    // The id is copied before the first wait, so the request stays with the profile that was
    // signed in when it was made.
    const QString ownId = Profile::ProfileManager::Instance()->ProfileId();
    if (!forceFetch && profileCustomizations.contains(ownId)) {
        cb(true, profileCustomizations.value(ownId));
        co_return;
    }
    co_await FollowEdition();
    const auto answer = co_await CustomizationService::Instance()->FetchCreateCustomization(ownId, token);
    // With no record the callback gets an empty customization instead of null, and nothing is
    // cached, so the next call asks the server again.
    if (!answer.Payload) {
        cb(answer.Ok, std::make_shared<ProfileCustomization>());
        co_return;
    }
    bool resolved = false;
    ProfileCustomizationPtr customization = Resolve(answer.Payload, resolved);
    // Only a resolved record is cached on this path. One that failed is still handed to the
    // callback, but the next call fetches it again, which gives it another chance once the table
    // is there.
    if (resolved) {
        profileCustomizations.insert(answer.Payload->ProfileId, customization);
    } else {
        VELog::LogWarning("CustomizationManager.HandleFetchCustomizations : customization failed init! " +
                          DescribeRecord(*answer.Payload));
    }
    cb(answer.Ok, customization);
}

void CustomizationManager::QueueOtherCustomization(const QString& profileId, Callback cb, bool forceFetch,
                                                   const CancellationToken& token) {
    if (!cb || profileId.isEmpty()) {
        VELog::LogWarning(
            "CustomizationManager.FetchCustomizations : Invalid profileId or callback! profileId=" +
            profileId + " cb=" + (cb ? "set" : "null"));
        if (cb) {
            cb(false, nullptr);
        }
        return;
    }
    if (!forceFetch && profileCustomizations.contains(profileId)) {
        cb(true, profileCustomizations.value(profileId));
        return;
    }
    // An empty queue means that no window is open, so the first id starts one. The routine begins
    // with a delay, which leaves time for the id to be appended below. If A is asked for at 0 s, B
    // at 0.4 s and A again at 0.6 s, one request for A and B leaves at 1 s and answers three
    // waiters.
    if (queuedCustomizationRequests.isEmpty()) {
        queuedCoroutine.Stop();
        queuedCoroutine = CoroutineManager::Start(SendQueuedFetchCustomizationRequests());
    }
    if (!queuedCustomizationRequests.contains(profileId)) {
        queuedCustomizationRequests.append(profileId);
    }
    customizationRequestCbs[profileId].append({std::move(cb), token});
}

Routine CustomizationManager::SendQueuedFetchCustomizationRequests() {
    co_await Delay(BatchWindow);
    if (!queuedCustomizationRequests.isEmpty()) {
        // The queue is emptied as the batch leaves, so an id asked for from now on opens a new
        // window. The batch is not awaited, and the routine ends without waiting for the server.
        FetchBatch(std::exchange(queuedCustomizationRequests, {}));
    }
}

// The table is the app's, not the caller's: a caller that gives up does not stop its fetch.
Task<> CustomizationManager::FollowEdition() {
    // Acts only when a table is held and belongs to another edition. If none was ever fetched,
    // records stay unresolved instead of each request trying for the table again.
    if (customizationOptions && optionsApp != GameConfig::App()) {
        co_await FetchOptionsAsync(true);
    }
}

Task<> CustomizationManager::FetchBatch(QStringList profileIds) {
    co_await FollowEdition();
    const auto answer = co_await CustomizationService::Instance()->FetchCustomizations(profileIds);
    HandleFetchCustomizations(answer.Ok, profileIds, answer.Payload);
}

void CustomizationManager::HandleFetchCustomizations(bool ok, const QStringList& profileIds,
                                                     const std::optional<QList<CustomizationData>>& records) {
    if (!ok || !records || records->isEmpty()) {
        VELog::LogWarning(
            "CustomizationManager.HandleFetchCustomizations : no data returned! calling callbacks");
        for (const QString& profileId : profileIds) {
            AnswerWaiters(profileId, false, nullptr);
        }
        return;
    }
    for (const CustomizationData& record : *records) {
        const auto data = std::make_shared<const CustomizationData>(record);
        bool resolved = false;
        ProfileCustomizationPtr customization = Resolve(data, resolved);
        if (!resolved) {
            VELog::LogWarning("CustomizationManager.HandleFetchCustomizations : customization failed init! " +
                              DescribeRecord(record));
        }
        // Unlike the own record, one that failed to resolve is cached here as well, and its
        // waiters are told true: the flag says that a record came, not that its ids were found.
        profileCustomizations.insert(record.ProfileId, customization);
        AnswerWaiters(record.ProfileId, true, customization);
    }
    // An id for which the server sent no record still has its waiters. If A and B were asked for
    // and only A came back, those of B are told false here, or they would be left waiting.
    for (const QString& profileId : profileIds) {
        AnswerWaiters(profileId, false, nullptr);
    }
}

void CustomizationManager::AnswerWaiters(const QString& profileId, bool ok,
                                         const ProfileCustomizationPtr& customization) {
    // Taken out first: a callback may ask again, and that belongs to the next batch.
    const QList<Waiter> waiters = customizationRequestCbs.take(profileId);
    for (const Waiter& waiter : waiters) {
        if (!waiter.token.IsCancelled()) {
            waiter.cb(ok, customization);
        }
    }
}

Task<> CustomizationManager::SelectCustomization(QString, QString customizationType,
                                                 QString customizationSelection, Callback cb) {
    const auto answer = co_await CustomizationService::Instance()->SelectCustomization(
        customizationType, customizationSelection);
    HandleSelectionCustomization(answer.Ok, answer.Payload, cb);
}

Task<> CustomizationManager::SelectMultipleCustomizations(QString, QStringList customizationTypes,
                                                          QStringList customizationSelections, Callback cb) {
    const auto answer = co_await CustomizationService::Instance()->SelectMultipleCustomizations(
        customizationTypes, customizationSelections);
    HandleSelectionCustomization(answer.Ok, answer.Payload, cb);
}

void CustomizationManager::HandleSelectionCustomization(bool ok, const CustomizationDataPtr& data,
                                                        const Callback& cb) {
    if (!data) {
        VELog::LogWarning("CustomizationManager.HandleSelectionCustomization : customization is null");
        if (cb) {
            cb(ok, std::make_shared<ProfileCustomization>());
        }
        // Listeners would show an empty customization as everything locked, so they hear only of records.
        return;
    }
    bool resolved = false;
    ProfileCustomizationPtr customization = Resolve(data, resolved);
    if (!resolved) {
        VELog::LogWarning("CustomizationManager.HandleSelectionCustomization : customization failed init! "
                          "profileId=" +
                          data->ProfileId + " data.Id=" + data->Id);
    }
    // The cache is updated before the callback and the event, so that code which asks for the
    // profile from either of them meets the new choice and not the old one.
    profileCustomizations.insert(data->ProfileId, customization);
    if (cb) {
        cb(ok, customization);
    }
    ProfileCustomizationUpdatedEvent updated;
    updated.customization = customization;
    GlobalEventDispatcher::Dispatcher().Dispatch(updated);
}

// Drops the whole cache at once: 50000 entries stay, 50001 are cleared. Inserting does not check
// the limit, so a batch can push the cache past it until the next FetchCustomization.
// Customizations already handed out live on through their shared pointers.
void CustomizationManager::TryDumpCache() {
    if (profileCustomizations.size() > MaxCustomizations) {
        profileCustomizations.clear();
    }
}

void CustomizationManager::OnRedemptionAcquired(const CustomizationDataPtr& data) {
    // A claim without a usable record leaves the cache as it is. A record that is stored here
    // raises no ProfileCustomizationUpdatedEvent, which is sent only after a selection.
    if (!data || data->Id.isEmpty()) {
        return;
    }
    bool resolved = false;
    ProfileCustomizationPtr customization = Resolve(data, resolved);
    if (!resolved) {
        VELog::LogWarning(
            "CustomizationManager.OnCustomizationInstancesUpdated : customization failed init! " +
            DescribeRecord(*data));
    }
    profileCustomizations.insert(data->ProfileId, customization);
}

// The result is never null: a record that cannot be resolved comes back with the flag false, and
// the caller decides whether to cache it. The getter yields no table after a change of edition, so
// ids are not matched against the other edition's definitions.
ProfileCustomizationPtr CustomizationManager::Resolve(const CustomizationDataPtr& data,
                                                      bool& resolved) const {
    auto customization = std::make_shared<ProfileCustomization>(data);
    const CustomizationOptionsPtr options = GetCustomizationOptions();
    resolved = options && customization->InitCustomizations(*options);
    return customization;
}

} // namespace Vexlin::Customization
