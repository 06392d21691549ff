#pragma once

#include "core/config/GameConfig.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/awards/data/AwardsService.h"
#include "features/awards/data/GrantedAwards.h"

namespace Vexlin::Awards {

/// What every award screen and badge goes through: claiming, the user's claimable awards and their count,
/// the sets, waves and variants that hold one, and each set's progress. Failures come back as neutral
/// results; what it knows lasts until a sign-out or an edition switch.
class AwardsManager : public StartupSingleton<AwardsManager>, public IStartupSystemAsync {
public:
    using ClaimResult = std::pair<SetAwardInstancePtr, std::shared_ptr<Redemption::RedemptionResponseData>>;

    AwardsManager();

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    /// (null, null) when the claim failed.
    Task<ClaimResult> ClaimAward(QString awardId);
    /// The earlier model, possibly null, after a failure.
    Task<GrantedAwardsModelPtr> GetGrantedAwards();
    bool DoesSetHaveClaimableAward(const QString& setId) const;
    bool DoesWaveHaveClaimableAward(const QString& waveId) const;
    bool DoesVariantHaveClaimableAward(const QString& variantId) const;
    /// The server's count of claimable instances; asked only when forced.
    Task<std::optional<int>> FetchNumClaimableCountOnly(bool forceRefresh);
    /// The number of variants with a granted award; fetched only when forced.
    Task<std::optional<int>> RefreshVariantsAndGetNumClaimableAwards(bool forceRefresh);
    /// The earliest earned first; `maxCount` above 0 limits the page.
    Task<QList<AwardModelPtr>> GetClaimableAwards(int maxCount);
    /// Fits a paged list as its data source; empty after a failure.
    Task<std::optional<QList<AwardProgressModelPtr>>>
    GetAwardProgressAsync(std::shared_ptr<AwardsService::AwardProgressRequest> request);

private:
    void Forget();
    /// The count belongs to the edition it was fetched in.
    std::optional<int> Count() const;
    void SetCount(int count);

    std::optional<int> numClaimableAwards;
    GameConfig::AppName countApp{};
    /// Counts the sign-outs, so that an answer asked for before one is not kept for the next user.
    int sessionsEnded = 0;
};

} // namespace Vexlin::Awards
