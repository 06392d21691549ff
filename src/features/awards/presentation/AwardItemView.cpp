/*
 * Shows one award in a cell and carries its claim through. Filling the cell reads the status and
 * expiry from the model once, then picks the matching look and the date line or countdown. A tap
 * on the claim button runs the claim apart from the view, on the award that was tapped; afterwards
 * the cell is redrawn only if it still shows that award. The claim puts the new instance into the
 * shared model, which is where the redraw finds the claimed state.
 */
#include "features/awards/presentation/AwardItemView.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/time/DateTimeUtility.h"
#include "engine/controls/Button.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/typography/TextItem.h"
#include "features/awards/business/AwardsManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Awards {
namespace {

constexpr auto CardCacheTag = "AwardItemView";

void ShowGeneralServerError() {
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

/// How far a claim came: refused, or granted and then delivered or not.
enum class ClaimOutcome { Refused, Undelivered, Delivered };

/// Claims the award and hands over what it brought: the celebration, the award's new state and the profile.
/// It runs to the end even when the view that asked has gone meanwhile, so a reward that the server granted
/// always reaches the profile.
Task<ClaimOutcome> ClaimAndDeliver(AwardModelPtr award) {
    AwardsManager::ClaimResult result;
    {
        // The guard lives only in this block, so the loading screen is released before the
        // celebration starts.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        result = co_await AwardsManager::Instance()->ClaimAward(award->InstanceId());
    }
    const auto [instance, redemption] = result;
    // Both halves are needed from here on; a refused claim leaves the award's state as it was.
    if (!instance || !redemption) {
        co_return ClaimOutcome::Refused;
    }
    // A user who leaves the celebration for a set's screen has had the rewards all the same: only a claim
    // that brought nothing failed.
    using Outcome = Redemption::RedemptionAcquisitionHelper::AcquireOutcome;
    const Outcome delivery =
        co_await Redemption::RedemptionAcquisitionHelper::Acquire(redemption, false, nullptr);
    // Done even when nothing was delivered, because the server has already granted the claim and
    // the award can no longer be shown as claimable.
    award->ReplaceAwardInstance(instance);
    if (delivery == Outcome::NothingDelivered) {
        co_return ClaimOutcome::Undelivered;
    }
    if (const auto profiles = Profile::ProfileManager::Instance(); profiles && redemption->UserProfile) {
        profiles->UpdateCurrentUserProfile(redemption->UserProfile, true, true);
    }
    // Only a claim that brought XP asks for the progression; its result is not used here.
    if (redemption->Xp > 0 && Progression::ProgressionManager::Instance()) {
        Progression::ProgressionManager::Instance()->GetMainCurrentProgression();
    }
    co_return ClaimOutcome::Delivered;
}

QString Timestamp(DateTime time) {
    return UIUtility::GetTimestampFromUtc(time, UIUtility::DateAbbreviationType::None);
}

} // namespace

void AwardItemView::Awake() {
    // The lambda makes a plain handler of the coroutine, whose Task nobody awaits.
    if (claimButton) {
        claimButton->Clicked.Add(this, [this] { OnClaimClicked(); });
    }
    if (expandButton) {
        expandButton->Clicked.Add(this, &AwardItemView::OnExpandClicked);
    }
}

void AwardItemView::OnDestroy() {
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        // The tag is one constant for all these views, so destroying one clears the card cache for
        // the others too.
        if (auto* cache = cards->GetCache(CardCacheTag)) {
            cache->Clear();
        }
    }
}

void AwardItemView::Initialize(const AwardModelPtr& awardModel, OwnedCallback<> onClaimSuccess, int count,
                               bool trackOrigin) {
    UpdateValues(awardModel, count);
    OnClaimSuccess = std::move(onClaimSuccess);
    trackClaimOrigin = trackOrigin;
}

void AwardItemView::UpdateValues(const AwardModelPtr& awardModel, int count) {
    if (!awardModel) {
        VELog::LogError("Attempting to initialize with a null award model!");
        return;
    }
    model = awardModel;
    // A count of -1 means "leave the title alone", which the redraws after a claim rely on.
    if (pluralizedAwardTitle && count != -1) {
        pluralizedAwardTitle->SetText(I2Loc::GetPlural("Awards/AWARDS_PLURAL", count));
    }
    if (redeemableItemPanel) {
        redeemableItemPanel->Init(model->GetRedeemable(), true, CardCacheTag);
    }
    title.SetText(model->Title());
    const AwardStatus status = model->Status();
    const QString text =
        model->DetailedText().isEmpty() ? I2Loc::Get("Sets/DEFAULT_SET_AWARD_DESC") : model->DetailedText();
    // Only an award still open is described; for the other states the text is cleared, so a reused
    // cell does not keep an old one.
    description.SetText(status == AwardStatus::Available ? text : QString(""));
    const DateTime expiry = model->ExpirationTime();
    // The minimum date means no expiry. Without the first test it would lie before now and make
    // such an award look expired.
    const bool expired = !expiry.IsMinValue() && expiry < DateTimeUtility::UtcNow();
    ShowLook(status, expired);
    ShowDateLine(status, expired);
}

void AwardItemView::UpdateValues(const SetAwardInstancePtr& awardInstance) {
    if (!model) {
        return;
    }
    model->ReplaceAwardInstance(awardInstance);
    // The same model is shown again, now with the new instance behind its status and dates.
    UpdateValues(model, -1);
}

// Exactly one of the three looks is on. An Available award past its expiry gets the expired look,
// and so does a Claimed one; a Claimable award keeps the claim look even after its expiry date.
void AwardItemView::ShowLook(AwardStatus status, bool expired) {
    const bool active = status == AwardStatus::Available && !expired;
    const bool claimable = status == AwardStatus::Claimable;
    activeRoot.SetActive(active);
    for (const Ref<SceneObject>& part : claimObjects) {
        part->SetActive(claimable);
    }
    expiredRoot.SetActive(!active && !claimable);
}

void AwardItemView::ShowDateLine(AwardStatus status, bool expired) {
    if (!timer) {
        return;
    }
    // Stopped first, as several paths below start no new countdown and the previous one would run
    // on.
    timer->StopCountdown();
    const DateTime expiry = model->ExpirationTime();
    const DateTime giveOut = model->GiveOutTime();
    const DateTime now = DateTimeUtility::UtcNow();
    std::optional<QString> key;
    DateTime time;
    switch (status) {
    case AwardStatus::Available:
        if (!expiry.IsMinValue()) {
            // Take an expiry on the 10th and a give-out on the 12th. Before the 10th an immediate
            // award counts down to the 10th and a timed one to the 12th; after it, both show the
            // expired text with the 10th.
            key = expired ? "Awards/AWARDS_EXPIRED"
                          : (model->CanClaimImmediately() ? "Common/Expires In" : "Awards/REWARDS_IN");
            time = expired || model->CanClaimImmediately() ? expiry : giveOut;
        } else if (!model->CanClaimImmediately()) {
            key = giveOut < now ? "Awards/IN_PROGRESS" : "Awards/REWARDS_IN";
            time = giveOut < now ? DateTime::MinValue() : giveOut;
        }
        break;
    case AwardStatus::Expired:
        key = "Awards/AWARDS_EXPIRED";
        // The give-out time stands in when the award had no expiry.
        time = expiry.IsMinValue() ? giveOut : expiry;
        break;
    case AwardStatus::Claimable:
        key = "Awards/EARNED";
        time = model->EarnedAt();
        break;
    case AwardStatus::Claimed:
        key = "Awards/CLAIMED";
        time = model->ClaimedAt();
        break;
    }
    for (const Ref<SceneObject>& part : timerObjects) {
        part->SetActive(key.has_value());
    }
    if (!key) {
        return;
    }
    // A moment already past gets fixed text, with its timestamp unless it is the minimum date;
    // only a future one starts the countdown below.
    if (time <= now) {
        if (timerText) {
            timerText->SetText(time.IsMinValue() ? I2Loc::Get(*key) : I2Loc::Get(*key, {Timestamp(time)}));
        }
        return;
    }
    // Chosen now for the end of the countdown: an immediate award has then expired, while a timed
    // one is being given out.
    const QString completed = model->CanClaimImmediately()
                                  ? I2Loc::Get("Awards/AWARDS_EXPIRED", {Timestamp(time)})
                                  : I2Loc::Get("Awards/IN_PROGRESS");
    timer->StartTimer(time, I2Loc::Get(*key), completed);
}

void AwardItemView::TrackAward(const QString& eventName) const {
    if (!model) {
        return;
    }
    // The award may have no reward bundle, in which case the type is sent as a null string.
    const Redemption::RedeemablePtr& redeemable = model->GetRedeemable();
    AnalyticsManager::ImmediateTrackEventMetadata(
        eventName, {{"award_id", model->InstanceId()},
                    {"award_distribution_type", model->CanClaimImmediately() ? "immediate" : "timed"},
                    {"redeemable_type", redeemable ? redeemable->AnalyticsType() : QString()}});
}

void AwardItemView::OnExpandClicked() {
    ExpandButtonClicked.Raise();
    TrackAward("sets.view_more_award_details");
}

Task<> AwardItemView::OnClaimClicked() {
    if (!model || !AwardsManager::Instance()) {
        co_return;
    }
    // The model is the one tapped, whatever the cell shows once the claim and its celebration are over.
    const AwardModelPtr claimed = model;
    const ClaimOutcome outcome = co_await ClaimAndDeliver(claimed);
    if (outcome == ClaimOutcome::Refused) {
        ShowGeneralServerError();
        co_return;
    }
    // The cell may have been given another award during the wait, and that one must not be
    // overwritten.
    if (model == claimed) {
        UpdateValues(claimed, -1);
        if (layoutGroup) {
            // The redraw can change the texts and the visible parts, so the layout is computed
            // anew.
            LayoutRebuilder::ForceRebuild(layoutGroup.GetRef());
        }
    }
    // Checked after the redraw: the cell already shows the claimed state, but neither the success
    // callback nor the claim event follows.
    if (outcome == ClaimOutcome::Undelivered) {
        ShowGeneralServerError();
        co_return;
    }
    if (OnClaimSuccess) {
        OnClaimSuccess();
    }
    // Views set up with `trackOrigin` do not send this event.
    if (!trackClaimOrigin) {
        TrackAward("sets.claim_award");
    }
}

} // namespace Vexlin::Awards
