#pragma once

#include "features/redemption/data/Redeemable.h"

namespace Vexlin::Awards {

/// Where a set award stands for the current user. An award without any status counts as over.
enum class AwardStatus : qint32 { Available = 0, Expired = 1, Claimable = 2, Claimed = 3 };

/// The variant an award belongs to, and how many of its cards it asks for.
struct AwardVariantData {
    RECORD(AwardVariantData);
    FIELD(QString, Id, "id");
    FIELD(QString, WaveId, "wave_id");
    FIELD(int, CollectibleCount, "max_card_count");
};

/// One award definition, with the fields of the user's instance when there is one.
struct AwardData {
    RECORD(AwardData);
    FIELD(QString, Id, "id");
    FIELD(QString, InstanceId, "set_award_instance_id");
    FIELD(bool, IsImmediate, "is_immediate");
    FIELD(QString, Title, "title");
    FIELD(QString, DetailedText, "detailed_text");
    FIELD(QString, ExpirationTime, "expiration_date");
    FIELD(QString, TimedGiveoutTime, "timed_giveout_time");
    FIELD(QString, DefinitionStatus, "definition_status");
    FIELD(QString, InstanceStatus, "instance_status");
    FIELD(QString, EarnedAt, "earned_at");
    FIELD(QString, ClaimedAt, "claimed_at");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, Redeemable, "redeemable_definition");
    FIELD(std::shared_ptr<AwardVariantData>, VariantData, "variant");
};

/// One award the user has earned; the first definition is the instance's own.
struct SetAwardInstance {
    RECORD(SetAwardInstance);
    FIELD(QString, Id, "id");
    FIELD(QString, ClaimedAt, "claimed_at");
    FIELD(QString, EarnedAt, "earned_at");
    FIELD(QString, InstanceStatus, "instance_status");
    FIELD(QList<AwardData>, AwardsData, "set_award_definition");
};
using SetAwardInstancePtr = std::shared_ptr<const SetAwardInstance>;

/// How far the user has come towards the award of one set.
struct AwardProgressData {
    RECORD(AwardProgressData);
    FIELD(int, Progress, "progress");
    FIELD(QString, SetId, "set_id");
    FIELD(QString, SetTitle, "set_name");
    FIELD(QList<AwardData>, AwardsData, "set_award_definition");
};

/// Where an earned, unclaimed award sits.
struct GrantedAwardData {
    RECORD(GrantedAwardData);
    FIELD(QString, SetId, "set_id");
    FIELD(QString, WaveId, "wave_id");
    FIELD(QString, VariantId, "variant_id");
};

} // namespace Vexlin::Awards
