/*
 * Shows a collector's figures on buttons and opens the matching screen or sheet when one is
 * pressed. Awake ties each button to its feature key; SetData stores the profile and writes the
 * figures that are at hand, while the trophy count is requested separately and arrives later. The
 * press handlers read the stored profile, so they follow the latest SetData. trophyCount holds the
 * cancellation for the pending count, which keeps an older answer from overwriting a newer one.
 */
#include "features/profile/presentation/older/UserStatsWidget.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/store/business/CurrencyStoreHelper.h"
#include "features/timedclaimables/business/TimedClaimableManager.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/utility/UIUtility.h"

#include <limits>

namespace Vexlin::Profile {
namespace {

/// One decimal at most, rounded away from zero, grouped; a currency the profile does not tell is empty.
QString Rounded(double value) {
    // The lowest int marks a currency that is not told. A double holds every int exactly, so the
    // equality test is reliable.
    if (value == std::numeric_limits<int>::min()) {
        return {};
    }
    return UIUtility::FormatRoundedNumber(value, 1, false);
}

} // namespace

void UserStatsWidget::Awake() {
    HandleButtonFeatureState(cardCountButton.GetRef(), FeatureStateSettings::FEATURE_KEY_COLLECTION,
                             [this] { HandleCardCount(); });
    HandleButtonFeatureState(coinsButton.GetRef(), {}, [this] { HandleCoins(); });
    HandleButtonFeatureState(diamondsButton.GetRef(), FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE,
                             [] { Store::CurrencyStoreHelper::Navigate({}, false); });
    HandleButtonFeatureState(collectionScoreButton.GetRef(), FeatureStateSettings::FEATURE_KEY_COLLECTION,
                             [this] { HandleCollectionScore(); });
    HandleButtonFeatureState(xpButton.GetRef(), FeatureStateSettings::FEATURE_KEY_COLLECTION,
                             [] { ProfileActions::OpenOverallXP(); });
    HandleButtonFeatureState(trophiesButton.GetRef(), FeatureStateSettings::FEATURE_KEY_AWARDS,
                             [this] { HandleTrophies(); });
}

bool UserStatsWidget::SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) {
    // Cancelled before the model is tested, so even a call without a profile stops a pending
    // count. The stored profile and the figures already shown stay in that case.
    trophyCount.Cancel();
    if (!model) {
        return true;
    }
    profileViewModel = model;
    const ProfileModelPtr own = ProfileManager::CurrentProfile();
    // On the user's own page the count comes from the current profile's instances, or is 0 without
    // one; for another collector it is the total carried by the model.
    const double cards =
        isLocalUser ? (own ? own->TotalInstanceCollectibleCount() : 0) : model->TotalCollectibleCount;
    SetButtonText(cardCountButton.GetRef(), StringAndParams::Raw(Rounded(cards)));
    SetButtonText(coinsButton.GetRef(), StringAndParams::Raw(Rounded(model->Coins)));
    SetButtonText(diamondsButton.GetRef(), StringAndParams::Raw(Rounded(model->Gems)));
    SetButtonText(collectionScoreButton.GetRef(),
                  StringAndParams::Raw(UIUtility::FormatNumber(model->CollectionScore, 2)));
    SetButtonText(xpButton.GetRef(), StringAndParams::Raw(UIUtility::FormatNumber(model->XP, 0)));
    LoadTrophyCount(model->Id);
    // Replacing edits a string in place, so it works on a fresh one and the template keeps its
    // "{0}" for the next call.
    tradeRatingText.SetText(QString(tradeRatingTemplate)
                                .replace("{0}", UIUtility::FormatRoundedNumber(model->TradeScore, 1, false)));
    ratingsCountText.SetText(UIUtility::FormatRoundedNumber(model->TradeRatingCount, 0));
    // The press opens overall XP without naming a profile, so it is enabled only on the user's own
    // page.
    xpButton.SetInteractable(isLocalUser);
    return true;
}

// Shows "0" under a loading screen until the count arrives. With an empty id, no manager or no
// answer, the "0" stays and the loading screen is still hidden at the end. The id is taken by
// value so that it outlives the wait.
Task<> UserStatsWidget::LoadTrophyCount(QString profileId) {
    trophiesLoadingScreen->ShowDefault(true);
    SetButtonText(trophiesButton.GetRef(), StringAndParams::Raw("0"));
    const CancellationToken token = trophyCount.Renew();
    const auto trophies = Trophies::TrophyManager::Instance();
    const std::optional<int> count = !profileId.isEmpty() && trophies
                                         ? co_await trophies->GetTrophyCountAsync(profileId, token)
                                         : std::nullopt;
    // A count that arrives after cancellation is dropped, since the button may already belong to
    // another profile.
    if (count && !token.IsCancelled()) {
        SetButtonText(trophiesButton.GetRef(), StringAndParams::Raw(UIUtility::FormatNumber(*count, 0)));
    }
    trophiesLoadingScreen->Hide();
}

void UserStatsWidget::HandleCardCount() {
    if (!profileViewModel) {
        return;
    }
    ProfileActions::OpenCollection(*profileViewModel);
    ProfileActions::Track(IsOwn(profileViewModel) ? "cards_owned" : "opp.cards_owned");
}

Task<> UserStatsWidget::HandleCoins() {
    TimedClaimables::TimedClaimablePtr claimable;
    {
        // The guard lives across the wait and ends with this inner block, before the sheet is
        // shown.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen({.ShowOverlay = false});
        if (const auto manager = TimedClaimables::TimedClaimableManager::Instance()) {
            claimable = co_await manager->FetchCurrentTimedClaimableAsync();
        }
    }
    if (const auto sheets = BottomSheetFactory::Instance()) {
        // A waiting time is passed only when there is a claimable that cannot be claimed yet. One
        // that is ready and none at all both give an empty value.
        sheets->ShowEarnFreeCoinsBottomSheet(claimable && !claimable->IsClaimable()
                                                 ? std::optional<TimeSpan>(claimable->TimeUntilNextClaim())
                                                 : std::nullopt);
    }
    ProfileActions::Track("coin_wallet.add_currency.clicked");
}

void UserStatsWidget::HandleCollectionScore() {
    if (profileViewModel) {
        // The sheet gets the stored profile's total, which on the user's own page is not the
        // source of the number on the card button.
        ProfileActions::ShowCollectionScoreSheet(profileViewModel->CollectionScore,
                                                 profileViewModel->TotalCollectibleCount);
    }
}

void UserStatsWidget::HandleTrophies() {
    if (!profileViewModel) {
        return;
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    ProfileScreens::GetUserTrophyScreen(*profileViewModel));
    ProfileActions::Track("profile.trophy");
}

} // namespace Vexlin::Profile
