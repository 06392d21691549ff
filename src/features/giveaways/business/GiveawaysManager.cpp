/*
 * Carries a bonus from the server's list to an acquired reward. Every instance is wrapped in a
 * model, the sign-up ones are offered one by one, and a claimed one hands its redemption to the
 * acquisition helper. Profile and progression are refreshed only once that helper reports success.
 * No step keeps state, so each works from its arguments and answers a failure with false or an
 * empty optional.
 */
#include "features/giveaways/business/GiveawaysManager.h"

#include "core/logging/VELog.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/info/SignupGiveawaysBonusPopup.h"

namespace Vexlin::Giveaways {

Task<bool> GiveawaysManager::FetchGiveawaysAsync() {
    const auto answer = co_await GiveawaysService::Instance()->FetchAllGiveaways();
    co_return co_await HandleBonusInstances(answer ? answer->BonusInstanceDatas : std::nullopt);
}

// An empty list still gives true, as false stands for no list at all. The outcome of each offer is
// dropped, so a bonus that was not claimed does not hold back the next one.
Task<bool> GiveawaysManager::HandleBonusInstances(std::optional<QList<BonusInstanceData>> instances) {
    if (!instances) {
        co_return false;
    }
    QList<BonusModel> bonuses;
    for (const BonusInstanceData& instance : *instances) {
        bonuses.append(BonusModel(instance));
    }
    for (const BonusModel& bonus : bonuses) {
        if (bonus.IsSignupBonus()) {
            co_await HandleSignupBonus(bonus);
        }
    }
    co_return true;
}

Task<bool> GiveawaysManager::HandleSignupBonus(BonusModel bonus) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<SignupGiveawaysBonusPopup> popup =
        popups ? popups->InstantiateSignupGiveawaysBonusPopup() : nullptr;
    if (!popup) {
        co_return false;
    }
    // A popup that went without a claim is gone already.
    if (!co_await popup->WaitForClaim()) {
        co_return false;
    }
    // After a claim the popup is still there, and its removal is left to this method.
    Destroy(popup->Object());

    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const std::optional<Redemption::RedemptionResponse> claim = co_await ClaimBonus(bonus.Id());
    // Hidden before the answer is looked at, so a failed claim leaves no loading screen and the
    // acquisition runs without one.
    loading.Hide();
    if (!claim) {
        co_return false;
    }

    const Redemption::RedemptionResponseDataPtr& redemption = claim->GetRedemptionResponseData();
    const bool acquired =
        co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(redemption, false, nullptr);
    if (acquired) {
        if (redemption->UserProfile) {
            Profile::ProfileManager::Instance()->UpdateCurrentUserProfile(redemption->UserProfile, true,
                                                                          true);
        }
        // The hook is tested as well as the amount, because calling an empty std::function throws.
        if (redemption->Xp > 0 && RefreshMainProgression) {
            co_await RefreshMainProgression();
        }
    }
    co_return acquired;
}

Task<std::optional<Redemption::RedemptionResponse>> GiveawaysManager::ClaimBonus(QString bonusId) {
    if (bonusId.isEmpty()) {
        VELog::LogWarning("GiveawaysManager.ClaimBonus : Invalid bonusId");
        co_return std::nullopt;
    }
    Redemption::RedemptionResponseDataPtr data = co_await GiveawaysService::Instance()->ClaimBonus(bonusId);
    if (!data) {
        co_return std::nullopt;
    }
    co_return Redemption::RedemptionResponse(std::move(data));
}

} // namespace Vexlin::Giveaways
