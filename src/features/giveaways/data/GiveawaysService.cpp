/*
 * Posts the two giveaway requests and unwraps their answers. Both return an empty value instead of
 * an error, so a caller cannot tell a failed request from an answer without data.
 */
#include "features/giveaways/data/GiveawaysService.h"

#include "core/network/NetworkUtility.h"

namespace Vexlin::Giveaways {

Task<std::optional<GiveawaysService::FetchAllGiveawaysResponse>> GiveawaysService::FetchAllGiveaways() {
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<FetchAllGiveawaysResponse>>(
                            FETCH_ALL_GIVEAWAYS_ENDPOINT, FetchAllGiveawaysRequest{}, Server::Drovel)
                            .SendAsync({});
    if (!answer.Response) {
        co_return std::nullopt;
    }
    co_return answer.Response->Data;
}

Task<Redemption::RedemptionResponseDataPtr> GiveawaysService::ClaimBonus(QString bonusId) {
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<ClaimBonusResponse>>(
            CLAIM_BONUS_ENDPOINT, ClaimBonusRequest{.BonusInstanceId = bonusId}, Server::Drovel)
            .SendAsync({});
    // The response and its data are optional separately, so both are tested before the redemption
    // is read; that pointer may itself be null.
    if (!answer.Response || !answer.Response->Data) {
        co_return nullptr;
    }
    co_return answer.Response->Data->RedemptionResponseData;
}

} // namespace Vexlin::Giveaways
