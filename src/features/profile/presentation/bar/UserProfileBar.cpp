/*
 * Keeps the header, the two currency counters and the season block in step with the current
 * profile. Profile events lead to RefreshProfile, which reads the user's own model again and
 * passes each balance through RefreshCurrency; that draws it at once or, for a change while the
 * bar is hidden, starts a routine that brings the counter out for a moment. Season updates take a
 * parallel path through HandleProgressionUpdated. Both paths rely on currentDisplayMode and the
 * last displayed values, and HandleDisplayModeChanged stops running peeks before it switches the
 * mode.
 */
#include "features/profile/presentation/bar/UserProfileBar.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/tasks/Waits.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/bar/UserProfileCurrencyPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/layout/container/TopRowActions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin::Profile {
namespace {

bool IsOn(const QString& feature) {
    return FeatureStateSettings::GetFeatureState(feature) == FeatureState::On;
}

bool CoinsAndAdsOn() {
    return FeatureStateSettings::GetJointFeaturesState(
               {FeatureStateSettings::FEATURE_KEY_COINS_REWARD, FeatureStateSettings::FEATURE_KEY_ADS}) ==
           FeatureState::On;
}

// Marks a counter that has had no amount yet. The class declaration starts both displayed amounts
// at the same minimum value, and the two must stay equal, or the first amount would be taken for a
// change.
constexpr int NoAmount = std::numeric_limits<int>::min();

} // namespace

void UserProfileBar::Awake() {
    NavigationManager::DisplayModeChanged.Add(this,
                                              [this](DisplayMode mode) { HandleDisplayModeChanged(mode); });
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &UserProfileBar::HandleHeaderUpdated);
    bus.AddListener(this, &UserProfileBar::HandleDataUpdated);
    bus.AddListener(this, &UserProfileBar::HandleCustomizationUpdated);
    if (profileHeaderView) {
        profileHeaderView->OnAvatarClicked.Add(
            this,
            [this](const QString&, const Customization::AvatarDefinitionPtr&) { HandleAvatarClicked(); });
    }
    coinPanel->OnClick.Add(this, [this] { HandleCoinsClicked(); });
    if (gemPanel) {
        gemPanel->OnClick.Add(this, [this] { HandleGemsClicked(); });
    }
    RefreshProfile();
    // The subscription is made only here, so the port must be filled before the bar wakes. The
    // first draw is explicit and does not wait for a change of the season.
    if (progressionHeaderView && ProgressionHeader.Subscribe && ProgressionHeader.Refresh) {
        ProgressionHeader.Subscribe(
            this, [this](std::optional<int> accrued) { HandleProgressionUpdated(accrued); });
        RefreshProgressionHeader();
    }
    if (gemPanel && ProfileManager::Instance()) {
        ProfileManager::Instance()->AddProfileHeaderCurrencyButton(gemPanel->Button());
    }
}

void UserProfileBar::OnDestroy() {
    // The peeks read the bar's members after their delays, so they must not outlive it.
    StopPeeks();
    // Without the bar, screens keep their top row's buttons themselves.
    TopRowActions::Instance()->SetHostAvailable(false);
}

void UserProfileBar::RefreshProfile() {
    const ProfileViewModel model = ProfileViewModel::Own();
    if (profileHeaderView) {
        profileHeaderView->SetProfile(model, false);
    }
    bool coinsInteractable = false;
    bool gemsInteractable = false;
    // Which feature enables a counter depends on the bundle. With bottom sheets, coins need the
    // joint state of coin rewards and ads, and gems need the currency store; otherwise coins need
    // the store and gems need NewAds.
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        coinsInteractable = CoinsAndAdsOn();
        gemsInteractable = IsOn(FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE);
    } else {
        coinsInteractable = IsOn(FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE);
        gemsInteractable = IsOn("NewAds");
    }
    RefreshCurrency(model.Coins, *coinPanel, coinsInteractable, hiddenCoinEnahanceable, hiddenCoinCoroutine,
                    displayedCoinAmount);
    if (gemPanel) {
        RefreshCurrency(model.Gems, *gemPanel, gemsInteractable, hiddenGemEnahanceable, hiddenGemCoroutine,
                        displayedGemAmount);
    }
}

void UserProfileBar::RefreshCurrency(int amount, UserProfileCurrencyPanel& panel, bool interactable,
                                     const Ref<TransitionEnhanceable>& peek, Routine& peekRoutine,
                                     int& displayed) {
    // The amount is set at once when it is the first, when it is unchanged or when the bar is not
    // hidden. With the bar hidden, going from 100 to 150 starts a peek instead, which replaces one
    // already running for this counter.
    if (displayed == NoAmount || amount == displayed || currentDisplayMode != DisplayMode::Hidden) {
        panel.SetAmount(amount, interactable);
    } else {
        peekRoutine.Stop();
        peekRoutine = Peek(peek, &panel, amount, interactable);
    }
    // Recorded when the peek starts, not when it draws, so HandleDisplayModeChanged can still show
    // the amount of a peek that it cuts short.
    displayed = amount;
}

// The references come in by value because the routine runs on after the call, and each is tested
// again after a delay because its object may have gone. With the default times the amount is set
// after 0.25 seconds, once the counter has had time to come out, and the counter is sent back
// after 2.75 seconds.
Routine UserProfileBar::Peek(Ref<TransitionEnhanceable> peek, Ref<UserProfileCurrencyPanel> panel, int amount,
                             bool interactable) {
    if (peek) {
        peek->Enhance(1);
    }
    co_await Delay(Seconds(hiddenTransitionTime));
    if (panel) {
        panel->SetAmount(amount, interactable);
    }
    co_await Delay(Seconds(hiddenHoldTime));
    if (peek) {
        peek->Enhance(0);
    }
}

void UserProfileBar::HandleProgressionUpdated(std::optional<int> accrued) {
    // A peek needs a known value both before and after, and the two must differ. The first
    // experience, and a change to or from no season, are therefore drawn directly even while the
    // bar is hidden.
    if (accrued && displayedProgression && *accrued != *displayedProgression &&
        currentDisplayMode == DisplayMode::Hidden) {
        hiddenProgressionCoroutine.Stop();
        hiddenProgressionCoroutine = PeekProgression();
    } else {
        RefreshProgressionHeader();
    }
    displayedProgression = accrued;
}

Routine UserProfileBar::PeekProgression() {
    if (hiddenProgessionEnahanceable) {
        hiddenProgessionEnahanceable->Enhance(1);
    }
    co_await Delay(Seconds(hiddenTransitionTime));
    // The port draws the running season itself, so no experience value has to be carried through
    // the delay.
    RefreshProgressionHeader();
    co_await Delay(Seconds(hiddenHoldTime));
    if (hiddenProgessionEnahanceable) {
        hiddenProgessionEnahanceable->Enhance(0);
    }
}

void UserProfileBar::RefreshProgressionHeader() {
    if (progressionHeaderView && ProgressionHeader.Refresh) {
        ProgressionHeader.Refresh(progressionHeaderView.Get());
    }
}

void UserProfileBar::StopPeeks() {
    hiddenProgressionCoroutine.Stop();
    hiddenCoinCoroutine.Stop();
    hiddenGemCoroutine.Stop();
}

void UserProfileBar::HandleDisplayModeChanged(DisplayMode mode) {
    // Peeks stop first, since one left running could redraw or move a counter after the new mode
    // is in place.
    StopPeeks();
    RefreshProgressionHeader();
    // These two rules hold in every edition.
    if (displayedCoinAmount != NoAmount) {
        // For an amount the panel already has, this changes only whether it can be tapped; an
        // amount that a stopped peek had not yet set is passed on now.
        coinPanel->SetAmount(displayedCoinAmount, CoinsAndAdsOn());
    }
    if (gemPanel && displayedGemAmount != NoAmount) {
        gemPanel->SetAmount(displayedGemAmount, IsOn(FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE));
    }
    hiddenExpansionEnahanceable->Enhance(mode == DisplayMode::Hidden ? 1 : 0);
    // The header has room for a screen's top-row buttons whenever it shows.
    TopRowActions::Instance()->SetHostAvailable(mode != DisplayMode::Hidden);
    // A stopped peek does not reach its own closing Enhance(0), so whatever it brought out is sent
    // back here.
    for (const Ref<TransitionEnhanceable> peek :
         {hiddenProgessionEnahanceable.Get(), hiddenCoinEnahanceable.Get(), hiddenGemEnahanceable.Get()}) {
        if (peek) {
            peek->Enhance(0);
        }
    }
    currentDisplayMode = mode;
}

Task<> UserProfileBar::HandleCoinsClicked() {
    AnalyticsManager::TrackEvent("coin_wallet.add_currency.clicked");
    std::optional<TimeSpan> nextClaim;
    if (FetchTimeUntilNextClaim) {
        // The guard's scope ends before the sheet is shown, so the loading screen covers only the
        // wait for the claim time.
        const LoadingGuard loading =
            LoadingManager::ShowFullScreenLoadingScreen({.ShowOverlay = false, .ShowAnimation = true});
        nextClaim = co_await FetchTimeUntilNextClaim();
    }
    if (BottomSheetFactory::Instance()) {
        BottomSheetFactory::Instance()->ShowEarnFreeCoinsBottomSheet(nextClaim);
    }
}

void UserProfileBar::HandleGemsClicked() {
    AnalyticsManager::TrackEvent("gem_wallet.add_currency.clicked");
    // The store opens on its first page.
    if (PopupPorts::OpenCurrencyStore) {
        PopupPorts::OpenCurrencyStore({});
    }
}

void UserProfileBar::HandleAvatarClicked() {
    AnalyticsManager::TrackEvent("profile.avatar.clicked");
    if (BottomSheetFactory::Instance()) {
        BottomSheetFactory::Instance()->ShowMoreOptionsBottomSheetAsync();
    }
}

} // namespace Vexlin::Profile
