#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "features/missions/business/TabMissionFilter.h"
#include "features/missions/data/MissionService.h"

#include <QSet>

#include <optional>

namespace Vexlin::Missions {

/// The one owner of the profile's missions: keeps the last list, fetches it again once marked stale, claims
/// and delivers, counts the claimable ones for the badge and, while a mission screen listens, refreshes the
/// list when the earliest period ends. Screens hold no missions: they rebuild from every announced set.
class MissionManager : public StartupSingleton<MissionManager>, public IStartupSystemAsync {
public:
    /// Numbered as the missions' own, not as the app's other result codes.
    enum class ClaimMissionResult {
        SUCCESS = 0,
        REDEMPTION_ERROR = 1,
        NOT_FOUND_IN_DATABASE = 2,
        UNKNOWN_ERROR = 3
    };

    struct ClaimOutcome {
        ClaimMissionResult code = ClaimMissionResult::UNKNOWN_ERROR;
        QString message;
    };

    /// The first wait after an answer that is already out of date, doubled after each until the longest.
    static constexpr double FirstRetrySeconds = 5;
    static constexpr double LongestRetrySeconds = 300;

    MissionManager();
    ~MissionManager() override;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    void MakeDirty() { isDirty = true; }
    /// The set, fetched when stale; none when there is none or it is empty.
    Task<MissionsPtr> GetMissionsAsync();
    Task<QList<MissionPtr>> GetFilteredMissions(std::optional<TabMissionFilter> filter);
    Task<bool> GenerateMissionsAsync(CancellationToken token = {});
    void GenerateMissions() { GetMissionsAsync(); }
    /// Tells the screens and fetches, without waiting.
    void Refresh();
    /// The cached count unless `forceRefresh`. Without it and with nothing cached, a count already asked for
    /// is awaited rather than asked again.
    Task<std::optional<int>> GetNotificationCountAsync(bool forceRefresh);
    void MarkMissionsViewed(const Missions& missions);
    Task<ClaimOutcome> ClaimMissionAsync(MissionPtr mission);
    /// The fixed samples of the achievement list, for `callback` alone.
    void GetAchievements(std::function<void(MissionsPtr)> callback);
    void UpdateCachedMissions(QuestDataPtr questData);

    const QSet<QString>& ViewedMissionKeys() const { return viewedMissionKeys; }
    MissionsPtr CachedMissions() const { return cachedMissions; }

    Event<> PreMissionsUpdate;
    Event<MissionsPtr> MissionsUpdated;
    /// The screens set it to have the next read fetch.
    bool isDirty = true;

private:
    /// Lets go of the missions of the user whose session ended; the next read fetches the next user's.
    void Forget();
    void Announce(const MissionsPtr& missions, const QuestDataPtr& questData);
    Routine RefreshCountdown(QuestDataPtr questData);
    void LoadViewedMissions();
    Task<std::optional<int>> AskMissionCount();

    Routine refreshCoroutine;
    MissionsPtr cachedMissions;
    QuestDataPtr cachedQuestData;
    std::optional<int> missionCount;
    /// The count asked for last, while nothing that may change it has happened since it was asked.
    Task<std::optional<int>> countAsked;
    QSet<QString> viewedMissionKeys;
    bool isProcessing = false;
    /// Counts the sessions ended, so that an answer asked for in an earlier one is dropped.
    int sessionsEnded = 0;
    double retrySeconds = FirstRetrySeconds;
};

} // namespace Vexlin::Missions
