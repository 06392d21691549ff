#pragma once

#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "features/awards/data/AwardRecords.h"

namespace Vexlin::Awards {

/// The server client for set awards: claiming one, the user's earned and claimable awards with their count,
/// and the progress towards each set's award. A failure shows the server-error popup and answers null.
class AwardsService : public Service<AwardsService> {
public:
    static constexpr auto CLAIM_AWARDS_ENDPOINT = "collections://set_award_instance/claim";
    static constexpr auto GRANTED_AWARDS_ENDPOINT = "collections://set_award_instance/granted_awards";
    static constexpr auto CLAIMABLE_AWARDS_ENDPOINT = "collections://set_award_instance/find";
    static constexpr auto AWARDS_PROGRESS_ENDPOINT = "collections://set_award/progress";
    static constexpr auto AWARD_COUNT_ENDPOINT = "collections://set_award_instance/claimable_count";
    static constexpr auto PROFILE_ID_FILTER_KEY = "profile_id";
    static constexpr auto INSTANCE_STATUS_FILTER_KEY = "instance_status";
    static constexpr auto EARNED_AT_SORT_KEY = "earned_at";
    static constexpr auto AWARD_PROGRESS_SEARCH_KEY = "title";

    struct ClaimAwardRequest : Request {
        RECORD(ClaimAwardRequest, Request);
        FIELD(QString, AwardId, "set_award_instance_id");
    };

    struct ClaimAwardResponseData {
        RECORD(ClaimAwardResponseData);
        FIELD(std::shared_ptr<SetAwardInstance>, AwardData, "set_award_instance");
        FIELD(std::shared_ptr<Redemption::RedemptionResponseData>, RedemptionResponseData,
              "redemption_result");
        FIELD(Value, OwnershipInfo, "ownership_information");
    };

    struct GrantedAwardResponseData {
        RECORD(GrantedAwardResponseData);
        FIELD(QList<GrantedAwardData>, GrantedAwards, "granted_set_awards");
    };

    /// The user's earned, unclaimed awards, the earliest first.
    struct ClaimableAwardRequest : PagedRequest {
        RECORD(ClaimableAwardRequest, PagedRequest);
        ClaimableAwardRequest() = default;
        explicit ClaimableAwardRequest(const QString& profileId);
    };

    struct ClaimableAwardResponseData {
        RECORD(ClaimableAwardResponseData);
        FIELD(QList<SetAwardInstance>, Awards, "set_award_instances");
    };

    /// Progress of every set, narrowed to award titles like the term when there is one.
    struct AwardProgressRequest : PagedRequest {
        RECORD(AwardProgressRequest, PagedRequest);
        AwardProgressRequest() = default;
        explicit AwardProgressRequest(const QString& searchTerm);
    };

    struct AwardProgressResponseData {
        RECORD(AwardProgressResponseData);
        FIELD(QList<AwardProgressData>, AwardProgess, "awards_in_progress");
    };

    Task<std::shared_ptr<ClaimAwardResponseData>> ClaimAward(ClaimAwardRequest request);
    Task<std::shared_ptr<GrantedAwardResponseData>> GetGrantedAwards();
    Task<std::optional<QList<SetAwardInstance>>> GetClaimableAwards(ClaimableAwardRequest request);
    Task<std::shared_ptr<AwardProgressResponseData>> GetAwardsProgress(AwardProgressRequest request);
    Task<std::optional<int>> GetNumClaimableAwardsCountOnly();
};

} // namespace Vexlin::Awards
