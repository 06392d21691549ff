#pragma once

#include "core/network/records/Request.h"
#include "engine/records/Record.h"
#include "engine/text/DateTime.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin::Missions {

/// What one task counts, and how many of it.
struct QuestTaskDefinitionData {
    RECORD(QuestTaskDefinitionData);

    static constexpr auto TRADE_ACCEPTED = "trade_accepted";
    static constexpr auto WHEEL_SPIN = "wheel_spin";
    static constexpr auto CARD_FUSION = "card_fusion";
    static constexpr auto ITEM_PURCHASED = "item_purchased";
    static constexpr auto COLLECTIBLE = "collectible";
    static constexpr auto QUEST_COMPLETE = "quest_complete";
    static constexpr auto PACK_OPEN = "pack_open";
    static constexpr auto PACK_PURCHASE = "pack_purchase";
    static constexpr auto TRADE_SENT = "trade_sent";
    static constexpr auto MYSTERY_BOX = "mystery_box";
    static constexpr auto CONTEST_JOINED = "contest_joined";
    static constexpr auto FEED_COMMENT = "feed_comment";
    static constexpr auto TROPHY_EARNED = "trophy_earned";
    static constexpr auto LEADERBOARD = "leaderboard";
    static constexpr auto CURATED_COLLECTION = "curated_collection";
    static constexpr auto CONTEST_SCORING = "contest_scoring";
    static constexpr auto CUSTOMIZATION = "customization";
    static constexpr auto SET_TOKENS = "set_token_earned";
    static constexpr auto FUSION_BURN = "fusion_burn";
    static constexpr auto FUSION_UPGRADE = "fusion_upgrade";
    /// Counts anything; such a mission shows no requirements.
    static constexpr auto ANY = "ANY";

    enum class SpecificMissionType {
        None = 0,
        Collectible = 1,
        Product = 2,
        Craft = 3,
        SpecificComment = 4,
        SpecificCustomization = 5,
        Trophies = 6,
        SpecificParallels = 7,
        SetTokens = 8
    };

    FIELD(int, requiredCount, "required_count");
    FIELD(QString, trackedType, "tracked_type");
    FIELD(std::optional<QStringList>, trackedIDs, "tracked_ids");

    /// How the screens draw the requirement; an unknown type is logged and drawn as cards.
    SpecificMissionType EventType() const;
    /// Every tracked id counts on its own.
    int Multiplier() const {
        return trackedIDs && !trackedIDs->isEmpty() ? static_cast<int>(trackedIDs->size()) : 1;
    }
};

struct QuestTaskInstancesData {
    RECORD(QuestTaskInstancesData);
    FIELD(int, completedCount, "completed_count");
    FIELD(std::shared_ptr<QuestTaskDefinitionData>, taskDefinition, "task_definition");
};

/// What every instance of one mission shares.
struct QuestDefinitionData {
    RECORD(QuestDefinitionData);
    FIELD(QString, id);
    FIELD(QString, createdAt, "created_at");
    FIELD(QString, modifiedAt, "modified_at");
    FIELD(QString, image);
    FIELD(QString, app);
    FIELD(QString, name);
    FIELD(QString, status);
    FIELD(QString, periodicity);
    // The server's spelling.
    FIELD(bool, reocurring, "reoccuring");
    FIELD(QString, availableAt, "available_at");
    FIELD(QString, expiresAt, "expires_at");
    FIELD(QString, completionDeadline, "completion_deadline");
    FIELD(double, selectionWeight, "selection_weight");
    FIELD(QString, title);
    FIELD(QString, shortDescription, "short_description");
    FIELD(QString, longDescription, "long_description");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, redeemable);
    FIELD(QString, deeplink, "deep_link");
    FIELD(bool, isFtue, "is_ftue");
};

/// One mission of one profile.
struct QuestInstanceData {
    RECORD(QuestInstanceData);

    enum class MissionStatus {
        InProgress = 0,
        Claimable = 1,
        Claimed = 2,
        NotAvailable = 3,
        Achieved = 4,
        None = 5
    };

    FIELD(QString, id);
    FIELD(QString, createdAt, "created_at");
    FIELD(QString, modifiedAt, "modified_at");
    FIELD(QString, profileId, "profile_id");
    FIELD(QString, startedAt, "started_at");
    FIELD(QString, completedAt, "completed_at");
    FIELD(QString, questDefinitionId, "quest_definition_id");
    FIELD(std::shared_ptr<QuestDefinitionData>, questDefinition, "quest_definition");
    FIELD(QString, status);
    FIELD(std::optional<QList<QuestTaskInstancesData>>, taskInstances, "task_instances");

    /// Any word but the four known ones reads as not available.
    MissionStatus GetStatus() const;
};

/// The answer of the list and generate calls.
struct QuestData {
    RECORD(QuestData);
    FIELD(std::optional<QList<QuestInstanceData>>, quests, "quest_instances");
    /// Seconds left per periodicity word, counted from when the answer was read; in the server's order.
    FIELD(std::optional<StringMap<int>>, timeRemainingDict, "time_left");

    /// When the answer was read, set by the service; not on the wire.
    DateTime creationTime;

    /// The largest date when the word has no entry.
    DateTime GetExpirationTime(const QString& periodicityWord) const;
};

using QuestDataPtr = std::shared_ptr<QuestData>;

struct ClaimMissionData {
    RECORD(ClaimMissionData);
    FIELD(Redemption::RedemptionResponseDataPtr, redemptionData, "redemption_response");
};

struct ClaimMissionRequest : Request {
    RECORD(ClaimMissionRequest, Request);
    FIELD(QString, profileId, "profile_id");
    FIELD(QString, missionId, "quest_instance_id");
};

} // namespace Vexlin::Missions
