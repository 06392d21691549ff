/*
 * Turns each call on the progressions service into one request and reduces the answer to what its
 * caller needs. The calls that read an instance pass through InstanceOf, which gives a plain
 * pointer, while counts and lists come back as optionals so that "no answer" stays apart from zero
 * or empty. The two claims skip this reduction and hand over the whole answer. No call depends on
 * an earlier one having been made.
 */
#include "features/progression/data/ProgressionService.h"

#include "core/network/Drovel.h"
#include "engine/records/Json.h"

namespace Vexlin::Progression {
namespace {

// Folds two cases into null: an answer without data, and data without an instance. Callers cannot
// tell them apart. The returned pointer shares ownership, so the record stays alive after the
// response is gone.
ProgressionInstancePtr
InstanceOf(const std::optional<ProgressionService::ProgressionInstanceResponse>& data) {
    return data && data->ProgressionInstance ? data->ProgressionInstance : nullptr;
}

} // namespace

Task<std::optional<int>> ProgressionService::AutoJoinProgressions() {
    const auto result = co_await Drovel::Get<ProgressionCountResponse>(PROGRESSION_AUTO_JOIN_ENDPOINT);
    // No data gives an empty optional, while a user who joined nothing gets 0.
    if (!result.Data) {
        co_return std::nullopt;
    }
    co_return result.Data->Count;
}

Task<ProgressionInstancePtr> ProgressionService::GetProgressionSummary() {
    const auto result = co_await Drovel::Get<ProgressionInstanceResponse>(PROGRESSION_SUMMARY_ENDPOINT);
    co_return InstanceOf(result.Data);
}

Task<ProgressionInstancePtr>
ProgressionService::GetProgressionInstanceForProgressionId(QString progressionInstanceId) {
    const auto result = co_await Drovel::Post<ProgressionInstanceResponse>(
        PROGRESSION_CURRENT_INSTANCE_ENDPOINT,
        ProgressionInstanceRequest{.ProgressionInstanceId = progressionInstanceId});
    co_return InstanceOf(result.Data);
}

Task<std::optional<QList<ProgressionInstanceDTO>>> ProgressionService::GetProgressionHub() {
    const auto result = co_await Drovel::Get<ProgressionResponse>(MY_PROGRESSION_ENDPOINT);
    if (!result.Data) {
        co_return std::nullopt;
    }
    // The list is itself optional, so an answer that leaves it out also gives none; an empty list
    // means that the server sent one with no seasons.
    co_return result.Data->ProgressionInstances;
}

Task<std::optional<ProgressionService::VipProgressionResponse>> ProgressionService::GetVipProgression() {
    // The request's defaults do the work: they ask for the "vip" tracked value and for the daily
    // login. A present result can still lack its list or its login, so check each on its own.
    const auto result =
        co_await Drovel::Post<VipProgressionResponse>(MY_VIP_PROGRESSION_ENDPOINT, VipProgressionRequest{});
    co_return result.Data;
}

Task<ProgressionService::ClaimAnswer> ProgressionService::ClaimLevelAsync(QString progressionInstanceId,
                                                                          QString levelDefinitionId) {
    co_return co_await Drovel::PostForAnswer<ProgressionClaimData>(
        PROGRESSION_CLAIM_ENDPOINT, ProgressionClaimRequest{.ProgressionInstanceId = progressionInstanceId,
                                                            .LevelDefinitionId = levelDefinitionId});
}

Task<ProgressionService::ClaimAnswer>
ProgressionService::ClaimBonusLevelAsync(QString progressionInstanceId) {
    co_return co_await Drovel::PostForAnswer<ProgressionClaimData>(
        PROGRESSION_BONUS_LEVEL_CLAIM_ENDPOINT,
        ProgressionBonusLevelClaimRequest{.ProgressionInstanceId = progressionInstanceId});
}

Task<ProgressionInstancePtr> ProgressionService::GetProgressionInstanceForProfile(QString profileId) {
    const auto result = co_await Drovel::Post<ProgressionInstanceResponse>(
        PROGRESSION_GET_PROFILE_ENDPOINT, ProgressionProfileRequest{.ProfileId = profileId});
    co_return InstanceOf(result.Data);
}

Task<std::optional<int>> ProgressionService::GetClaimableProgressionCountOnly(CancellationToken token) {
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<ProgressionCountResponse>>(
                            PROGRESSION_CLAIMABLE_COUNT_ENDPOINT, Server::Drovel, {})
                            .SendAsync(token);
    // This must come before the answer is read. A cancelled request may have no response either,
    // and would otherwise be reported as 0, a real count to the caller. So a cancelled call gives
    // none, a failed one gives 0, and an answer of 3 gives 3.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    if (!answer.Response || !answer.Response->Data) {
        co_return 0;
    }
    co_return answer.Response->Data->Count;
}

} // namespace Vexlin::Progression
