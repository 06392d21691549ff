#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "engine/tasks/Cancellation.h"
#include "ui/widgets/badges/ActivityCountSource.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <optional>

namespace Vexlin::Activity {

/// Keeps, for the whole app, the number each activity badge shows. The counts come from the features that
/// own them, each through its own cached query; screens tell this manager when a count has changed, so that
/// it asks again or adjusts what it has. A type whose feature gives no count yet shows no badge.
class ActivityManager : public StartupSingleton<ActivityManager>,
                        public IStartupSystemAsync,
                        public ActivityCountSource {
public:
    /// Asks a feature for its count; `refresh` skips the feature's own cache. No value: none is known.
    using CountSource = std::function<Task<std::optional<int>>(bool refresh, CancellationToken token)>;

    using StartupSingleton<ActivityManager>::Instance;

    ActivityManager();
    ~ActivityManager() override;

    /// Installed by the feature that owns the count. For contests it is the claimable-and-new query, asked
    /// only for a registered user, which gives no value when the query failed.
    static void SetCountSource(ActivityType type, CountSource source);

    /// A type has been marked changed: its listeners should ask again.
    Event<ActivityType> CountsUpdated;

    std::optional<bool> Enabled() const override { return true; }
    /// Listens for the events that make counts stale. Fetches nothing.
    Task<bool> StartupAsync() override;

    /// From the cache, or fetched when `refresh` asks or the type was marked stale.
    Task<std::optional<int>> GetRoosterCount(ActivityType roosterType, bool refresh,
                                             CancellationToken cancellationToken) override;
    /// Adds `change` to the cached count, and fetches when forced or when nothing is known yet.
    void RefreshActivity(ActivityType activityType, int change, bool forceRefresh);
    void RefreshActivity(ActivityType activityType) { RefreshActivity(activityType, 0, true); }
    /// The forced refresh of RefreshActivity(type) for a caller that has just had the type's count from the
    /// very query its source would send: `answered` stands for the source's answer, so that nothing is asked
    /// twice. Marks, cache, mark clearing and the change raised are those of the fetch. `askedAt` is
    /// ReportsSoFar() when that query was sent: when the type's count was reported changed since, or the
    /// session ended, the answer may predate the change and the source is asked as RefreshActivity(type)
    /// asks; a count stored since stands in for the answer.
    void RefreshActivityWith(ActivityType activityType, std::optional<int> answered, int askedAt);
    /// Where the reports of changed counts have got to, for a caller to hand back to RefreshActivityWith.
    int ReportsSoFar() const { return reports; }
    /// Stores a count that a feature already knows.
    void SetActivity(ActivityType activityType, int count, bool forceRefresh);
    /// The cached count of a type while it is marked stale; otherwise no value.
    std::optional<int> GetCachedActivityCount(ActivityType activityType) const;

    /// Marks a type stale and tells its listeners. The arcade's tickets-updated callback calls it for spins.
    void SetActivityChanged(ActivityType activityType);

private:
    /// Lets go of the counts of the user whose session ended; the badges showing one show none until they
    /// ask again.
    void Forget();
    /// `answer`, when given, is asked in place of the type's source.
    Task<std::optional<int>> RefreshRoosterData(ActivityType type, bool refresh, CancellationToken token,
                                                CountSource answer = {});
    Task<std::optional<int>> FetchContests(CancellationToken token);
    /// A fetch nobody waits for: its failure is the feature's to report.
    Task<> StartFetch(ActivityType type, CountSource answer = {});

    QHash<ActivityType, std::optional<int>> countMap;
    QSet<ActivityType> forceRefreshActivitysMap;
    QHash<ActivityType, CancellationSource> cancellationTokenSourceMap;
    /// The contests count last received, offered again when a later query fails, even when the
    /// fetch that had taken it out of the cache was superseded.
    std::optional<int> contestsLastGood;
    bool isListening = false;
    /// Counts the sessions ended, so that a count asked for in an earlier one is dropped.
    int sessionsEnded = 0;
    /// Counts the changes reported (adjustments, forced stored counts, marks), the counts stored and the
    /// sessions ended; `reportedAt` holds the last change of each type, `storedAt` its last count stored and
    /// `forgottenAt` the last session's end.
    int reports = 0;
    QHash<ActivityType, int> reportedAt;
    QHash<ActivityType, int> storedAt;
    int forgottenAt = 0;

    static QHash<ActivityType, CountSource>& Sources();
};

} // namespace Vexlin::Activity
