/*
 * Translates the words and second counts of the server's mission records into the enums and dates
 * the rest of the feature works with. Type and status words go through fixed tables with a
 * fallback for unknown words, so a new word from the server still yields a usable value. Expiry
 * dates come from adding the seconds left to the moment the answer was read.
 */
#include "features/missions/data/MissionRecords.h"

#include "core/logging/VELog.h"

#include <QHash>

namespace Vexlin::Missions {

QuestTaskDefinitionData::SpecificMissionType QuestTaskDefinitionData::EventType() const {
    using Type = SpecificMissionType;
    // Built once, on the first call, and shared by all tasks. Several words map to one type:
    // pack_open, pack_purchase and mystery_box all give Product.
    static const QHash<QString, Type> types = {{COLLECTIBLE, Type::Collectible},
                                               {CURATED_COLLECTION, Type::Collectible},
                                               {ITEM_PURCHASED, Type::Product},
                                               {PACK_OPEN, Type::Product},
                                               {PACK_PURCHASE, Type::Product},
                                               {MYSTERY_BOX, Type::Product},
                                               {CARD_FUSION, Type::Craft},
                                               {FEED_COMMENT, Type::SpecificComment},
                                               {CUSTOMIZATION, Type::SpecificCustomization},
                                               {TROPHY_EARNED, Type::Trophies},
                                               {SET_TOKENS, Type::SetTokens},
                                               {FUSION_BURN, Type::SetTokens},
                                               {FUSION_UPGRADE, Type::SetTokens},
                                               {WHEEL_SPIN, Type::None},
                                               {QUEST_COMPLETE, Type::None},
                                               {LEADERBOARD, Type::None},
                                               {CONTEST_JOINED, Type::None},
                                               {CONTEST_SCORING, Type::None},
                                               {TRADE_ACCEPTED, Type::None},
                                               {TRADE_SENT, Type::None}};
    // Looking for the entry, not just a value, separates a known word that maps to None, such as
    // wheel_spin, from an unknown one, which is logged.
    const auto found = types.constFind(trackedType);
    if (found != types.constEnd()) {
        return *found;
    }
    VELog::LogError(QString("NO EVENT SUBTYPE FOUND FOR '%1'").arg(trackedType));
    return Type::Collectible;
}

QuestInstanceData::MissionStatus QuestInstanceData::GetStatus() const {
    static const QHash<QString, MissionStatus> statuses = {{"in_progress", MissionStatus::InProgress},
                                                           {"claimable", MissionStatus::Claimable},
                                                           {"claimed", MissionStatus::Claimed},
                                                           {"not_available", MissionStatus::NotAvailable},
                                                           {"achieved", MissionStatus::Achieved}};
    // The match is exact and case-sensitive, and a miss is not logged. "claimed" is also the word
    // a finished claim writes into the record.
    return statuses.value(status, MissionStatus::NotAvailable);
}

DateTime QuestData::GetExpirationTime(const QString& periodicityWord) const {
    // Absence is told by a null pointer, so an entry of 0 still counts: it gives creationTime
    // itself, a period already over.
    const int* seconds = timeRemainingDict ? timeRemainingDict->Find(periodicityWord) : nullptr;
    if (!seconds) {
        return DateTime::MaxValue();
    }
    // Creation time 12:00 and 3600 seconds give 13:00. The date stays the same however late it is
    // asked for, because it does not depend on the current time.
    return creationTime.AddSeconds(*seconds);
}

} // namespace Vexlin::Missions
