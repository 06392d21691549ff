#include "features/profile/presentation/detail/ProfileDetailPanel.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/text/RatingStars.h"

namespace Vexlin::Profile {
namespace {

FeatureState StateOf(const QString& featureKey) {
    return FeatureStateSettings::GetFeatureState(featureKey, FeatureState::On);
}

/// Shows or hides a control's object; one left unassigned is skipped.
template <class T>
void ShowIf(const Ref<T>& control, bool shown) {
    if (control) {
        control->SetActive(shown);
    }
}

void SetLabel(const Ref<TextItem>& label, const QString& text) {
    if (label) {
        label->SetText(text);
    }
}

QString Count(double value) {
    return UIUtility::FormatRoundedNumber(value, 0);
}

bool IsOwn(const std::optional<ProfileViewModel>& model) {
    const auto manager = ProfileManager::Instance();
    return model && manager && model->Id == manager->ProfileId();
}

bool TimelineShown() {
    return GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) &&
           StateOf(FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) == FeatureState::On;
}

} // namespace

void ProfileDetailPanel::Bind(const Ref<Button>& button, Event<>& event, const QString& featureKey) {
    if (!button) {
        return;
    }
    switch (featureKey.isEmpty() ? FeatureState::On : StateOf(featureKey)) {
    case FeatureState::On:
        button->Clicked.Add(this, [&event] { event.Raise(); });
        break;
    case FeatureState::Off:
        button->SetActive(false);
        break;
    default:
        button->SetInteractable(false);
        break;
    }
}

void ProfileDetailPanel::ApplyDisplayRule(const Ref<Button>& button, const Ref<TextItem>& label,
                                          const QString& featureKey) {
    if (!button || !label) {
        return;
    }
    const Ref<SceneObject> parent = button->Object()->Parent();
    switch (StateOf(featureKey)) {
    case FeatureState::On:
        ShowIf<SceneObject>(parent, true);
        button->SetInteractable(true);
        label->SetAlpha(1);
        break;
    case FeatureState::Off:
        ShowIf<SceneObject>(parent, false);
        label->SetActive(false);
        break;
    default:
        ShowIf<SceneObject>(parent, true);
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
    ShowIf(onlineStatusButton.GetRef(), false);
    if (oppCuratedCollectionsButtonRoot &&
        StateOf(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS) == FeatureState::Off) {
        oppCuratedCollectionsButtonRoot->SetActive(false);
    }
    Bind(oppMuteButton, OnOppMuteButtonClicked);
    Bind(timelineButton, OnTimelineButtonClicked);
}

void ProfileDetailPanel::OnDestroy() {
    HideMuteLoading();
}

bool ProfileDetailPanel::SetData(const std::optional<ProfileViewModel>& model, bool) {
    if (model) {
        SetLabel(collectionScoreTextField, UIUtility::FormatRoundedNumber(model->CollectionScore, 2));
        SetLabel(gemsTextField, Count(model->Gems));
        SetLabel(coinsTextField, Count(model->Coins));
        SetLabel(followersCountText, Count(model->FollowerCount));
        SetLabel(followingCountText, Count(model->FollowingCount));
        if (tradeScore) {
            tradeScore->SetRatingCount(static_cast<float>(model->TradeScore), model->TradeRatingCount);
        }
        if (followUserImage) {
            followUserImage->SetSprite(Sprite::Load(model->Following ? isFollowingImage : notFollowingImage));
        }
        if (StateOf(FeatureStateSettings::FEATURE_ONLINE_STATUS_INDICATIOR) != FeatureState::On) {
            ShowIf(onlineStatusButton.GetRef(), false);
        } else if (IsOwn(model)) {
            ShowIf(onlineStatusButton.GetRef(), true);
            const ProfileModelPtr own = ProfileManager::CurrentProfile();
            const StatusLook look = StatusLook::Of(own ? own->StatusPreference() : QString());
            SetLabel(onlineStatusText, I2Loc::Get(look.term));
            ShowIf(onlineStatusText.GetRef(), true);
            if (statusIndicator) {
                statusIndicator->InitStatus(look.status);
            }
        }
    } else {
        for (const Ref<TextItem>& label :
             {collectionScoreTextField.GetRef(), gemsTextField.GetRef(), coinsTextField.GetRef(),
              followersCountText.GetRef(), followingCountText.GetRef()}) {
            SetLabel(label, UnknownCount);
        }
        if (tradeScore) {
            tradeScore->SetRatingCount(0, 0);
        }
        ShowIf(onlineStatusText.GetRef(), false);
    }
    HideMuteLoading();
    const bool timeline = IsOwn(model) && TimelineShown();
    ShowIf(timelineButton.GetRef(), timeline);
    ShowIf(timelineButtonSplitter.GetRef(), timeline);
    return true;
}

void ProfileDetailPanel::SetItemsOwned(double count) {
    SetLabel(itemsOwnedTextField, count < 0 ? QString(UnknownCount) : Count(count));
}

void ProfileDetailPanel::SetTrophiesOwned(int count) {
    SetLabel(trophiesTextField, count < 0 ? QString(UnknownCount) : Count(count));
}

void ProfileDetailPanel::SetTrophiesTitleText(const QString& text) {
    SetLabel(trophiesTitleText, text);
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

void ProfileDetailPanel::SetFollowing(bool following) {
    if (followUserImage) {
        followUserImage->SetSprite(Sprite::Load(following ? isFollowingImage : notFollowingImage));
    }
    if (isMuteButtonEnabled) {
        ShowIf(oppMuteButton.GetRef(), following);
    }
}

void ProfileDetailPanel::SetIgnoredButtonStates(bool interactable) {
    if (oppTradeButton && StateOf(FeatureStateSettings::FEATURE_KEY_TRADE) == FeatureState::On) {
        oppTradeButton->SetInteractable(interactable);
    }
    SetLabel(blockText, I2Loc::Get(interactable ? "Common/BLOCK" : "Common/UNBLOCK"));
}

void ProfileDetailPanel::SetMuteButtonEnabled(bool enabled) {
    isMuteButtonEnabled = enabled;
    HideMuteLoading();
    ShowIf(oppMuteButton.GetRef(), enabled);
}

void ProfileDetailPanel::SetMuteButtonStates(std::optional<bool> muted) {
    if (muteText) {
        muteText->SetText(muted ? I2Loc::Get(*muted ? "Common/UNMUTE" : "Common/MUTE") : QString());
    }
    if (muted) {
        HideMuteLoading();
    } else if (!muteLoadingOverlay && oppMuteButton) {
        if (const auto loading = LoadingManager::Instance()) {
            muteLoadingOverlay =
                loading->ShowTargetedLoadingScreen(oppMuteButton.GetRef(), LoadingScreenType::Default);
        }
    }
    if (oppMuteButton) {
        oppMuteButton->SetInteractable(muted.has_value());
    }
}

void ProfileDetailPanel::HideMuteLoading() {
    if (!muteLoadingOverlay) {
        return;
    }
    if (const auto loading = LoadingManager::Instance()) {
        loading->HideTargetedLoadingScreen(muteLoadingOverlay, LoadingScreenType::Default);
    }
    muteLoadingOverlay = nullptr;
}

void ProfileDetailPanel::ShowLoading() {
    for (const Ref<LoadingScreenController>& screen : loadingScreens) {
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
