#pragma once

#include "features/missions/data/MissionRecords.h"

#include <memory>

namespace Vexlin::Missions {

/// One mission as every mission screen reads it: a view over its instance record, read anew at each call.
class Mission {
public:
    using MissionStatus = QuestInstanceData::MissionStatus;
    using SpecificMissionType = QuestTaskDefinitionData::SpecificMissionType;

    enum class MissionPeriodicity { None = 0, Daily = 1, Weekly = 2, Monthly = 3, Yearly = 4, Foreverly = 5 };

    static constexpr auto Daily = "daily";
    static constexpr auto Weekly = "weekly";
    static constexpr auto Monthly = "monthly";
    static constexpr auto Yearly = "yearly";
    static constexpr auto Foreverly = "foreverly";

    /// Shares the record with the collection it came from, so that a claim's new status shows in both.
    explicit Mission(std::shared_ptr<QuestInstanceData> data) : data(std::move(data)) {}

    const QuestInstanceData& Data() const { return *data; }

    QString InstanceId() const { return data->id; }
    QString DefinitionId() const { return data->questDefinitionId; }
    QString Title() const;
    QString Description() const;
    QString LongDescription() const;
    QString Deeplink() const;
    bool IsFtue() const;
    QString CompletedAt() const { return data->completedAt; }
    MissionStatus Status() const { return data->GetStatus(); }
    const std::optional<QList<QuestTaskInstancesData>>& Requirements() const { return data->taskInstances; }
    std::shared_ptr<const Redemption::Redeemable> GetRedeemable() const;
    /// Each task counts once for every id it tracks.
    int CurrentCount() const;
    int TotalCount() const;
    SpecificMissionType EventSubtype() const;
    /// The minimum without a deadline.
    DateTime CompletionDeadline() const;
    bool ShowRequirementsPanel() const;
    /// Any word but the four shorter periods reads as permanent.
    MissionPeriodicity GetPeriodicity() const;

    static QString GetStringFromPeriodicity(MissionPeriodicity periodicity);

private:
    std::shared_ptr<QuestInstanceData> data;
};

using MissionPtr = std::shared_ptr<const Mission>;

/// The missions of one list answer, in the server's order.
class Missions {
public:
    explicit Missions(QuestDataPtr questData);

    const QList<MissionPtr>& GetMissions() const { return missionList; }
    QList<MissionPtr> FilterByMissionPeriodicity(Mission::MissionPeriodicity periodicity) const;
    QList<MissionPtr> FilterByMissionStatus(Mission::MissionStatus status) const;
    /// The largest date, logged, without an answer.
    DateTime GetExpirationTime(Mission::MissionPeriodicity periodicity) const;
    const QuestDataPtr& OriginalQuestData() const { return originalQuestData; }

private:
    QList<MissionPtr> missionList;
    QuestDataPtr originalQuestData;
};

using MissionsPtr = std::shared_ptr<const Missions>;

} // namespace Vexlin::Missions
