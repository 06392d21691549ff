/*
 * Turns the raw records of a list answer into the read-only missions that screens show. Missions
 * builds one Mission per quest record, and each Mission points into the answer it came from,
 * keeping that answer alive. Nothing is copied or cached at this level: titles, counts, status and
 * period are worked out from the record at each call, so a change to the record shows in lists
 * already handed out. Parts the server left out are replaced by defaults, so callers need not test
 * for a missing definition.
 */
#include "features/missions/data/Mission.h"

#include "core/logging/VELog.h"

namespace Vexlin::Missions {

QString Mission::Title() const {
    return data->questDefinition ? data->questDefinition->title : QString();
}

QString Mission::Description() const {
    return data->questDefinition ? data->questDefinition->shortDescription : QString();
}

QString Mission::LongDescription() const {
    return data->questDefinition ? data->questDefinition->longDescription : QString();
}

QString Mission::Deeplink() const {
    return data->questDefinition ? data->questDefinition->deeplink : QString();
}

// A mission without a definition counts as a normal one, so a filter with isFUTE false lets it
// through.
bool Mission::IsFtue() const {
    return data->questDefinition && data->questDefinition->isFtue;
}

// The result is a new object at each call and is not null, even when there is no reward data to
// wrap.
std::shared_ptr<const Redemption::Redeemable> Mission::GetRedeemable() const {
    return std::make_shared<const Redemption::Redeemable>(
        data->questDefinition ? data->questDefinition->redeemable : nullptr, std::nullopt);
}

// With 2 completed and three tracked ids a task adds 6. A task without a definition has no ids to
// multiply by and adds its plain count.
int Mission::CurrentCount() const {
    int count = 0;
    for (const QuestTaskInstancesData& task : data->taskInstances.value_or(QList<QuestTaskInstancesData>())) {
        count += task.completedCount * (task.taskDefinition ? task.taskDefinition->Multiplier() : 1);
    }
    return count;
}

// The same multiplier as in CurrentCount keeps both on one scale: 5 required with three tracked
// ids adds 15, against which the 6 above is measured.
int Mission::TotalCount() const {
    int count = 0;
    for (const QuestTaskInstancesData& task : data->taskInstances.value_or(QList<QuestTaskInstancesData>())) {
        if (task.taskDefinition) {
            count += task.taskDefinition->requiredCount * task.taskDefinition->Multiplier();
        }
    }
    return count;
}

// The first task decides for the whole mission; later tasks of another type have no influence.
// Without a first definition the mission is treated as collectible.
Mission::SpecificMissionType Mission::EventSubtype() const {
    if (!data->taskInstances || data->taskInstances->isEmpty() ||
        !data->taskInstances->first().taskDefinition) {
        return SpecificMissionType::Collectible;
    }
    return data->taskInstances->first().taskDefinition->EventType();
}

DateTime Mission::CompletionDeadline() const {
    return data->questDefinition ? DateTime::ParseOrMin(data->questDefinition->completionDeadline)
                                 : DateTime::MinValue();
}

// An absent task list hides the panel, while an empty one shows it. Otherwise the first task
// decides: "ANY" hides it, another type or a missing definition shows it.
bool Mission::ShowRequirementsPanel() const {
    if (!data->taskInstances) {
        return false;
    }
    if (data->taskInstances->isEmpty()) {
        return true;
    }
    const auto& first = data->taskInstances->first().taskDefinition;
    return !first || first->trackedType != QuestTaskDefinitionData::ANY;
}

// The comparison is case-sensitive, so "Daily" reads as Foreverly. None is not returned, which
// leaves it free to mean "no restriction" in TabMissionFilter.
Mission::MissionPeriodicity Mission::GetPeriodicity() const {
    const QString word = data->questDefinition ? data->questDefinition->periodicity : QString();
    if (word == Daily) {
        return MissionPeriodicity::Daily;
    }
    if (word == Weekly) {
        return MissionPeriodicity::Weekly;
    }
    if (word == Monthly) {
        return MissionPeriodicity::Monthly;
    }
    if (word == Yearly) {
        return MissionPeriodicity::Yearly;
    }
    return MissionPeriodicity::Foreverly;
}

// These words are the keys of the time-left table, so they must match the server's spelling
// exactly.
QString Mission::GetStringFromPeriodicity(MissionPeriodicity periodicity) {
    switch (periodicity) {
    case MissionPeriodicity::None:
        return "";
    case MissionPeriodicity::Daily:
        return Daily;
    case MissionPeriodicity::Weekly:
        return Weekly;
    case MissionPeriodicity::Monthly:
        return Monthly;
    case MissionPeriodicity::Yearly:
        return Yearly;
    case MissionPeriodicity::Foreverly:
        return Foreverly;
    }
    // Reached by a value outside the enum, such as one cast from a number.
    VELog::LogError("Periodicity type not supported!");
    return "";
}

Missions::Missions(QuestDataPtr questData) : originalQuestData(std::move(questData)) {
    if (!originalQuestData || !originalQuestData->quests) {
        return;
    }
    QList<QuestInstanceData>& quests = *originalQuestData->quests;
    // QList shares its storage between copies until one is written to. Taking a private copy first
    // fixes the elements in place; otherwise a later write could move this list to new storage and
    // leave the missions pointing at the old one. The list must not grow or shrink afterwards.
    quests.detach();
    for (QuestInstanceData& quest : quests) {
        // Shares the answer's record, which a claim rewrites in place.
        missionList.append(
            std::make_shared<const Mission>(std::shared_ptr<QuestInstanceData>(originalQuestData, &quest)));
    }
}

QList<MissionPtr> Missions::FilterByMissionPeriodicity(Mission::MissionPeriodicity periodicity) const {
    QList<MissionPtr> found;
    for (const MissionPtr& mission : missionList) {
        if (mission->GetPeriodicity() == periodicity) {
            found.append(mission);
        }
    }
    return found;
}

// Status is read at the time of the call, so a mission claimed since the set was built is found
// under Claimed.
QList<MissionPtr> Missions::FilterByMissionStatus(Mission::MissionStatus status) const {
    QList<MissionPtr> found;
    for (const MissionPtr& mission : missionList) {
        if (mission->Status() == status) {
            found.append(mission);
        }
    }
    return found;
}

DateTime Missions::GetExpirationTime(Mission::MissionPeriodicity periodicity) const {
    if (!originalQuestData) {
        VELog::LogError("Unable to get time remaining! No mission data.");
        return DateTime::MaxValue();
    }
    return originalQuestData->GetExpirationTime(Mission::GetStringFromPeriodicity(periodicity));
}

} // namespace Vexlin::Missions
