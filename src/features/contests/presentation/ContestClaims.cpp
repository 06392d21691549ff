/*
 * Handles what follows a reward claim: reloading the data, celebrating the reward, or explaining a
 * refusal. A null redemption stands for a claim that brought no reward, in which case the reload
 * runs alone and there is nothing to celebrate. No state is kept between calls.
 */
#include "features/contests/presentation/ContestClaims.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/contests/business/ContestPorts.h"
#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/business/RedemptionThemes.h"

namespace Vexlin::Contests::ContestClaims {

// The arguments are taken by value, since the coroutine still needs them after it has suspended.
// The outcome of the reload is not passed on.
Task<> ReloadAfterClaim(std::shared_ptr<const Redemption::RedemptionResponseData> redemption,
                        std::function<Task<bool>()> reload) {
    if (!redemption) {
        co_await reload();
        co_return;
    }
    const auto profiles = Profile::ProfileManager::Instance();
    // Without a profile manager, a task already completed with false takes its place, so the
    // reload is awaited the same way.
    co_await WhenAll(QList<Task<bool>>{profiles ? profiles->RefreshCurrentProfile(true, false, true)
                                                : Task<bool>::Completed(false),
                                       reload()});
}

Task<> HandleOnClaimed(std::shared_ptr<const Redemption::RedemptionResponseData> redemption) {
    if (!redemption) {
        co_return;
    }
    // The shared redemption is const, so the helper gets a copy of its own.
    co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(
        std::make_shared<Redemption::RedemptionResponseData>(*redemption), false,
        std::make_shared<Redemption::ContestThemeModel>());
    // Follows the celebration, and runs only when experience was gained and the port has been set.
    if (redemption->Xp > 0 && ContestPorts::RefreshMainProgression) {
        co_await ContestPorts::RefreshMainProgression();
    }
}

// The first three codes have fixed localized texts and ignore error; only the default case shows
// it. onAlreadyClaimedClose is used for ALREADY_CLAIMED alone and is dropped unrun otherwise.
void ShowClaimError(ContestsControllerBase& screen, ClaimRewardResultCode code, const QString& error,
                    PopupCallback onAlreadyClaimedClose) {
    using Code = ClaimRewardResultCode;
    const QString name = screen.metaObject()->className();
    switch (code) {
    case Code::NOT_CLAIMABLE:
        screen.ShowError(code, QString(), I2Loc::Get("Contests/MSG_IS_NOT_OVER_TO_CLAIM_REWARD"));
        return;
    case Code::ALREADY_CLAIMED:
        screen.ShowError(code, QString(), I2Loc::Get("Contests/MSG_REWARD_ALREADY_CLAIMED"),
                         std::move(onAlreadyClaimedClose));
        return;
    case Code::NOT_ENOUGH_SCORE:
        screen.ShowError(code, QString(), I2Loc::Get("Contests/MSG_MILESTONES_NOT_ENOUGH_SCORE_TO_CLAIM"));
        return;
    default:
        screen.ShowError(code, ScreenControllerBase::FailureText(name, code, "join contest", error),
                         QString());
        return;
    }
}

} // namespace Vexlin::Contests::ContestClaims
