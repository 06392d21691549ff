/*
 * Writes one profile's figures and labels to the screen and turns button presses into events.
 * Awake attaches the buttons to their events and sets the first visibility of the list, trade,
 * status and curated collection controls. After that the owner pushes values in through SetData
 * and the narrower setters, which write straight to the controls. The one flag kept between calls
 * is isMuteButtonEnabled: SetMuteButtonEnabled stores it and SetFollowing reads it, so the mute
 * feature has to be enabled before the follow state is applied.
 */
#include "features/profile/presentation/detail/ProfileDetailPanel.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/MuteButtonLoading.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/text/RatingStars.h"

namespace Vexlin::Profile {
namespace {

// On is handed over as the fallback state.
FeatureState StateOf(const QString& featureKey) {
    return FeatureStateSettings::GetFeatureState(featureKey, FeatureState::On);
}

QString Count(double value) {
    return UIUtility::FormatRoundedNumber(value, 0);
}

// False without a model or without a manager, so the parts meant for the user's own profile stay
// hidden in both cases.
bool IsOwn(const std::optional<ProfileViewModel>& model) {
    const auto manager = ProfileManager::Instance();
    return model && manager && model->Id == manager->ProfileId();
}

// Two conditions must hold: the configuration covers this bundle, and the feature is fully On. A
// state between On and Off hides the timeline too.
bool TimelineShown() {
    return GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) &&
           StateOf(FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) == FeatureState::On;
}

} // namespace

// The outer lambda borrows the arguments of this call, while the inner one keeps a reference to
// the event. The event therefore has to be a member that lives as long as the listener registered
// for this panel, not a temporary.
void ProfileDetailPanel::Bind(const Ref<Button>& button, Event<>& event, const QString& featureKey) {
    FeatureStateSettings::GateButton(button, featureKey,
                                     [&] { button->Clicked.Add(this, [&event] { event.Raise(); }); });
}

// On gives a full, pressable button and Off removes it. Does nothing when the button or its label
// is not authored.
void ProfileDetailPanel::ApplyDisplayRule(const Ref<Button>& button, const Ref<TextItem>& label,
                                          const QString& featureKey) {
    if (!button || !label) {
        return;
    }
    // Visibility is switched on the parent, so whatever else sits under it disappears together
    // with the button.
    const Ref<SceneObject> parent = button->Object()->Parent();
    switch (StateOf(featureKey)) {
    case FeatureState::On:
        parent->SetActive(true);
        button->SetInteractable(true);
        label->SetAlpha(1);
        break;
    case FeatureState::Off:
        parent->SetActive(false);
        label->SetActive(false);
        break;
    // Any state other than On and Off keeps the button in sight but dead, with its label at half
    // opacity.
    default:
        parent->SetActive(true);
        button->SetInteractable(false);
        label->SetAlpha(0.5F);
        break;
    }
}

void ProfileDetailPanel::Awake() {
    Bind(overallXPButton, OnOverallXPButtonClicked);
    Bind(collectionScoreButton, OnCollectionScoreButtonClicked);
    Bind(trophyButton, OnTrophyButtonClicked);
    Bind(cardsOwnedButton, OnCardsOwnedButtonClicked, FeatureStateSettings::FEATURE_KEY_COLLECTION);
    // Shares its event with cardsOwnedButton above, so listeners get the same signal from either
    // button.
    Bind(oppCardsOwnedButton, OnCardsOwnedButtonClicked, FeatureStateSettings::FEATURE_KEY_COLLECTION);
    Bind(diamondButton, OnDiamondButtonClicked, FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE);
    Bind(coinButton, OnCoinButtonClicked, FeatureStateSettings::FEATURE_KEY_NEW_ADS);
    Bind(followersButton, OnFollowersButtonClicked);
    Bind(followingButton, OnFollowingButtonClicked);
    Bind(addFollowingButton, OnAddFollowingButtonClicked);
    Bind(oppTradeButton, OnOppTradeButtonClicked);
    Bind(oppCollectionButton, OnCollectionButttonClicked, FeatureStateSettings::FEATURE_KEY_COLLECTION);
    Bind(oppCuratedCollectionsButton, OnOppCuratedCollectionsClicked);
    Bind(oppBlockButton, OnOppBlockButtonClicked);
    Bind(oppListButton, OnOppListButtonClicked);
    Bind(oppReportButton, OnOppReportButtonClicked);
    Bind(onlineStatusButton, OnOnlineStatusButtonClicked);
    ApplyDisplayRule(oppListButton, oppListText, FeatureStateSettings::FEATURE_KEY_TRADELIST);
    ApplyDisplayRule(oppTradeButton, oppTradeText, FeatureStateSettings::FEATURE_KEY_TRADE);
    // Stays hidden until SetData finds that the model is the user's own and the status indicator
    // feature is On.
    onlineStatusButton.SetActive(false);
    // Just Off hides the root; a state in between leaves it as authored.
    if (oppCuratedCollectionsButtonRoot &&
        StateOf(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS) == FeatureState::Off) {
        oppCuratedCollectionsButtonRoot->SetActive(false);
    }
    Bind(oppMuteButton, OnOppMuteButtonClicked);
    Bind(timelineButton, OnTimelineButtonClicked);
}

// Takes down the overlay that SetMuteButtonStates may have left waiting for a mute state.
void ProfileDetailPanel::OnDestroy() {
    muteLoading.Hide();
}

// The flag is ignored: whether the profile is the user's own is decided by IsOwn, which compares
// ids.
bool ProfileDetailPanel::SetData(const std::optional<ProfileViewModel>& model, bool) {
    if (model) {
        collectionScoreTextField.SetText(UIUtility::FormatRoundedNumber(model->CollectionScore, 2));
        gemsTextField.SetText(Count(model->Gems));
        coinsTextField.SetText(Count(model->Coins));
        followersCountText.SetText(Count(model->FollowerCount));
        followingCountText.SetText(Count(model->FollowingCount));
        if (tradeScore) {
            tradeScore->SetRatingCount(static_cast<float>(model->TradeScore), model->TradeRatingCount);
        }
        // The same picture and words as in SetFollowing, but the mute button's visibility is left
        // alone here.
        followUserImage.SetSprite(Sprite::Load(model->Following ? isFollowingImage : notFollowingImage));
        followText.SetText(I2Loc::Get(model->Following ? "Social/FOLLOWING" : "Social/FOLLOW"));
        if (StateOf(FeatureStateSettings::FEATURE_ONLINE_STATUS_INDICATIOR) != FeatureState::On) {
            onlineStatusButton.SetActive(false);
        } else if (IsOwn(model)) {
            onlineStatusButton.SetActive(true);
            // The status comes from the signed-in profile, not from the model passed in. If that
            // profile is missing, an empty preference goes to StatusLook.
            const ProfileModelPtr own = ProfileManager::CurrentProfile();
            const StatusLook look = StatusLook::Of(own ? own->StatusPreference() : QString());
            onlineStatusText.SetText(I2Loc::Get(look.term));
            onlineStatusText.SetActive(true);
            if (statusIndicator) {
                statusIndicator->InitStatus(look.status);
            }
        }
    } else {
        // Item and trophy counts are not reset here, because they arrive through their own setters
        // and may come at another time.
        for (const AuthoredRef<TextItem>* label : {&collectionScoreTextField, &gemsTextField, &coinsTextField,
                                                   &followersCountText, &followingCountText}) {
            label->SetText(UnknownCount);
        }
        if (tradeScore) {
            tradeScore->SetRatingCount(0, 0);
        }
        onlineStatusText.SetActive(false);
    }
    // Runs with and without a model, so a mute wait begun for the previous profile does not stay
    // on the new one.
    muteLoading.Hide();
    // IsOwn is false for an empty model, so the button and its splitter vanish together in that
    // case.
    const bool timeline = IsOwn(model) && TimelineShown();
    timelineButton.SetActive(timeline);
    timelineButtonSplitter.SetActive(timeline);
    return true;
}

// Zero is a real figure: 0 is formatted as a count, while -1 shows as "-".
void ProfileDetailPanel::SetItemsOwned(double count) {
    itemsOwnedTextField.SetText(count < 0 ? QString(UnknownCount) : Count(count));
}

void ProfileDetailPanel::SetTrophiesOwned(int count) {
    trophiesTextField.SetText(count < 0 ? QString(UnknownCount) : Count(count));
}

void ProfileDetailPanel::SetTrophiesTitleText(const QString& text) {
    trophiesTitleText.SetText(text);
}

void ProfileDetailPanel::SetTrophiesLoadingScreen(bool active) {
    if (!trophiesLoadingScreen) {
        return;
    }
    if (active) {
        trophiesLoadingScreen->Show(true);
    } else {
        trophiesLoadingScreen->Hide();
    }
}

// Call it after SetMuteButtonEnabled(true), which shows the mute button whatever the follow state
// is; this call then hides it for a collector who is not followed. While muting is disabled the
// button is not touched.
void ProfileDetailPanel::SetFollowing(bool following) {
    followUserImage.SetSprite(Sprite::Load(following ? isFollowingImage : notFollowingImage));
    followText.SetText(I2Loc::Get(following ? "Social/FOLLOWING" : "Social/FOLLOW"));
    if (isMuteButtonEnabled) {
        oppMuteButton.SetActive(following);
    }
}

void ProfileDetailPanel::SetIgnoredButtonStates(bool interactable) {
    // Trade is touched just when its feature is On. Otherwise unblocking a collector would make
    // pressable a button that ApplyDisplayRule had disabled.
    if (oppTradeButton && StateOf(FeatureStateSettings::FEATURE_KEY_TRADE) == FeatureState::On) {
        oppTradeButton->SetInteractable(interactable);
    }
    blockText.SetText(I2Loc::Get(interactable ? "Common/BLOCK" : "Common/UNBLOCK"));
}

void ProfileDetailPanel::SetMuteButtonEnabled(bool enabled) {
    isMuteButtonEnabled = enabled;
    muteLoading.Hide();
    oppMuteButton.SetActive(enabled);
}

// The overlay shown for an unknown state is also taken down by SetData, SetMuteButtonEnabled and
// OnDestroy.
void ProfileDetailPanel::SetMuteButtonStates(std::optional<bool> muted) {
    muteLoading.Show(muted, oppMuteButton.GetRef(), muteText.GetRef(), "Common/MUTE", "Common/UNMUTE");
}

void ProfileDetailPanel::ShowLoading() {
    for (const Ref<LoadingScreenController>& screen : loadingScreens) {
        // Entries of the authored list may be empty and are skipped.
        if (screen) {
            screen->ShowDefault(true);
        }
    }
}

void ProfileDetailPanel::HideLoading() {
    for (const Ref<LoadingScreenController>& screen : loadingScreens) {
        if (screen) {
            screen->Hide();
        }
    }
}

} // namespace Vexlin::Profile
