/*
 * Fetches and claims awards through AwardsService and keeps the number of claimable ones between
 * calls. The granted awards themselves live in GrantedAwards, which the lookups by set, wave and
 * variant read. Signing out clears both, and a session counter keeps answers that were still under
 * way from filling them again.
 */
#include "features/awards/business/AwardsManager.h"

#include "core/config/GameConfig.h"
#include "core/session/AuthorizationManager.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Awards {

AwardsManager::AwardsManager() {
    AuthorizationManager::SignedOut.Add(this, &AwardsManager::Forget);
}

void AwardsManager::Forget() {
    // Fetches compare this number before and after waiting. One that started at 3 and finds 4
    // drops its answer, because it belongs to the session that ended.
    ++sessionsEnded;
    numClaimableAwards.reset();
    GrantedAwards::Clear();
}

std::optional<int> AwardsManager::Count() const {
    // The count holds only for the app it was stored under; after a switch of app it reads as
    // unknown until it is fetched again.
    return countApp == GameConfig::App() ? numClaimableAwards : std::nullopt;
}

void AwardsManager::SetCount(int count) {
    numClaimableAwards = count;
    countApp = GameConfig::App();
}

// A failed call gives an empty result. The held count and granted awards are not changed by a
// claim, so the caller has to refresh them.
Task<AwardsManager::ClaimResult> AwardsManager::ClaimAward(QString awardId) {
    AwardsService::ClaimAwardRequest request;
    request.AwardId = awardId;
    const auto answer = co_await AwardsService::Instance()->ClaimAward(request);
    if (!answer) {
        co_return ClaimResult{};
    }
    co_return ClaimResult{answer->AwardData, answer->RedemptionResponseData};
}

Task<GrantedAwardsModelPtr> AwardsManager::GetGrantedAwards() {
    const int session = sessionsEnded;
    const auto answer = co_await AwardsService::Instance()->GetGrantedAwards();
    if (answer && session == sessionsEnded) {
        GrantedAwards::SetCurrent(std::make_shared<const GrantedAwardsModel>(answer->GrantedAwards));
    }
    // After a failed or outdated answer this returns what is currently held, so a result does not
    // prove that the fetch succeeded.
    co_return GrantedAwards::Current();
}

// These lookups start no fetch, so their answers are as fresh as the last GetGrantedAwards.
bool AwardsManager::DoesSetHaveClaimableAward(const QString& setId) const {
    return GrantedAwards::DoesSetHaveClaimableAward(setId);
}

bool AwardsManager::DoesWaveHaveClaimableAward(const QString& waveId) const {
    return GrantedAwards::DoesWaveHaveClaimableAward(waveId);
}

bool AwardsManager::DoesVariantHaveClaimableAward(const QString& variantId) const {
    return GrantedAwards::DoesVariantHaveClaimableAward(variantId);
}

Task<std::optional<int>> AwardsManager::FetchNumClaimableCountOnly(bool forceRefresh) {
    if (forceRefresh) {
        const int session = sessionsEnded;
        const std::optional<int> count = co_await AwardsService::Instance()->GetNumClaimableAwardsCountOnly();
        if (count && session == sessionsEnded) {
            SetCount(*count);
        }
    }
    // Without a refresh, or after a failed one, the caller gets the held count, or none if there
    // is none for this app.
    co_return Count();
}

Task<std::optional<int>> AwardsManager::RefreshVariantsAndGetNumClaimableAwards(bool forceRefresh) {
    if (forceRefresh) {
        if (const GrantedAwardsModelPtr awards = co_await GetGrantedAwards()) {
            // This counts variants in the granted awards, while FetchNumClaimableCountOnly stores
            // the service's own number; both write the same field, and the last one wins.
            SetCount(awards->GetNumVariantsWithClaimableAwards());
        }
    }
    co_return Count();
}

Task<QList<AwardModelPtr>> AwardsManager::GetClaimableAwards(int maxCount) {
    QString profileId;
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        profileId = profiles->ProfileId();
    }
    AwardsService::ClaimableAwardRequest request(profileId);
    // Zero or a negative maxCount leaves the request's paging as it was built; 10 asks for page 1
    // with 10 entries.
    if (maxCount > 0) {
        request.Page = 1;
        request.PageCount = maxCount;
    }
    const auto instances = co_await AwardsService::Instance()->GetClaimableAwards(request);
    QList<AwardModelPtr> awards;
    // A failed call is treated as an empty list, so the caller cannot tell it from having no
    // awards.
    for (const SetAwardInstance& instance : instances.value_or(QList<SetAwardInstance>())) {
        awards.append(std::make_shared<AwardModel>(instance));
    }
    co_return awards;
}

Task<std::optional<QList<AwardProgressModelPtr>>>
AwardsManager::GetAwardProgressAsync(std::shared_ptr<AwardsService::AwardProgressRequest> request) {
    QList<AwardProgressModelPtr> progress;
    if (!request) {
        // A null request and a failed call both give an empty list, not an empty optional.
        co_return progress;
    }
    // The coroutine holds its own shared_ptr, so the request stays alive while the call is
    // awaited.
    const auto answer = co_await AwardsService::Instance()->GetAwardsProgress(*request);
    if (answer) {
        for (const AwardProgressData& entry : answer->AwardProgess) {
            progress.append(std::make_shared<AwardProgressModel>(entry));
        }
    }
    co_return progress;
}

} // namespace Vexlin::Awards
