/*
 * Caches badge counts, asks the features' installed sources for new ones and raises an event with
 * the number to show. Refreshes, stored counts and supplied answers that need a fetch meet in one
 * coroutine, which takes the old count and its stale mark out before waiting and decides
 * afterwards whether the answer still holds. A single running number stamps changes, stored counts
 * and session ends, so that an answer can be placed before or after them. State may change during
 * any wait or raised event, so it is read again afterwards.
 */
#include "features/activity/business/ActivityManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/session/AuthorizationManager.h"
#include "features/home/business/HomeEvents.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Activity {
namespace {

/// The counts this manager keeps between fetches; the others are kept by their features.
bool IsKept(ActivityType type) {
    switch (type) {
    case ActivityType::Contests:
    case ActivityType::Mail:
    case ActivityType::Campaigns:
    case ActivityType::Threads:
    case ActivityType::Articles:
        return true;
    default:
        return false;
    }
}

/// What a badge is told of a stored count: one below zero, left by adjustments that ran ahead of the
/// server, shows as none.
int Shown(int count) {
    return std::max(count, 0);
}

} // namespace

ActivityManager::ActivityManager() {
    AuthorizationManager::SignedOut.Add(this, &ActivityManager::Forget);
}

void ActivityManager::Forget() {
    // A fetch still waiting compares this number when it resumes and drops its answer, so the last
    // user's count cannot reach the next one.
    ++sessionsEnded;
    forgottenAt = ++reports;
    for (const CancellationSource& source : std::as_const(cancellationTokenSourceMap)) {
        source.Cancel();
    }
    cancellationTokenSourceMap.clear();
    contestsLastGood.reset();
    forceRefreshActivitysMap.clear();
    // The types are noted before the cache is emptied, and told only afterwards, so that a
    // listener asking back finds no old count.
    const QList<ActivityType> shown = countMap.keys();
    countMap.clear();
    for (const ActivityType type : shown) {
        ActivityCountChanged.Raise(type, 0);
    }
}

ActivityManager::~ActivityManager() {
    EndLifetime();
    for (const CancellationSource& source : std::as_const(cancellationTokenSourceMap)) {
        source.Cancel();
    }
}

// Static, so a feature can install its source without needing the manager's instance.
QHash<ActivityType, ActivityManager::CountSource>& ActivityManager::Sources() {
    static QHash<ActivityType, CountSource> sources;
    return sources;
}

void ActivityManager::SetCountSource(ActivityType type, CountSource source) {
    if (source) {
        Sources().insert(type, std::move(source));
    } else {
        Sources().remove(type);
    }
}

Task<bool> ActivityManager::StartupAsync() {
    // The flag makes a repeated startup harmless: a second listener would mark contests twice for
    // each event.
    if (!std::exchange(isListening, true)) {
        GlobalEventDispatcher::Dispatcher().AddListener<Home::HomeScreenLoadedEvent>(
            this, [this] { SetActivityChanged(ActivityType::Contests); });
    }
    co_return true;
}

Task<std::optional<int>> ActivityManager::GetRoosterCount(ActivityType roosterType, bool refresh,
                                                          CancellationToken cancellationToken) {
    co_return co_await RefreshRoosterData(roosterType, refresh, cancellationToken);
}

void ActivityManager::RefreshActivity(ActivityType activityType, int change, bool forceRefresh) {
    if (forceRefresh || change != 0) {
        reportedAt.insert(activityType, ++reports);
    }
    if (forceRefresh) {
        forceRefreshActivitysMap.insert(activityType);
    }
    const auto cached = countMap.find(activityType);
    if (change != 0 && cached != countMap.end() && cached->has_value()) {
        const int before = **cached;
        *cached = before + change;
        if (before >= 0) {
            ActivityCountChanged.Raise(activityType, Shown(before + change));
        }
    }
    if (!forceRefresh) {
        // Looked up again because a listener of the event above may have changed the map, which
        // would leave the earlier iterator dangling.
        const auto entry = countMap.constFind(activityType);
        if (entry != countMap.cend() && entry->has_value()) {
            return;
        }
        // Only contests fetches enter this map. Starting another here would cancel the one under
        // way and ask the same thing again.
        const auto inFlight = cancellationTokenSourceMap.constFind(activityType);
        if (inFlight != cancellationTokenSourceMap.cend() && !inFlight->IsCancelled()) {
            return;
        }
    }
    StartFetch(activityType);
}

void ActivityManager::SetActivity(ActivityType activityType, int count, bool forceRefresh) {
    // A stored count is an answer of its own, not word that the last one is stale: only a forced one is.
    (forceRefresh ? reportedAt : storedAt).insert(activityType, ++reports);
    if (forceRefresh) {
        forceRefreshActivitysMap.insert(activityType);
    }
    // An absent count is no value, which differs from 0, so even a first stored 0 is announced.
    const std::optional<int> before = countMap.value(activityType);
    countMap.insert(activityType, count);
    if (before != count) {
        ActivityCountChanged.Raise(activityType, Shown(count));
    }
    if (forceRefresh) {
        StartFetch(activityType);
    }
}

std::optional<int> ActivityManager::GetCachedActivityCount(ActivityType activityType) const {
    if (!forceRefreshActivitysMap.contains(activityType)) {
        return std::nullopt;
    }
    const std::optional<int> count = countMap.value(activityType);
    return count ? std::optional(Shown(*count)) : std::nullopt;
}

void ActivityManager::SetActivityChanged(ActivityType activityType) {
    reportedAt.insert(activityType, ++reports);
    // Marked before the event is raised: a listener that asks at once, even without a refresh,
    // must miss the cache and fetch.
    forceRefreshActivitysMap.insert(activityType);
    CountsUpdated.Raise(activityType);
}

void ActivityManager::RefreshActivityWith(ActivityType activityType, std::optional<int> answered,
                                          int askedAt) {
    // With askedAt 7, a change reported as number 8 makes the answer outdated and the source is
    // asked; a plain stored count numbered 8 only replaces the answer.
    if (reportedAt.value(activityType) > askedAt || forgottenAt > askedAt) {
        RefreshActivity(activityType);
        return;
    }
    // A count stored since the query was sent is at least as new as its answer, and stands in for it.
    if (storedAt.value(activityType) > askedAt) {
        if (const std::optional<int> stored = countMap.value(activityType)) {
            answered = stored;
        }
    }
    // The fetch takes this mark away again, but puts it back if the answer has no value, so the
    // type stays stale.
    forceRefreshActivitysMap.insert(activityType);
    StartFetch(activityType,
               [answered](bool, CancellationToken) { return Task<std::optional<int>>::Completed(answered); });
}

Task<> ActivityManager::StartFetch(ActivityType type, CountSource answer) {
    try {
        co_await RefreshRoosterData(type, true, {}, std::move(answer));
    } catch (const std::exception&) {
        // The feature that failed reports it; the badge keeps showing nothing new.
    }
}

Task<std::optional<int>> ActivityManager::RefreshRoosterData(ActivityType type, bool refresh,
                                                             CancellationToken token, CountSource answer) {
    std::optional<CancellationSource> contests;
    // Of several contests requests the latest wins. Cancelling the older one does not stop its
    // query, which is given the caller's token; it makes that request discard its result when it
    // resumes.
    if (type == ActivityType::Contests) {
        if (const auto older = cancellationTokenSourceMap.constFind(type);
            older != cancellationTokenSourceMap.cend()) {
            older->Cancel();
        }
        contests.emplace();
        cancellationTokenSourceMap.insert(type, *contests);
    }
    if (!refresh && !forceRefreshActivitysMap.contains(type)) {
        if (const auto entry = countMap.constFind(type); entry != countMap.cend()) {
            // No fetch follows, and an entry left behind would look like one in flight and hold
            // back later unforced refreshes.
            if (contests) {
                cancellationTokenSourceMap.remove(type);
            }
            co_return entry->has_value() ? std::optional(Shown(**entry)) : std::nullopt;
        }
    }

    // Saved before the removal below, and only when there is a value. If a first fetch takes 4 out
    // of the cache and a second supersedes it, the second finds nothing cached, leaves the saved 4
    // alone and can still offer it on failure.
    if (contests) {
        if (const std::optional<int> cached = countMap.value(type)) {
            contestsLastGood = cached;
        }
    }
    countMap.remove(type);
    // Cleared before the wait, not after it, so that a mark set while the query runs survives and
    // causes another fetch.
    const bool wasMarked = forceRefreshActivitysMap.remove(type);
    // A marked count is stale here and in the feature's own cache alike, so the feature is asked afresh.
    const bool fetchRefresh = refresh || wasMarked;

    const int session = sessionsEnded;
    std::optional<int> count;
    if (answer) {
        count = co_await answer(fetchRefresh, token);
    } else if (contests) {
        // This copy of the source lives across the wait, so replacing or removing the installed
        // one meanwhile does not destroy the function being run.
        count = co_await FetchContests(token);
    } else if (const CountSource source = Sources().value(type)) {
        count = co_await source(fetchRefresh, token);
    }

    const bool superseded = contests && contests->IsCancelled();
    // A superseded request must leave the entry alone, since it may by now belong to the newer
    // request.
    if (contests && !superseded) {
        cancellationTokenSourceMap.remove(type);
    }
    if (superseded || token.IsCancelled() || session != sessionsEnded) {
        co_return std::nullopt;
    }
    if (contests && !count) {
        // A failed query keeps the last good count rather than announcing none.
        std::optional<int> kept = countMap.value(type);
        if (!kept) {
            kept = contestsLastGood;
        }
        if (kept) {
            countMap.insert(type, kept);
        }
        // The kept count is old, so the mark returns and the next request asks again despite the
        // filled cache.
        if (wasMarked) {
            forceRefreshActivitysMap.insert(type);
        }
        co_return kept ? std::optional(Shown(*kept)) : std::nullopt;
    }
    if (contests) {
        contestsLastGood = count;
    }
    // Other types are announced and returned but not cached here, so their next request goes to
    // the feature again.
    if (count && IsKept(type)) {
        countMap.insert(type, count);
    }
    if (count) {
        ActivityCountChanged.Raise(type, Shown(*count));
    } else if (wasMarked) {
        forceRefreshActivitysMap.insert(type);
    }
    co_return count ? std::optional(Shown(*count)) : std::nullopt;
}

Task<std::optional<int>> ActivityManager::FetchContests(CancellationToken token) {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    // For a guest, 0 is a real answer: it is cached and announced, whereas no value would count as
    // a failed query and bring back the last good count.
    if (profile && profile->IsGuest()) {
        co_return 0;
    }
    const CountSource source = Sources().value(ActivityType::Contests);
    if (!source) {
        co_return std::nullopt;
    }
    // Always a refresh: this point is reached only when one was asked for, the type was marked or
    // nothing was cached.
    co_return co_await source(true, token);
}

} // namespace Vexlin::Activity
