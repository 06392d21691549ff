/*
 * Writes a collector's figures into labels and connects the buttons beside them. Awake attaches
 * the button actions, while SetData writes the figures the model already carries and starts
 * LoadTrophies for the one that must be fetched. The model is kept in profileViewModel, which the
 * handlers for cards and collection score read at the moment of the press; before there is one
 * they do nothing. The cancellation source ties the trophy fetch to the latest SetData and to the
 * life of the module.
 */
#include "features/profile/presentation/modules/UserInfoPanelModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/collectionscore/business/CollectionScorePercentileManager.h"
#include "features/collectionscore/presentation/CollectionScorePopup.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/store/business/CurrencyStoreHelper.h"
#include "features/store/presentation/storefront/StoreController.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/text/RatingStars.h"

namespace Vexlin::Profile {
namespace {

void SetLabel(const Ref<TextItem>& label, const QString& text) {
    // The labels are optional, so one that is not set is passed over.
    if (label) {
        label->SetText(text);
    }
}

QString Count(double value) {
    return UIUtility::FormatRoundedNumber(value, 0);
}

void Open(const LayoutTemplateDataPtr& screen) {
    if (screen) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
    }
}

void Track(const QString& event, const AnalyticsMetadata& metadata = {}) {
    ProfileActions::Track(event, metadata);
}

} // namespace

QString UserInfoPanelModule::CollectionScoreText(double score, std::optional<float> percentile) {
    constexpr double Limit = CollectionScore::CollectionScorePopup::MinimumCollectionScore;
    if (score > Limit && percentile) {
        // The percentile is a fraction turned into a "top" figure: 0.75 gives (1 - 0.75) * 100 =
        // 25. From 1 upwards the result is set to 1 instead of 0, and a negative fraction is held
        // at 100.
        const double shown = *percentile >= 1 ? 1 : std::clamp((1 - *percentile) * 100.0, 0.0, 100.0);
        return I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_PERCENTILE", {QString::number(qRound(shown))});
    }
    if (score < Limit) {
        return I2Loc::Get("Common/COLLECTION_SCORE_TOO_LOW", {QString::number(Limit)});
    }
    // Reached at exactly the limit, and also above it while no percentile is known.
    return {};
}

void UserInfoPanelModule::Awake() {
    // The first three buttons go through the feature gate. Those after them are connected
    // directly, whatever the state of a feature.
    HandleButtonFeatureState(cardsOwnedButton, FeatureStateSettings::FEATURE_KEY_COLLECTION,
                             [this] { HandleCardsOwned(); });
    HandleButtonFeatureState(diamondButton, FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE,
                             [] { Store::CurrencyStoreHelper::Navigate({}, false); });
    HandleButtonFeatureState(coinButton, FeatureStateSettings::FEATURE_KEY_NEW_ADS, [] {
        Track("coin_wallet.add_currency.clicked");
        Store::StoreController::ShowFreeCoinsMenu();
    });
    if (overallXPButton) {
        overallXPButton->Clicked.Add(this, [] { ProfileActions::OpenOverallXP(); });
    }
    if (collectionScoreButton) {
        collectionScoreButton->Clicked.Add(this, &UserInfoPanelModule::HandleCollectionScore);
    }
    if (trophyButton) {
        trophyButton->Clicked.Add(this, &UserInfoPanelModule::HandleTrophy);
    }
}

void UserInfoPanelModule::OnDestroy() {
    // A trophy fetch that resumes after this finds its token cancelled and returns before it
    // touches a label of the destroyed module.
    cancellationTokenSource.Cancel();
}

bool UserInfoPanelModule::SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) {
    // The cancel comes first because a late count for the earlier profile would otherwise
    // overwrite the new one. It is needed here since LoadTrophies renews the source only for a
    // profile with an id.
    cancellationTokenSource.Cancel();
    if (model) {
        profileViewModel = model;
        SetLabel(collectionScoreTextField, UIUtility::FormatRoundedNumber(model->CollectionScore, 2));
        SetLabel(gemsTextField, Count(model->Gems));
        SetLabel(coinsTextField, Count(model->Coins));
        SetLabel(tradeScoreText, Count(model->TradeRatingCount));
        SetLabel(progressionXPText, Count(model->XP));
        if (tradeScore) {
            tradeScore->SetRatingCount(static_cast<float>(model->TradeScore), model->TradeRatingCount);
        }
        const ProfileModelPtr current = ProfileManager::CurrentProfile();
        // The user's own cards are counted from the current profile, not from the model. A missing
        // current profile gives -1, which is shown as "-", while a true 0 is shown as a number.
        const int cards = isLocalUser ? (current ? current->TotalInstanceCollectibleCount() : -1)
                                      : model->TotalCollectibleCount;
        SetLabel(itemsOwnedTextField, cards < 0 ? QString(UnknownCount) : Count(cards));
        LoadTrophies(model->Id);
    } else {
        for (const Ref<TextItem>& label : {collectionScoreTextField.GetRef(), gemsTextField.GetRef(),
                                           coinsTextField.GetRef(), progressionXPText.GetRef()}) {
            SetLabel(label, UnknownCount);
        }
        if (tradeScore) {
            tradeScore->SetRatingCount(0, 0);
        }
    }
    SetLabel(coinTitleText, I2Loc::Get("Game/Coins"));
    SetLabel(gemTitleText, I2Loc::Get("Game/Gems"));
    SetLabel(cardsTitleText, I2Loc::Get("Cards/Cards"));
    return true;
}

Task<> UserInfoPanelModule::LoadTrophies(QString profileId) {
    // Under its loading overlay the figure is empty; without one it reads as unknown.
    SetLabel(trophiesTextField, trophiesLoadingScreen ? QString() : QString(UnknownCount));
    // The plural for 2 serves as the title until the count is known; a count of 1 then gets its
    // own form below.
    SetLabel(trophiesTitleText, I2Loc::GetPlural("Awards/TROPHIES_PLURAL", 2));
    if (trophiesLoadingScreen) {
        trophiesLoadingScreen->Show(true);
    }
    // With no id there is nothing to fetch, so the loading screen raised just above must come down
    // here.
    if (profileId.isEmpty()) {
        HideTrophiesLoading();
        co_return;
    }
    const CancellationToken token = cancellationTokenSource.Renew();
    const auto trophies = Trophies::TrophyManager::Instance();
    const std::optional<int> count =
        trophies ? co_await trophies->GetTrophyCountAsync(profileId, token) : std::nullopt;
    // A cancelled fetch leaves the labels and the loading screen alone, since a later SetData may
    // already be using them for its own fetch.
    if (token.IsCancelled()) {
        co_return;
    }
    // Without a count the label keeps the text it was given at the start.
    if (count) {
        SetLabel(trophiesTextField, Count(*count));
        SetLabel(trophiesTitleText, I2Loc::GetPlural("Awards/TROPHIES_PLURAL", *count));
    }
    HideTrophiesLoading();
}

void UserInfoPanelModule::HideTrophiesLoading() {
    if (trophiesLoadingScreen) {
        trophiesLoadingScreen->Hide();
    }
}

void UserInfoPanelModule::HandleCardsOwned() {
    if (!profileViewModel) {
        return;
    }
    ProfileActions::OpenCollection(*profileViewModel);
    // The event name tells a press on the user's own page from one on another collector's.
    Track(IsOwn(profileViewModel) ? "cards_owned" : "opp.cards_owned");
}

void UserInfoPanelModule::HandleCollectionScore() {
    if (!profileViewModel) {
        return;
    }
    const double score = profileViewModel->CollectionScore;
    const int cards = profileViewModel->TotalCollectibleCount;
    // The bundle decides between the bottom sheet and the popup; both get the same score and card
    // count.
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        ProfileActions::ShowCollectionScoreSheet(score, cards);
    } else {
        CollectionScore::CollectionScorePopup::Show(score, cards);
    }
    Track("profile.collection_score");
}

void UserInfoPanelModule::HandleTrophy() {
    // The curated screen needs support in the bundle and a feature that is not Off. A feature in
    // TempOff therefore still opens it, and only Off falls back to the sets screen.
    const bool curated =
        GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) &&
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS,
                                              FeatureState::On) != FeatureState::Off;
    Open(curated ? ProfileScreens::GetTrophyScreen()
                 : LayoutDefinitions::GetSetsScreen(LayoutDefinitions::SetsScreenType::TROPHIES));
    Track("profile.trophy");
}

void OtherUserInfoPanelModule::Awake() {
    // The base call connects the buttons both panels share; without it they would not respond on
    // this one.
    UserInfoPanelModule::Awake();
    if (!oppTrophyButton) {
        return;
    }
    oppTrophyButton->Clicked.Add(this, [this] {
        // The model is read when the button is pressed, so the press follows the collector shown
        // then, not the one at the time of Awake.
        if (profileViewModel) {
            Open(ProfileScreens::GetUserTrophyScreen(*profileViewModel));
            Track("opp.trophy", {{"other_user_profile_id", profileViewModel->Id}});
        }
    });
}

} // namespace Vexlin::Profile
