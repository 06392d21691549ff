/*
 * Turns the service's records into models whose derived values are worked out once, in the
 * constructors. ProgressionModel sorts its levels, computes the experience each step needs,
 * appends the bonus level and then gives the current level its progress. Unknown claim words and
 * unreadable times throw, which ProgressionManager turns into a missing season or a failed fetch.
 * The getters read the kept record and fall back to empty values when the definition is absent.
 */
#include "features/progression/business/ProgressionModel.h"

#include "engine/text/FormatError.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

using Redemption::Redeemable;

// Absent data gives a null pointer, so a level without a reward on one track can be told from one
// that has it.
std::shared_ptr<const Redeemable> RedeemableOf(const std::shared_ptr<Redemption::RedeemableData>& data) {
    return data ? std::make_shared<const Redeemable>(data, std::nullopt) : nullptr;
}

ProgressionLevelModel::ClaimStatus ReadClaimStatus(const QString& word) {
    const auto& map = ProgressionLevelModel::ClaimStatusMap();
    const auto found = map.constFind(word);
    if (found == map.constEnd()) {
        throw FormatError(QString("Unknown claim state '%1'").arg(word));
    }
    return *found;
}

// An empty text is an allowed absence and becomes MinValue; a text that is present but cannot be
// parsed throws.
DateTime ReadTime(const QString& text) {
    if (text.isEmpty()) {
        return DateTime::MinValue();
    }
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time) {
        throw FormatError(QString("Unreadable time '%1'").arg(text));
    }
    return *time;
}

} // namespace

const QHash<QString, ProgressionLevelModel::ClaimStatus>& ProgressionLevelModel::ClaimStatusMap() {
    static const QHash<QString, ClaimStatus> map = {{"claimed", ClaimStatus::Claimed},
                                                    {"claimable", ClaimStatus::Claimable},
                                                    {"pending", ClaimStatus::Pending},
                                                    {"in_progress", ClaimStatus::InProgress},
                                                    {"empty", ClaimStatus::Empty}};
    return map;
}

ProgressionLevelModel::ProgressionLevelModel(ProgressionLevelDTO dto, QString progressionInstanceId,
                                             bool isBonusLevel)
    : SortKey(dto.SortKey), ProgressionInstanceId(std::move(progressionInstanceId)),
      IsBonusLevel(isBonusLevel), record(std::move(dto)) {
    // Read from record, since dto has been moved into it and must not be used any more.
    FreeRedeemable = RedeemableOf(record.FreeRedeemableData);
    BonusRedeemable = RedeemableOf(record.BonusRedeemableData);
    if (record.ClaimStatuses) {
        // A null word is an absent one; an empty word is a wrong one.
        if (!record.ClaimStatuses->RedeemableStatus.isNull()) {
            FreeRedeemableClaimStatus = ReadClaimStatus(record.ClaimStatuses->RedeemableStatus);
        }
        if (!record.ClaimStatuses->BonusRedeemableStatus.isNull()) {
            BonusRedeemableClaimStatus = ReadClaimStatus(record.ClaimStatuses->BonusRedeemableStatus);
        }
    }
}

QString ProgressionLevelModel::FreeRewardsDescription() const {
    return record.MetaData && record.MetaData->FreeRedeemableMetaData
               ? record.MetaData->FreeRedeemableMetaData->Description
               : QString("");
}

QString ProgressionLevelModel::BonusRewardsDescription() const {
    return record.MetaData && record.MetaData->BonusRedeemableMetaData
               ? record.MetaData->BonusRedeemableMetaData->Description
               : QString("");
}

const QHash<QString, ProgressionModel::Status>& ProgressionModel::StatusMap() {
    static const QHash<QString, Status> map = {{"available", Status::Available}, {"ended", Status::Ended}};
    return map;
}

ProgressionModel::ProgressionModel(ProgressionInstanceDTO dto) : record(std::move(dto)) {
    // Handled before the check of the definition, so the next rewards are there even for an answer
    // without one.
    if (record.NextRewards) {
        NextFreeRedeemable = RedeemableOf(record.NextRewards->RedeemableData);
        NextBonusRedeemable = RedeemableOf(record.NextRewards->BonusRedeemableData);
    }
    const std::shared_ptr<ProgressionDefinition>& definition = record.ProgressionDefinition;
    if (!definition) {
        // Without a definition the model is still valid: it has no levels, and its times and
        // status keep their defaults.
        return;
    }
    if (definition->LevelDefinitionsData && !definition->LevelDefinitionsData->isEmpty()) {
        QList<std::shared_ptr<ProgressionLevelModel>> levels;
        for (const ProgressionLevelDTO& level : *definition->LevelDefinitionsData) {
            // Each level carries the id of its instance, because ClaimLevelAsync is given just the
            // level and sends that id.
            levels.append(
                std::make_shared<ProgressionLevelModel>(level, record.ProgressionInstanceId, false));
        }
        // Equal keys keep the answer's order.
        QList<std::pair<int, qsizetype>> order;
        // std::sort is not stable, so the position is the second part of the key. Keys 2, 1, 2
        // become (2,0), (1,1), (2,2) and sort to (1,1), (2,0), (2,2), which leaves the two equal
        // keys in their order.
        for (qsizetype i = 0; i < levels.size(); ++i) {
            order.append({levels[i]->SortKey, i});
        }
        std::sort(order.begin(), order.end());
        QList<std::shared_ptr<ProgressionLevelModel>> sorted;
        for (const auto& entry : order) {
            sorted.append(levels[entry.second]);
        }
        levels = std::move(sorted);
        // Requirements are running totals, so the step is the difference from the level before:
        // 100, 250 and 450 give 150 for the second level and 200 for the third. This needs the
        // sorted order. The first level has none before it and keeps its default.
        for (qsizetype i = 1; i < levels.size(); ++i) {
            levels[i]->XPRequiredToAdvanceLevel =
                levels[i]->LevelRequirement() - levels[i - 1]->LevelRequirement();
        }
        // Only the first bonus definition is used, and it is looked at only when there are
        // ordinary levels.
        if (definition->HasBonusLevel && definition->BonusLevelDefinitionsData &&
            !definition->BonusLevelDefinitionsData->isEmpty()) {
            auto bonus = std::make_shared<ProgressionLevelModel>(
                definition->BonusLevelDefinitionsData->first(), record.ProgressionInstanceId, true);
            // The bonus level comes after the sort and takes the next free index as its key: with
            // 10 ordinary levels, at indexes 0 to 9, it gets 10.
            bonus->SortKey = static_cast<int>(levels.size());
            // Its requirement is taken whole, not as a difference from the last ordinary level.
            bonus->XPRequiredToAdvanceLevel = bonus->LevelRequirement();
            const bool complete = IsSeasonComplete();
            // Progress counts from the last threshold reached. With 1150 accrued, 1000 last
            // required and 1200 next, a complete season shows 150 of 200; before completion both
            // numbers are 0.
            bonus->CurrentValue = complete ? record.AccruedValue - record.LastRequiredValue : 0;
            bonus->NextRequiredValue = complete ? record.NextRequiredValue - record.LastRequiredValue : 0;
            levels.append(std::move(bonus));
        }
        // CurrentLevel is an index into the sorted list, bonus level included, not a SortKey. A
        // value outside the list leaves every level without current progress. If it points at the
        // bonus level, the values set above are replaced by the same differences, whether or not
        // the season is complete.
        if (record.CurrentLevel >= 0 && record.CurrentLevel < levels.size()) {
            ProgressionLevelModel& current = *levels[record.CurrentLevel];
            current.CurrentValue = record.AccruedValue - record.LastRequiredValue;
            current.NextRequiredValue = record.NextRequiredValue - record.LastRequiredValue;
        }
        for (auto& level : levels) {
            Levels.append(std::move(level));
        }
    }
    TimeUntilEnded = ReadTime(definition->EndedTime);
    TimeUntilClaimBy = ReadTime(definition->ClaimByTime);
    // Unlike a claim word, an unknown status does not throw; the season counts as available.
    CurrentStatus = StatusMap().value(definition->Status, Status::Available);
}

// Empty without a definition, which MainProgressionUpdated and ReportCompletion both test for.
QString ProgressionModel::ProgressionDefinitionId() const {
    return record.ProgressionDefinition ? record.ProgressionDefinition->ProgressionDefinitionId : QString();
}

QString ProgressionModel::ProgressionTitle() const {
    return record.ProgressionDefinition && !record.ProgressionDefinition->Title.isNull()
               ? record.ProgressionDefinition->Title
               : QString("");
}

QString ProgressionModel::ProgressionDescription() const {
    return record.ProgressionDefinition ? record.ProgressionDefinition->Description : QString();
}

QString ProgressionModel::ProgressionImageURL() const {
    return record.ProgressionDefinition && !record.ProgressionDefinition->ImageURL.isNull()
               ? record.ProgressionDefinition->ImageURL
               : QString("");
}

CurrencyCostData ProgressionModel::ProgressionPassCurrencyCost() const {
    return record.ProgressionDefinition ? record.ProgressionDefinition->BonusPassCostData
                                        : CurrencyCostData();
}

bool ProgressionModel::HasBonusLevel() const {
    return record.ProgressionDefinition && record.ProgressionDefinition->HasBonusLevel;
}

VipProgressionModel::VipProgressionModel(ProgressionInstanceDTO dto,
                                         std::optional<ProfileDailyLoginDTO> login)
    : ProgressionModel(std::move(dto)), dailyLogin(std::move(login)) {}

} // namespace Vexlin::Progression
