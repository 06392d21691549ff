#pragma once

#include "features/profile/data/ProfileData.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin::TimedClaimables {

/// A free reward that the server offers again every period: how often, how many times within a longer cap
/// period, and what it grants.
struct TimedClaimableData {
    RECORD(TimedClaimableData);
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(QString, Status, "status");
    FIELD(QString, Name, "name");
    FIELD(QString, Description, "des");
    FIELD(QString, InternalTag, "internal_tag");
    /// "hour", "day", "2xday"... "week", "month" or "year".
    FIELD(QString, Period, "period");
    /// "none", "year", "month", "week" or "day".
    FIELD(QString, CapPeriod, "cap_period");
    /// The most claims within a cap period; 0 or less for no cap.
    FIELD(int, CapCount, "cap_count");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, Redeemable, "redeemable");
    /// Listed while it waits, so that its countdown can show.
    FIELD(bool, ShowNextClaimableTime, "show_next_claimable_time");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
};

/// One user's claims of one timed reward.
struct TimedClaimData {
    RECORD(TimedClaimData);
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(QString, ProfileId, "profile_id");
    /// UTC.
    FIELD(QString, LastClaimedDate, "last_claimed");
    FIELD(int, TotalClaimedCount, "total_claimed_count");
    /// The claims within the cap period of the last one.
    FIELD(int, PeriodClaimedCount, "period_claimed_count");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
    FIELD(std::shared_ptr<TimedClaimableData>, TimedClaimableData, "timed_claimable");
};

struct TimedClaimablesRequest {
    RECORD(TimedClaimablesRequest);
    FIELD(QString, ProfileId, "profile_id");
};

struct TimedClaimableResponse {
    RECORD(TimedClaimableResponse);
    /// In the server's order.
    FIELD(std::optional<QList<TimedClaimableData>>, TimedClaimables, "timed_claimables");
    /// By timed-reward id; a reward without an entry was never claimed.
    FIELD(std::optional<StringMap<TimedClaimData>>, TimedClaims, "timed_claims_dict");
};

struct TimedClaimRequest {
    RECORD(TimedClaimRequest);
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, TimedClaimableId, "timed_claimable_id");
};

struct TimedClaimResponse {
    RECORD(TimedClaimResponse);
    FIELD(std::shared_ptr<TimedClaimData>, TimedClaimData, "timed_claim");
    FIELD(Redemption::RedemptionResponseDataPtr, RedemptionData, "redemption_response");
    FIELD(std::shared_ptr<Profile::ProfileData>, UserProfile, "user_profile");
};

} // namespace Vexlin::TimedClaimables
