#pragma once

#include "features/home/business/IRewardSpotlightData.h"
#include "features/timedclaimables/business/TimedClaim.h"

#include <optional>

namespace Vexlin::TimedClaimables {

/// A timed reward as the user sees it: whether it can be claimed now, and how long until it can be again.
/// The client decides this from the user's last claim; the server still has the last word on a claim. It is
/// a snapshot: its answers follow the clock, not later server data.
class TimedClaimable : public Home::IRewardSpotlightData {
public:
    static constexpr auto PeriodYear = "year";
    static constexpr auto PeriodMonth = "month";
    static constexpr auto PeriodWeek = "week";
    static constexpr auto PeriodDay = "day";
    static constexpr auto PeriodHour = "hour";
    static constexpr auto Period2xDay = "2xday";
    static constexpr auto Period3xDay = "3xday";
    static constexpr auto Period4xDay = "4xday";
    static constexpr auto Period6xDay = "6xday";
    static constexpr auto Period8xDay = "8xday";
    static constexpr auto Period12xDay = "12xday";
    static constexpr auto PeriodCapNone = "none";
    static constexpr auto PeriodCapYear = "year";
    static constexpr auto PeriodCapMonth = "month";
    static constexpr auto PeriodCapWeek = "week";
    static constexpr auto PeriodCapDay = "day";
    static constexpr auto CUSTOMIZATION_AVATAR_KEY = "avatar";
    static constexpr int UnlimitedClaims = -1;

    /// `claim` is none for a reward the user never claimed.
    TimedClaimable(std::shared_ptr<const TimedClaimableData> data, std::optional<TimedClaim> claim);

    const std::shared_ptr<const TimedClaimableData>& Data() const { return data; }
    const std::optional<TimedClaim>& Claim() const { return claim; }
    const Redemption::RedeemablePtr& GetRedeemable() const { return redeemable; }
    QString Id() const { return data ? data->Id : QString(); }

    bool IsClaimable() const;
    bool CanClaim() const { return IsClaimable(); }
    bool VerifyClaimablePeriod() const;
    bool VerifyClaimablePeriodCap() const;
    bool IsVisible() const;
    bool HasCapPeriod() const;
    bool HitPeriodCap() const;
    int RemainingClaims() const;

    /// Zero or less for a reward that can be claimed now.
    TimeSpan TimeUntilNextClaim() const;
    TimeSpan TimeUntilNextPeriod() const { return CalcTimeUntilNextPeriod(); }
    TimeSpan TimeUntilNextCapPeriod() const { return CalcTimeUntilNextCapPeriod(); }
    /// Until the next slot boundary of `hrsInInterval` hours from 00:00 UTC, whatever the last claim.
    static TimeSpan TimeUntilPeriodInterval(int hrsInInterval);

    QString DisplayName() const { return data ? data->Name : QString(); }
    QString DisplayDesc() const { return data ? data->Description : QString(); }

    /// What it grants, as "100 coins, 2 packs".
    QString GetSpotlightTitle() const override;
    bool GetSpotlightIsClaimable() const override { return IsClaimable(); }
    DateTime GetSpotlightClaimableTime() const override;
    static QString AddToTitle(const QString& title, const QString& locKey, int amount, bool canBePlural);

private:
    /// The same-period test of the period word; none for an unknown word.
    std::optional<bool> IsSamePeriod(const QString& period) const;
    TimeSpan CalcTimeUntilNextPeriod() const;
    TimeSpan CalcTimeUntilNextCapPeriod() const;
    QString Period() const { return data ? data->Period : QString(); }
    QString CapPeriod() const { return data ? data->CapPeriod : QString(); }
    int CapCount() const { return data ? data->CapCount : 0; }

    std::shared_ptr<const TimedClaimableData> data;
    std::optional<TimedClaim> claim;
    Redemption::RedeemablePtr redeemable;
};

using TimedClaimablePtr = std::shared_ptr<TimedClaimable>;

} // namespace Vexlin::TimedClaimables
