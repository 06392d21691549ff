/*
 * Holds one cached mission list and a separate claimable count, and passes server answers to
 * screens through an event. A read goes through GetMissionsAsync, which fetches when isDirty is
 * set, stores the answer through UpdateCachedMissions and ends in Announce; Announce also starts
 * the countdown that later calls Refresh and closes the loop. A claim edits the cached record in
 * place and takes the same path. Everything here runs as coroutines on shared members, so the
 * fetch and the count ask note sessionsEnded before waiting and drop their answer if a sign-out
 * changed it meanwhile.
 */
#include "features/missions/business/MissionManager.h"

#include "core/logging/VELog.h"
#include "core/network/records/ErrorCodes.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/time/DateTimeUtility.h"
#include "engine/events/ScopeGuard.h"
#include "engine/records/Json.h"
#include "engine/tasks/Waits.h"
#include "engine/text/TypeName.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "ui/loading/LoadingManager.h"

#include <algorithm>

namespace Vexlin::Missions {
namespace {

using Periodicity = Mission::MissionPeriodicity;

// A word without an entry yields the largest date and so does not affect the minimum; with no
// entries at all the result is that largest date. With 3600 seconds left for daily and 86400 for
// weekly, the result is one hour after the answer's creation time. Foreverly is not in the list,
// so it cannot cause a refresh.
DateTime EarliestExpiry(const QuestData& data) {
    DateTime earliest = DateTime::MaxValue();
    for (const Periodicity periodicity : {Periodicity::None, Periodicity::Daily, Periodicity::Weekly,
                                          Periodicity::Monthly, Periodicity::Yearly}) {
        earliest = std::min(earliest, data.GetExpirationTime(Mission::GetStringFromPeriodicity(periodicity)));
    }
    return earliest;
}

// Counts the status word "claimable" alone; an "achieved" mission is a different status and does
// not add to the badge.
int ClaimableCount(const Missions& missions) {
    return static_cast<int>(missions.FilterByMissionStatus(Mission::MissionStatus::Claimable).size());
}

} // namespace

MissionManager::MissionManager() {
    AuthorizationManager::SignedOut.Add(this, &MissionManager::Forget);
}

MissionManager::~MissionManager() {
    // The guards of a fetch or a generation still on its way write members: they run while those are whole.
    EndLifetime();
}

// Raising sessionsEnded is what makes answers still on their way recognisable as belonging to the
// earlier session; clearing the caches alone would let them fill up again when those answers
// arrive.
void MissionManager::Forget() {
    ++sessionsEnded;
    refreshCoroutine.Stop();
    cachedMissions = nullptr;
    cachedQuestData = nullptr;
    missionCount.reset();
    // Otherwise the next user's first count could join the earlier session's ask, which ends
    // without a number once the session has changed.
    countAsked = {};
    isDirty = true;
}

// Generates missions on the server but does not store a list: isDirty stays set, so the first read
// fetches. The result is that of the generation; unreadable viewed keys do not affect it.
Task<bool> MissionManager::StartupAsync() {
    isDirty = true;
    LoadViewedMissions();
    co_return co_await GenerateMissionsAsync();
}

void MissionManager::LoadViewedMissions() {
    const QString text = NorkaPlayerPrefs::missionNotificationsViewed.Value();
    if (text.isEmpty()) {
        return;
    }
    // The whole text is parsed before the first insert, so text that cannot be parsed adds no key.
    // Catching here lets startup go on to the generation.
    try {
        for (const QString& id : FromJson<QStringList>(text.toUtf8())) {
            viewedMissionKeys.insert(id);
        }
    } catch (const std::exception& error) {
        VELog::LogError(QString("%1 could not read the viewed missions '%2': %3")
                            .arg(TypeName<MissionManager>(), text, QString::fromUtf8(error.what())));
    }
}

Task<MissionsPtr> MissionManager::GetMissionsAsync() {
    if (isDirty) {
        // Cleared before the wait, not after it: a mark set by a claim while the fetch is on its
        // way would otherwise be wiped when the answer came.
        isDirty = false;
        // A caller that arrives during a fetch does not wait for it; it falls through to the
        // cached set, or to null when there is none.
        if (!isProcessing) {
            isProcessing = true;
            QuestDataPtr answer;
            const int session = sessionsEnded;
            {
                // The block releases the flag before the answer is announced. A countdown started
                // by that announcement then finds no fetch in flight and can arm a retry if the
                // answer has already expired.
                const ScopeGuard done([this] { isProcessing = false; });
                answer = co_await MissionService::Instance()->FetchMissionsAsync();
            }
            if (session != sessionsEnded) {
                co_return nullptr;
            }
            if (answer) {
                UpdateCachedMissions(answer);
                co_return cachedMissions;
            }
        }
    }
    // Also reached after a failed fetch: the previous set, if it has missions, is then announced
    // again, which restarts the countdown and with it the retries.
    if (!cachedMissions || cachedMissions->GetMissions().isEmpty()) {
        co_return nullptr;
    }
    Announce(cachedMissions, cachedQuestData);
    co_return cachedMissions;
}

// A null answer leaves the earlier set and count in place. Otherwise list, record and count are
// replaced together before listeners hear of it, so a listener that reads the count sees one that
// matches the list.
void MissionManager::UpdateCachedMissions(QuestDataPtr questData) {
    if (!questData) {
        return;
    }
    cachedQuestData = questData;
    cachedMissions = std::make_shared<const Missions>(questData);
    missionCount = ClaimableCount(*cachedMissions);
    Announce(cachedMissions, cachedQuestData);
}

void MissionManager::Announce(const MissionsPtr& missions, const QuestDataPtr& questData) {
    // Without listeners no countdown is started either, so an unwatched list is not refetched on a
    // timer.
    if (!MissionsUpdated.HasListeners()) {
        return;
    }
    MissionsUpdated.Raise(missions);
    // At most one countdown may run; a leftover one would refresh by the expiry of an older
    // answer.
    refreshCoroutine.Stop();
    refreshCoroutine = RefreshCountdown(questData);
}

// Sleeps until the earliest period ends, then refreshes. For an answer read at 12:00 with 3600
// seconds left, a countdown started at 12:10 waits 3000 seconds. It does not loop: the
// announcement that follows the refresh starts the next one.
Routine MissionManager::RefreshCountdown(QuestDataPtr questData) {
    if (!questData) {
        co_return;
    }
    const DateTime expiry = EarliestExpiry(*questData);
    // No period has an end, so there is no moment to wait for.
    if (expiry.IsMaxValue()) {
        co_return;
    }
    const TimeSpan left = expiry - DateTimeUtility::UtcNow();
    double wait = left.TotalSeconds();
    if (wait <= 0) {
        // An answer that is out of date already: the fetch in flight brings the next one, and a failed
        // fetch is tried again later and later, not every frame.
        if (isProcessing) {
            co_return;
        }
        // The current value is used before it is doubled, so successive waits are 5, 10, 20, 40,
        // 80, 160 and then 300 seconds, where the cap replaces 320.
        wait = retrySeconds;
        retrySeconds = std::min(retrySeconds * 2, LongestRetrySeconds);
    } else {
        retrySeconds = FirstRetrySeconds;
    }
    co_await Delay(Seconds(wait));
    // Checked again because the screens may have closed during the wait.
    if (MissionsUpdated.HasListeners()) {
        Refresh();
    }
}

// The mark must come before the read, or the cached set would be served. The returned task is not
// awaited; the result reaches screens through MissionsUpdated.
void MissionManager::Refresh() {
    isDirty = true;
    PreMissionsUpdate.Raise();
    GetMissionsAsync();
}

Task<bool> MissionManager::GenerateMissionsAsync(CancellationToken token) {
    // A count asked for before the missions were made may not hold them, even when the answer did not come.
    const ScopeGuard made([this] { countAsked = {}; });
    co_return co_await MissionService::Instance()->GenerateMissionsAsync(token);
}

// Fetches when there is no cached set at all; a set merely marked stale is filtered as it is.
// Without a filter every mission passes.
Task<QList<MissionPtr>> MissionManager::GetFilteredMissions(std::optional<TabMissionFilter> filter) {
    if (!cachedMissions) {
        co_await GetMissionsAsync();
    }
    QList<MissionPtr> missions;
    // Tested again because the fetch may have failed or the session may have ended during the
    // wait.
    if (!cachedMissions) {
        co_return missions;
    }
    for (const MissionPtr& mission : cachedMissions->GetMissions()) {
        if (!filter || filter->Passes(*mission)) {
            missions.append(mission);
        }
    }
    co_return missions;
}

Task<std::optional<int>> MissionManager::GetNotificationCountAsync(bool forceRefresh) {
    if (!forceRefresh && missionCount) {
        co_return missionCount;
    }
    // An ask that would take a cached count takes the one on its way as well; a forced one asks anew.
    if (forceRefresh || !countAsked.IsRunning()) {
        countAsked = AskMissionCount();
    }
    co_return co_await countAsked;
}

// If the service gives no count, the last known one is returned, which may itself be empty.
Task<std::optional<int>> MissionManager::AskMissionCount() {
    const int session = sessionsEnded;
    const std::optional<int> count = co_await MissionService::Instance()->GetMissionCountOnly();
    if (session != sessionsEnded) {
        co_return std::nullopt;
    }
    if (count) {
        missionCount = count;
    }
    co_return missionCount;
}

// Replaces the viewed keys instead of adding to them, so ids that left the list do not pile up:
// with a and b viewed, a list of b and c leaves b and c. The same ids are stored as JSON for
// LoadViewedMissions.
void MissionManager::MarkMissionsViewed(const Missions& missions) {
    viewedMissionKeys.clear();
    QStringList ids;
    for (const MissionPtr& mission : missions.GetMissions()) {
        viewedMissionKeys.insert(mission->InstanceId());
        ids.append(mission->InstanceId());
    }
    NorkaPlayerPrefs::missionNotificationsViewed.SetValue(ToJson(ids));
}

Task<MissionManager::ClaimOutcome> MissionManager::ClaimMissionAsync(MissionPtr mission) {
    // Set before the request, so that a claim that fails also makes the next read ask the server.
    isDirty = true;
    const QString id = mission ? mission->InstanceId() : QString();
    MissionService::ClaimAnswer answer;
    {
        // The block limits the overlay to the request; it is gone before the redemption is
        // acquired.
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        const auto profiles = Profile::ProfileManager::Instance();
        answer = co_await MissionService::Instance()->ClaimMissionAsync(
            profiles ? profiles->ProfileId() : QString(), id);
    }
    // A count asked for before the claim may still hold the claimed mission.
    countAsked = {};
    if (answer.Response && answer.Response->Data) {
        const Redemption::RedemptionResponseDataPtr redemption = answer.Response->Data->redemptionData;
        // On failure the cached mission keeps its old status, because the rewrite below is not
        // reached.
        if (!co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(redemption, false, nullptr)) {
            co_return {ClaimMissionResult::REDEMPTION_ERROR, "Failed to acquire the redemption"};
        }
        if (const auto profiles = Profile::ProfileManager::Instance(); profiles && redemption->UserProfile) {
            profiles->UpdateCurrentUserProfile(redemption->UserProfile, true, true);
        }
        if (redemption->Xp > 0) {
            if (const auto progressions = Progression::ProgressionManager::Instance()) {
                co_await progressions->GetMainCurrentProgression();
            }
        }
        // Existing Mission objects point at these records, so the new status shows in them at
        // once. The word must be one GetStatus knows. UpdateCachedMissions then recounts: of three
        // claimable missions two remain.
        if (cachedQuestData && cachedQuestData->quests) {
            for (QuestInstanceData& quest : *cachedQuestData->quests) {
                if (quest.id == id) {
                    quest.status = "claimed";
                }
            }
        }
        UpdateCachedMissions(cachedQuestData);
        co_return {ClaimMissionResult::SUCCESS, {}};
    }
    // Reached when the answer carries no data. Without a server error the code is UNKNOWN_ERROR
    // and the message falls back to a fixed text.
    const Error* error = answer.ServerError();
    const ClaimMissionResult code = error && error->NorkaCode == ErrorCodes::MISSIONS_CLAIM_NO_OBJECTS_FOUND
                                        ? ClaimMissionResult::NOT_FOUND_IN_DATABASE
                                        : ClaimMissionResult::UNKNOWN_ERROR;
    const QString message = error && !error->Reason.isEmpty() ? error->Reason : QString("Unknown error");
    VELog::LogError(QString("%1 failed to claim: %2").arg(TypeName<MissionManager>(), message));
    co_return {code, message};
}

void MissionManager::GetAchievements(std::function<void(MissionsPtr)> callback) {
    const DateTime now = DateTimeUtility::UtcNow();
    auto data = std::make_shared<QuestData>();
    data->creationTime = now;
    struct Sample {
        QString title;
        QString description;
        DateTime expires;
        QString status;
        QString completedAt;
        QList<std::pair<int, int>> tasks;
    };
    // Each task pair is completed count, then required count. The first sample adds up to 35 of
    // 47, the second to 34 of 34.
    const QList<Sample> samples = {{"Test Mission",
                                    "Fuse 5 cards!",
                                    now.AddHours(8),
                                    "in-progress",
                                    QString(),
                                    {{5, 5}, {12, 12}, {15, 15}, {3, 5}, {0, 10}}},
                                   {"Test Mission 2",
                                    "Fuse 3 cards!",
                                    now.AddDays(5),
                                    "achieved",
                                    now.AddHours(-2).ToString("G"),
                                    {{15, 15}, {10, 10}, {5, 5}, {3, 3}, {1, 1}}}};
    QList<QuestInstanceData> quests;
    for (const Sample& sample : samples) {
        QuestInstanceData quest;
        auto definition = std::make_shared<QuestDefinitionData>();
        definition->title = sample.title;
        definition->shortDescription = sample.description;
        definition->longDescription = "Do it now!";
        definition->deeplink = "fusion";
        definition->periodicity = Mission::Foreverly;
        definition->expiresAt = sample.expires.ToString("G");
        quest.questDefinition = definition;
        quest.status = sample.status;
        quest.completedAt = sample.completedAt;
        QList<QuestTaskInstancesData> tasks;
        for (const auto& [done, required] : sample.tasks) {
            QuestTaskInstancesData task;
            task.completedCount = done;
            task.taskDefinition = std::make_shared<QuestTaskDefinitionData>();
            task.taskDefinition->requiredCount = required;
            tasks.append(task);
        }
        quest.taskInstances = tasks;
        quests.append(quest);
    }
    // The list must be complete before Missions is built from it, since Missions keeps pointers to
    // its elements and a later append could move them.
    data->quests = quests;
    // The samples go to the list that asked for them alone; the mission screens keep the real ones.
    if (callback) {
        callback(std::make_shared<const Missions>(data));
    }
}

} // namespace Vexlin::Missions
