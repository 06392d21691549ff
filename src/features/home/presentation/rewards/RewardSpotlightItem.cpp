/*
 * Shows one reward record on a card and keeps its claim state current. `Init` takes the record and
 * starts `InitAsync`, which for a timed reward first waits for the query, then picks the icon and
 * calls `Repaint`. From there `SetClaimableState` shows either the claim side or a `Countdown`,
 * which calls it again once the time has come. Clicks are tracked and passed to the callbacks
 * stored in the record. `rewardData` is the record shown now, and a new `Init` may replace it
 * while an earlier load still waits.
 */
#include "features/home/presentation/rewards/RewardSpotlightItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Image.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Home {
namespace {

// Gives an 8-bit alpha of 128, about half opacity, once passed to `setAlphaF`.
constexpr float GreyTitleAlpha = 128.0F / 255.0F;
constexpr float StandInIconAlpha = 0.5F;

/// The record's own source of title and state: the mystery box is its own, a timed reward is what its
/// query brought.
const IRewardSpotlightData* SourceOf(const RewardSpotlightData& data) {
    if (const auto* box = dynamic_cast<const MysteryBoxRewardSpotlightData*>(&data)) {
        return box;
    }
    return data.spotlightData.get();
}

// The same two keys decide in the controller whether each reward gets a card at all.
QString ParentFeature(RewardSpotlightData::Type type) {
    return type == RewardSpotlightData::Type::MysteryBox
               ? FeatureStateSettings::FEATURE_KEY_MYSTERY_BOX_REWARD
               : FeatureStateSettings::FEATURE_KEY_COINS_REWARD;
}

} // namespace

QString MysteryBoxRewardSpotlightData::GetSpotlightTitle() const {
    return I2Loc::Get("Claim/Mystery Box");
}

bool MysteryBoxRewardSpotlightData::GetSpotlightIsClaimable() const {
    // The exact moment counts as claimable, in agreement with the test that ends `Countdown`.
    return NextClaimableTime <= Clock::UtcNow();
}

RewardSpotlightData::Type RewardSpotlightItem::RewardType() const {
    // A card without a record counts as a mystery box, so code that needs the record has to test
    // `rewardData` itself.
    return rewardData ? rewardData->RewardType : RewardSpotlightData::Type::MysteryBox;
}

void RewardSpotlightItem::Awake() {
    // Must be read before an icon is set, since `SetItemValuesBasedOnState` overwrites this alpha
    // with values worked out from it.
    iconAlpha = icon->GetColor().a;
    if (useCountdownTimerPrefix) {
        countdownTimerPrefixString = I2Loc::Get("Home/REWARD_CLAIM_TIMER_PREFIX") + ":  ";
    }
    claimButton->OnClick.Add(this, &RewardSpotlightItem::OnClaimClicked);
    if (viewDetailsButton) {
        viewDetailsButton->OnClick.Add(this, &RewardSpotlightItem::OnViewClicked);
    }
}

void RewardSpotlightItem::OnDestroy() {
    StopCountdown();
    // The base class cancels the token, which makes an `InitAsync` still waiting for its query
    // return without touching the card.
    FeatureSpotlightItem::OnDestroy();
}

void RewardSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    rewardData = InitAs<RewardSpotlightData>(data);
    // A countdown left from the previous record would otherwise go on to switch the new one to
    // claimable.
    StopCountdown();
    InitAsync(rewardData);
}

// Takes its own share of the record, which keeps it alive during the wait even if `rewardData` is
// replaced.
Task<> RewardSpotlightItem::InitAsync(std::shared_ptr<const RewardSpotlightData> data) {
    if (loadingScreen) {
        loadingScreen->Show(LoadingScreenType::Dynamic, true);
    }
    if (data && data->RewardType == RewardSpotlightData::Type::MysteryBox) {
        SetIconBasedOnFeatureState(*data, 0);
    } else if (const auto timed = std::dynamic_pointer_cast<const TimedClaimableRewardSpotlightData>(data)) {
        // Copied before the wait, so that the check afterwards doesn't have to read a card that
        // may be gone.
        const CancellationToken token = GetCancellationToken();
        const TimedClaimables::TimedClaimablePtr claimable = co_await timed->Data;
        if (token.IsCancelled()) {
            co_return;
        }
        // This is what `SourceOf` reads for a timed reward. If the query brought nothing it stays
        // null, and `Repaint` leaves the title and state alone.
        timed->spotlightData = claimable;
        if (claimable) {
            const auto kind = static_cast<int>(claimable->GetRedeemable()->CurrentRedeemableType());
            // Place 0 in the icon lists belongs to the mystery box, so redeemable types start one
            // later: type 0 uses icon 1 and type 2 uses icon 3. Both lists have to follow the
            // order of that enum.
            SetIconBasedOnFeatureState(*timed, 1 + kind);
        }
    }
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    Repaint();
}

void RewardSpotlightItem::Repaint() {
    const IRewardSpotlightData* source = rewardData ? SourceOf(*rewardData) : nullptr;
    if (!source) {
        return;
    }
    title.SetText(source->GetSpotlightTitle());
    SetClaimableState(source->GetSpotlightIsClaimable(), source->GetSpotlightClaimableTime());
}

// Any state besides `On` and `TempOff` leaves the card's look and its button unchanged.
void RewardSpotlightItem::SetIconBasedOnFeatureState(const RewardSpotlightData& data, int index) {
    const FeatureState state =
        FeatureStateSettings::GetFeatureState(FeatureKey, ParentFeature(data.RewardType), FeatureState::On);
    const QColor heading = headingTextColor;
    if (state == FeatureState::On) {
        QColor opaque = heading;
        opaque.setAlpha(255);
        SetItemValuesBasedOnState(typeIcons, index, true, opaque, colorBackground);
    } else if (state == FeatureState::TempOff) {
        QColor faded = heading;
        faded.setAlphaF(GreyTitleAlpha);
        SetItemValuesBasedOnState(greyTypeIcons, index, false, faded, greyBackground);
    }
}

void RewardSpotlightItem::SetItemValuesBasedOnState(const QList<QUrl>& pictures, int index, bool setActive,
                                                    QColor colour, const QUrl& backgroundSprite) {
    // An authored list may be too short or have an empty entry; both count as having no picture.
    // With three grey icons, index 3 falls back to the colour list.
    const auto has = [index](const QList<QUrl>& list) {
        return index >= 0 && index < list.size() && !list[index].isEmpty();
    };
    if (has(pictures)) {
        icon->SetSource(pictures[index]);
        icon->SetAlpha(iconAlpha);
    } else if (has(typeIcons)) {
        // The colour picture stands in, dimmed from the icon's own opacity so that refills don't dim it more.
        icon->SetSource(typeIcons[index]);
        icon->SetAlpha(iconAlpha * StandInIconAlpha);
    } else {
        VELog::LogError("TRYING TO ACCESS A NONEXISTENT ICON");
    }
    if (title) {
        title->SetColor(colour);
    }
    if (backgroundIcon && !backgroundSprite.isEmpty()) {
        backgroundIcon->SetSource(backgroundSprite);
    }
    // Follows the feature's state, not the claim time: whether the reward is due is shown by
    // switching the two roots in `SetClaimableState`.
    claimButton->SetInteractable(setActive);
}

void RewardSpotlightItem::SetClaimableState(bool isClaimable, DateTime claimableTime) {
    if (!countdownRoot || !claimableRoot) {
        return;
    }
    countdownRoot->SetActive(!isClaimable);
    claimableRoot->SetActive(isClaimable);
    if (isClaimable) {
        // Details are offered only during the countdown. The routine isn't stopped here, as
        // `Countdown` itself makes this call just before it ends.
        SetViewDetailsState(false);
        return;
    }
    // Repeated calls must not leave two routines writing to the same label.
    StopCountdown();
    countdown = Countdown(claimableTime);
    SetViewDetailsState(RewardType() == RewardSpotlightData::Type::MysteryBox);
}

void RewardSpotlightItem::SetViewDetailsState(bool shouldShow) {
    const QString key = "AllowDetails" + RewardSpotlightData::TypeName(RewardType());
    // Configuration can withdraw the details, but can't offer them where `shouldShow` is false.
    const bool offered = shouldShow && ConfigManager::Get(ConfigSection::UI, key, true);
    viewDetailsButton.SetInteractable(offered);
    infoIcon.SetActive(offered);
}

Routine RewardSpotlightItem::Countdown(DateTime claimableTime) {
    while (true) {
        // Worked out from the clock on each pass, so late wake-ups don't add up. With 2.5 seconds
        // left the label is set at about 2.5, 1.5 and 0.5, and the card turns claimable up to a
        // second late.
        const TimeSpan left = claimableTime - Clock::UtcNow();
        countdownTimer->SetText(countdownTimerPrefixString + UIUtility::FormatTimeDisplay(left));
        co_await Delay(1s);
        if (claimableTime <= Clock::UtcNow()) {
            SetClaimableState(true, claimableTime);
            co_return;
        }
    }
}

void RewardSpotlightItem::StopCountdown() {
    countdown.Stop();
}

void RewardSpotlightItem::OnClaimClicked() {
    AnalyticsManager::TrackEvent(RewardType() == RewardSpotlightData::Type::TimedClaimable
                                     ? "homescreen.free_pack.claim"
                                     : "homescreen.mystery_box.view");
    // The click has been tracked by now, whether or not there is a callback to run.
    if (rewardData && rewardData->OnClaim) {
        rewardData->OnClaim();
    }
}

void RewardSpotlightItem::OnViewClicked() {
    if (RewardType() != RewardSpotlightData::Type::MysteryBox) {
        return;
    }
    AnalyticsManager::TrackEvent("homescreen.mystery_box.view_info_module");
    if (rewardData && rewardData->OnView) {
        rewardData->OnView();
    }
}

} // namespace Vexlin::Home
