#pragma once

#include "core/network/ServerResult.h"
#include "core/network/Service.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/progression/data/ProgressionRecords.h"
#include "features/store/data/PurchasingError.h"
#include "features/store/data/StoreService.h"

#include <optional>

namespace Vexlin::Progression {

/// The client of the progressions service. It keeps no state and shows nothing: a record that did not come
/// is null, and the claim and purchase callers decide what the user sees.
class ProgressionService : public Service<ProgressionService> {
public:
    static constexpr auto MY_PROGRESSION_ENDPOINT = "progressions://progression_instances/my_progression";
    static constexpr auto MY_VIP_PROGRESSION_ENDPOINT =
        "progressions://progression_instances/my_progressions";
    static constexpr auto PROGRESSION_SUMMARY_ENDPOINT = "progressions://progression_instances/my_summary";
    static constexpr auto PROGRESSION_CLAIM_ENDPOINT = "progressions://progression_instances/claim";
    static constexpr auto PROGRESSION_BONUS_LEVEL_CLAIM_ENDPOINT =
        "progressions://progression_instances/claim_bonus_reward";
    static constexpr auto PROGRESSION_PURCHASE_ENDPOINT = "progressions://progression_instances/purchase";
    static constexpr auto PROGRESSION_GET_PROFILE_ENDPOINT =
        "progressions://progression_instances/get_profile";
    static constexpr auto PROGRESSION_CURRENT_INSTANCE_ENDPOINT =
        "progressions://progression_instances/current_instance";
    static constexpr auto PROGRESSION_AUTO_JOIN_ENDPOINT = "progressions://progression_instances/auto_join";
    static constexpr auto PROGRESSION_CLAIMABLE_COUNT_ENDPOINT =
        "progressions://progression_instances/claimable_count";
    static constexpr auto DEFAULT_TRACKED_VALUE = "xp";
    static constexpr auto TRACKED_VALUE_VIP = "vip";
    static constexpr auto PLATFORM = "android";

    struct ProgressionInstanceRequest {
        RECORD(ProgressionInstanceRequest);
        FIELD(QString, ProgressionInstanceId, "progression_instance_id");
    };

    struct ProgressionClaimRequest {
        RECORD(ProgressionClaimRequest);
        FIELD(QString, ProgressionInstanceId, "progression_instance_id");
        FIELD(QString, LevelDefinitionId, "level_definition_id");
    };

    struct ProgressionBonusLevelClaimRequest {
        RECORD(ProgressionBonusLevelClaimRequest);
        FIELD(QString, ProgressionInstanceId, "progression_instance_id");
    };

    /// A purchase with coins or gems; a platform purchase has the receipt added by the purchase flow.
    struct ProgressionPurchaseRequest {
        RECORD(ProgressionPurchaseRequest);
        FIELD(QString, Platform, "platform", PLATFORM);
        FIELD(QString, ProgressionDefinitionId, "progression_definition_id");
    };

    struct VipProgressionRequest {
        RECORD(VipProgressionRequest);
        FIELD(bool, WithDailyLogin, "with_daily_login", true);
        FIELD(QString, TrackedValue, "tracked_value", TRACKED_VALUE_VIP);
    };

    struct ProgressionProfileRequest {
        RECORD(ProgressionProfileRequest);
        FIELD(QString, ProfileId, "profile_id");
        FIELD(QString, TrackedValue, "tracked_value", DEFAULT_TRACKED_VALUE);
    };

    struct ProgressionInstanceResponse {
        RECORD(ProgressionInstanceResponse);
        FIELD(std::shared_ptr<ProgressionInstanceDTO>, ProgressionInstance, "progression_instance");
    };

    struct ProgressionResponse {
        RECORD(ProgressionResponse);
        FIELD(std::optional<QList<ProgressionInstanceDTO>>, ProgressionInstances, "progression_instances");
    };

    struct VipProgressionResponse {
        RECORD(VipProgressionResponse);
        FIELD(std::optional<QList<ProgressionInstanceDTO>>, ProgressionInstances, "progression_instances");
        FIELD(std::optional<ProfileDailyLoginDTO>, ProfileDailyLogin, "profile_daily_login");
    };

    struct ProgressionCountResponse {
        RECORD(ProgressionCountResponse);
        FIELD(int, Count, "count");
    };

    struct ProgressionPurchaseResponse : Store::StoreService::PurchaseResponseBase {
        RECORD(ProgressionPurchaseResponse, Store::StoreService::PurchaseResponseBase);
    };

    using PurchaseResult = Store::ResponseIapCbData<ProgressionPurchaseResponse>;
    using ClaimAnswer = ResponseInfo<Response<ProgressionClaimData>>;

    /// The number joined; none without an answer.
    Task<std::optional<int>> AutoJoinProgressions();
    Task<ProgressionInstancePtr> GetProgressionSummary();
    Task<ProgressionInstancePtr> GetProgressionInstanceForProgressionId(QString progressionInstanceId);
    /// Running and ended seasons, in the server's order; none without an answer.
    Task<std::optional<QList<ProgressionInstanceDTO>>> GetProgressionHub();
    Task<std::optional<VipProgressionResponse>> GetVipProgression();
    /// The whole answer, so that the caller can read the server's refusal.
    Task<ClaimAnswer> ClaimLevelAsync(QString progressionInstanceId, QString levelDefinitionId);
    /// Names the instance alone: the bonus level has no level id to send.
    Task<ClaimAnswer> ClaimBonusLevelAsync(QString progressionInstanceId);
    Task<ProgressionInstancePtr> GetProgressionInstanceForProfile(QString profileId);
    /// None only when `token` was cancelled; 0 without an answer.
    Task<std::optional<int>> GetClaimableProgressionCountOnly(CancellationToken token = {});
};

} // namespace Vexlin::Progression
