#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Task.h"
#include "features/giveaways/data/GiveawaysRecords.h"

namespace Vexlin::Giveaways {

/// The client of the giveaway endpoints: the bonuses the server holds for the user, and claiming one. Their
/// bodies hold only their own fields.
class GiveawaysService : public Service<GiveawaysService> {
public:
    static constexpr auto FETCH_ALL_GIVEAWAYS_ENDPOINT = "giveaways://giveaways/find_all";
    static constexpr auto CLAIM_BONUS_ENDPOINT = "giveaways://bonus_instances/claim";

    struct FetchAllGiveawaysRequest {
        RECORD(FetchAllGiveawaysRequest);
    };

    struct FetchAllGiveawaysResponse {
        RECORD(FetchAllGiveawaysResponse);
        FIELD(std::optional<QList<BonusInstanceData>>, BonusInstanceDatas, "bonus_instances");
    };

    struct ClaimBonusRequest {
        RECORD(ClaimBonusRequest);
        FIELD(QString, BonusInstanceId, "bonus_instance_id");
    };

    struct ClaimBonusResponse {
        RECORD(ClaimBonusResponse);
        FIELD(Redemption::RedemptionResponseDataPtr, RedemptionResponseData, "redemption_response");
    };

    /// The answer's data even when it also carries an error; none without an answer.
    Task<std::optional<FetchAllGiveawaysResponse>> FetchAllGiveaways();
    /// None when the answer, its data or its redemption is missing.
    Task<Redemption::RedemptionResponseDataPtr> ClaimBonus(QString bonusId);
};

} // namespace Vexlin::Giveaways
