#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "core/network/records/Response.h"
#include "features/customization/data/CustomizationData.h"
#include "features/packs/data/PackDefinitionModel.h"
#include "features/redemption/data/Redeemable.h"
#include "features/store/data/CurrencyCostData.h"

/// The server's records of the arcade: one instance of prizes per profile, the ticket wallet and its drip.
namespace Vexlin::Arcade {

struct ArcadeDefinition {
    RECORD(ArcadeDefinition);
    /// Entry n is the price of the play made once n prizes are claimed; only its tickets count.
    FIELD(std::optional<QList<Store::CurrencyCostData>>, PlayCost, "play_cost");
};

struct PrizeData {
    RECORD(PrizeData);
    FIELD(bool, Claimed, "claimed");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, Redeemable, "redeemable");
};

struct ArcadeInstanceData {
    RECORD(ArcadeInstanceData);
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, Status, "status");
    /// When the server deals a new set of prizes.
    FIELD(DateTime, ExpireTime, "expires_at");
    FIELD(QList<PrizeData>, Prizes, "prizes");
    FIELD(QString, ArcadeDefinitionId, "arcade_definition_id");
    FIELD(std::optional<ArcadeDefinition>, Definition, "arcade_definition");
    FIELD(DateTime, CreateTime, "created_at");
    FIELD(DateTime, ModifyTime, "modified_at");
};

struct TicketData {
    RECORD(TicketData);
    FIELD(int, Max, "max");
    FIELD(int, Level, "level");
    FIELD(int, Number, "number");
    FIELD(int, CommitNumber, "commit_number");
    /// Earned from rewarded videos; it pays for plays as tickets do.
    FIELD(int, ArcadeEnergy, "arcade_energy");
    FIELD(DateTime, NextUpdateTS, "next_update_ts");
};

struct ArcadeConfigData {
    RECORD(ArcadeConfigData);
    FIELD(DateTime, ModifiedAt, "modified_at");
    FIELD(int, MaxWallet, "max_wallet_size");
    FIELD(QString, Id, "id");
    /// Seconds between two drips.
    FIELD(int, DripInterval, "drip_interval");
    FIELD(DateTime, CreatedAt, "created_at");
    FIELD(QString, App, "app");
    FIELD(int, DripAmount, "drip_amount");
};

using ArcadeInstancePtr = std::shared_ptr<ArcadeInstanceData>;
using TicketDataPtr = std::shared_ptr<TicketData>;
using ArcadeConfigPtr = std::shared_ptr<ArcadeConfigData>;

} // namespace Vexlin::Arcade
