#pragma once

#include "features/redemption/data/Redeemable.h"

namespace Vexlin::Giveaways {

/// A kind of bonus and the reward bundle it grants.
struct BonusDefinitionData {
    RECORD(BonusDefinitionData);
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    /// "login" marks the sign-up bonus.
    FIELD(QString, Type, "type");
    FIELD(QString, Status, "status");
    FIELD(QString, InternalTag, "internal_tag");
    FIELD(std::optional<Redemption::RedeemableData>, Redeemable, "redeemable");
    FIELD(QString, CreationDate, "created_at");
    FIELD(QString, LastModificationDate, "modified_at");
};

/// One bonus that the server holds for the user.
struct BonusInstanceData {
    RECORD(BonusInstanceData);
    /// What a claim names.
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, BonusDefinitionId, "bonus_definition_id");
    FIELD(std::optional<BonusDefinitionData>, BonusDefinitionData, "bonus_definition");
    FIELD(QString, CreationDate, "created_at");
    FIELD(QString, LastModificationDate, "modified_at");
};

} // namespace Vexlin::Giveaways
