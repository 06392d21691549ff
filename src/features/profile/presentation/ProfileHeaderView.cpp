/*
 * Shows one user's profile and loads the avatar for it. SetProfile is the main entry: it cancels
 * earlier loads, fills the labels, stores the data and then starts a new avatar load, while
 * missing data leads to InitAsEmpty instead. An avatar id is looked up directly, with the
 * profile's customization as the fallback, and both ways end in ShowAvatar. The stored profile is
 * shared state: ownership, the follow badge, highlighting, clicks and late answers are all judged
 * by it. Cleanup ends running loads and counts and forgets the profile.
 */
#include "features/profile/presentation/ProfileHeaderView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/localization/TextHighlights.h"
#include "core/logging/VELog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/profile/presentation/ProfileCelebration.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "features/store/business/CurrencyStoreHelper.h"
#include "features/store/presentation/storefront/StoreController.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/loading/LoadingManager.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin::Profile {
namespace {

constexpr float NullNameOpacity = 0.3F;
constexpr float GreyedOutOpacity = 0.5F;

bool IsOn(const char* feature) {
    return FeatureStateSettings::GetFeatureState(feature) == FeatureState::On;
}

QString OwnProfileId() {
    // Without a manager the id is empty. IsOwnProfile therefore refuses empty ids first, or a
    // profile without an id would match a user without one.
    const auto manager = ProfileManager::Instance();
    return manager ? manager->ProfileId() : QString();
}

} // namespace

void ProfileHeaderView::Awake() {
    if (openProfileMenuButton) {
        openProfileMenuButton->OnClick.Add(this, [this] { OpenProfileMenu(); });
    }
    if (mailButton) {
        mailButton->OnClick.Add(this, [this] {
            OnMailButtonClicked.Raise();
            AnalyticsManager::TrackEvent("Inbox.clicked");
        });
    }
    avatar->OnClick = OwnedCallback<>(this, [this] { HandleAvatarClicked(); });
    SetUpCurrencyButtons();
}

void ProfileHeaderView::SetUpCurrencyButtons() {
    if (!getMoreCurrencyButton || !IsOn(FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE)) {
        getMoreCurrencyIcon.SetActive(false);
        getMoreCurrencyButton.SetInteractable(false);
    } else {
        getMoreCurrencyButton->OnClick.Add(this, [] {
            Store::CurrencyStoreHelper::Navigate({}, false);
            AnalyticsManager::TrackEvent("gem_wallet.add_currency.clicked");
        });
        if (const auto manager = ProfileManager::Instance()) {
            manager->AddProfileHeaderCurrencyButton(getMoreCurrencyButton.GetRef());
        }
    }
    if (!IsOn(FeatureStateSettings::FEATURE_KEY_NEW_ADS)) {
        getMoreCoinsIcon.SetActive(false);
        getMoreCoinsButton.SetInteractable(false);
        return;
    }
    if (getMoreCoinsButton) {
        getMoreCoinsButton->OnClick.Add(this, [] {
            Store::StoreController::ShowFreeCoinsMenu();
            AnalyticsManager::TrackEvent("coin_wallet.add_currency.clicked");
        });
    }
    getMoreCoinsIcon.SetActive(true);
    getMoreCurrencyIcon.SetActive(true);
}

bool ProfileHeaderView::IsOwnProfile() const {
    return profileData && !profileData->Id.isEmpty() && profileData->Id == OwnProfileId();
}

void ProfileHeaderView::SetProfile(const std::optional<ProfileViewModel>& data, bool animate) {
    // Loads begun for the profile shown before are cancelled first, even when no new data came,
    // since their answers belong to that profile.
    loads.Cancel();
    RefreshAvatarButton();
    if (!data || data->Id.isEmpty()) {
        VELog::LogWarning("Trying to initialize with no profile data!");
        profileData.reset();
        InitAsEmpty();
        return;
    }
    SetUserName(data->Username());
    // Undoes the dimming that InitAsEmpty gives the placeholder name.
    userName->setOpacity(1);
    collectionScore.SetActive(true);
    // Copied before profileData is overwritten below, because the animated counts start from the
    // old numbers.
    const std::optional<ProfileViewModel> previous = profileData;
    // Zero is a known count and is shown as 0; only the UnknownCount marker hides a counter.
    const auto known = [](int count) { return count != UnknownCount; };
    const auto startOf = [&](int ProfileViewModel::* count, int now) {
        // Without a known old count the start equals the end, so the number appears at once. Going
        // from 100 to 150 coins runs the count; going from unknown to 150 gives 150 to 150, where
        // otherwise it would climb from the lowest int.
        return previous && known((*previous).*count) ? (*previous).*count : now;
    };
    const Counter coins{coinAmount, coinRoot, coinCelebration, CURRENCY_DECIMAL_COUNT};
    const Counter gems{gemAmount, gemRoot, gemCelebration, CURRENCY_DECIMAL_COUNT};
    const Counter score{collectionScore, collectionScoreRoot, collectionScoreCelebration,
                        COLLECTION_SCORE_DECIMAL_COUNT};
    if (animate) {
        AnimateValueChange(coins, known(data->Coins), startOf(&ProfileViewModel::Coins, data->Coins),
                           data->Coins);
        AnimateValueChange(gems, known(data->Gems), startOf(&ProfileViewModel::Gems, data->Gems), data->Gems);
        AnimateValueChange(score, true, previous ? previous->CollectionScore : data->CollectionScore,
                           data->CollectionScore);
    } else {
        ShowValue(coins, known(data->Coins), data->Coins);
        ShowValue(gems, known(data->Gems), data->Gems);
        ShowValue(score, true, data->CollectionScore);
    }
    // Has to be stored before the lines below: IsOwnProfile, SetFollowImage and FetchCustomization
    // all read the member, not the argument.
    profileData = data;

    const bool hasName = !data->Username().isEmpty();
    // A profile without a name is treated as the own one here: the trade score is hidden and the
    // progressions stay visible.
    const bool isOwn = !hasName || IsOwnProfile();
    tradeScoreRoot.SetActive(hasName && !isOwn);
    if (hasName) {
        mailRoot.SetActive(isOwn && FeatureStateSettings::GetFeatureState("Inbox") != FeatureState::Off);
        if (tradeScore) {
            tradeScore->SetText(I2Loc::Get(
                "Profiles/TRADE_RATING",
                {UIUtility::FormatRoundedNumber(data->TradeScore, 1, false), data->TradeRatingCount}));
        }
        // The counters above have already switched their roots on for any known count. This
        // narrows it to the own profile, so another user's known coins are hidden again.
        if (coinRoot) {
            coinRoot->SetActive(isOwn && known(data->Coins));
        }
        if (gemRoot) {
            gemRoot->SetActive(isOwn && known(data->Gems));
        }
    }
    progressionsRoot.SetActive(isOwn);
    if (data->Id == OwnProfileId()) {
        ToggleFollowingImage(false);
    } else {
        SetFollowImage();
    }
    // Renewed before either fetch starts, because FetchCustomization takes its token from loads
    // and would otherwise get the one cancelled at the top.
    const CancellationToken token = loads.Renew();
    // A known avatar id leads straight to its definition. Without one, the profile's customization
    // has to be fetched to learn which avatar it wears.
    if (data->AvatarId.isEmpty()) {
        FetchCustomization(animate);
    } else {
        FetchAvatarAsync(data->AvatarId, animate, token);
    }
    if (statusIndicator && !data->Status.isEmpty() && IsOn("OnlineStatusIndicator")) {
        statusIndicator->InitStatus(data->Status);
    }
}

void ProfileHeaderView::ShowValue(const Counter& counter, bool known, double value) {
    if (!counter.text) {
        return;
    }
    // An unknown value blanks the text as well as hiding the root, since a counter may have no
    // root to hide.
    counter.text->SetText(known ? UIUtility::FormatNumber(value, counter.decimals) : QString());
    if (counter.root) {
        counter.root->SetActive(known);
    }
}

void ProfileHeaderView::AnimateValueChange(const Counter& counter, bool known, double start, double end) {
    if (!counter.text || !known) {
        // An unknown count must not be animated: its end would be the marker value. ShowValue
        // clears and hides the counter instead, and returns at once if there is no label.
        ShowValue(counter, false, 0);
        return;
    }
    if (counter.root) {
        counter.root->SetActive(true);
    }
    // qFuzzyCompare works relative to the size of its arguments and is unreliable around zero, so
    // both sides are shifted by 1. A score going from 0 to 0.01 compares 1 with 1.01 and still
    // counts up.
    if (qFuzzyCompare(start + 1, end + 1)) {
        counter.text->SetText(UIUtility::FormatNumber(end, counter.decimals));
        return;
    }
    // Label and decimals are copied because the count goes on after this call returns, when the
    // caller's local Counter is gone.
    const Ref<TextItem> text = counter.text;
    const int decimals = counter.decimals;
    const auto show = [text, decimals](double value) {
        if (text) {
            text->SetText(UIUtility::FormatNumber(value, decimals));
        }
    };
    // Held so that they end with the view.
    counts.removeIf([](const Routine& count) { return count.IsCompleted(); });
    // Counters without decimals use the int version, so coins step through whole numbers. The
    // collection score, with two decimals, uses the float version.
    counts.append(decimals == 0
                      ? UIUtility::CountOverTime(static_cast<int>(start), static_cast<int>(end),
                                                 COUNT_OVER_TIME, [show](int value) { show(value); })
                      : UIUtility::CountOverTime(static_cast<float>(start), static_cast<float>(end),
                                                 COUNT_OVER_TIME, [show](float value) { show(value); }));
    // Only growth is celebrated: 100 to 150 plays "+50", while 150 to 100 counts down without it.
    if (end > start && counter.celebration) {
        counter.celebration->Play("+" + UIUtility::FormatRoundedNumber(end - start, decimals));
    }
}

void ProfileHeaderView::SetUserName(const QString& name) {
    if (textToHighlight.isEmpty()) {
        // Set only once a highlight has been shown. The label then goes back to its authored text
        // mode; before that there is nothing to restore.
        if (plainNameLabel) {
            userName->SetIsRichText(!*plainNameLabel);
        }
        userName->SetText(name);
        return;
    }
    // The marks are the app's own markup; the name itself stays plain text.
    if (!plainNameLabel) {
        // Read only the first time, before rich text is switched on below. Reading it again on a
        // later highlight would take that switch for the authored setting.
        plainNameLabel = !userName->IsRichText();
    }
    // On a plain label a name such as "A<B" must show its characters as they are, so it is
    // escaped. The search text is escaped the same way below, or it would no longer match.
    const QString shown = *plainNameLabel ? RichText::Escape(name) : name;
    userName->SetIsRichText(true);
    // The name stays readable: only its matches are marked, in place.
    const QString pattern = "<mark=#" + Color(highlightColor).ToHtmlRgb() + "FF>{0}</mark>";
    userName->SetText(TextHighlights::MarkText(
        shown, *plainNameLabel ? RichText::Escape(textToHighlight) : textToHighlight, pattern));
}

void ProfileHeaderView::SetTextToHighlight(const QString& text, const QColor& color) {
    // Without a name on show the request is dropped, not kept for later, so SetProfile has to come
    // first. Once accepted, the text also marks the names set afterwards, until an empty text or
    // Cleanup clears it.
    if (!profileData || profileData->Username().isEmpty()) {
        return;
    }
    textToHighlight = text;
    highlightColor = color;
    SetUserName(profileData->Username());
}

void ProfileHeaderView::InitAsEmpty() {
    for (const Ref<TextItem>& text :
         {userName.Get(), coinAmount.Get(), gemAmount.Get(), collectionScore.Get()}) {
        if (text) {
            text->SetText({});
        }
    }
    for (const Ref<SceneObject>& object :
         {tradeScoreRoot.Get(), collectionScoreRoot.Get(), followingImage.Get()}) {
        if (object) {
            object->SetActive(false);
        }
    }
    statusIndicator.SetActive(false);
    // Nor the avatar of whoever was shown before.
    avatar->ShowEmpty();
    // With no definition, taps on the avatar are ignored, and the next avatar shown counts as new.
    avatarDefinition = nullptr;
    SetHeaderInteractibility(false);
    const QString nullName = nullProfileNameTerm.isEmpty() ? QString() : I2Loc::Get(nullProfileNameTerm);
    // A term that gives nothing or just "-" leaves the name blank.
    if (!nullName.isEmpty() && nullName != "-") {
        userName->SetText(nullName);
        userName->setOpacity(NullNameOpacity);
    }
}

void ProfileHeaderView::SetDisplayMode(DisplayMode mode) {
    if (fullExpansionEnahanceable) {
        // Full gives 1 here and 0 for the hidden transition, Hidden gives 0 and 1, and the
        // remaining modes give 0 for both. Only Hidden also deactivates the object.
        fullExpansionEnahanceable->Enhance(mode == DisplayMode::Full ? 1 : 0);
    }
    if (hiddenExpansionEnahanceable) {
        hiddenExpansionEnahanceable->Enhance(mode == DisplayMode::Hidden ? 1 : 0);
    }
    Object()->SetActive(mode != DisplayMode::Hidden);
}

void ProfileHeaderView::ToggleFollowingImage(bool show) {
    followingImage.SetActive(show);
}

void ProfileHeaderView::SetFollowImage() {
    ToggleFollowingImage(profileData && profileData->Following);
}

void ProfileHeaderView::SetMailButtonVisibility(bool show) {
    mailRoot.SetActive(show);
}

void ProfileHeaderView::SetHeaderInteractibility(bool interactable) {
    openProfileMenuButton.SetInteractable(interactable);
}

void ProfileHeaderView::HandleMailInteractibility(bool isMailScene) {
    if (!mailButton) {
        return;
    }
    // One of the three features is enough to keep the button lit. The badge is stricter:
    // SetRooster shows a count only while the inbox is on.
    const bool hasMail = IsOn("Inbox") || IsOn("News") || IsOn("Threads");
    // On the mail screen the button is disabled but keeps full opacity; the greyed look is kept
    // for when all three features are off.
    mailButton->SetInteractable(hasMail && !isMailScene);
    mailButton->Object()->Item()->setOpacity(hasMail ? 1 : GreyedOutOpacity);
    if (!hasMail) {
        SetRooster(0);
    }
}

void ProfileHeaderView::SetRooster(int count) {
    if (roosterItem) {
        roosterItem->SetRoosterCount(IsOn("Inbox") ? count : 0);
    }
}

void ProfileHeaderView::Cleanup() {
    loads.Cancel();
    // The list is swapped for an empty one before the routines are stopped, so nothing a stop sets
    // off can change the list being walked.
    for (const Routine& count : std::exchange(counts, {})) {
        count.Stop();
    }
    avatar->Cleanup();
    avatarDefinition = nullptr;
    // With the profile gone, the next SetProfile has no old numbers to start from and shows its
    // counts at once, even when animated.
    profileData.reset();
    textToHighlight.clear();
}

// The id and token are taken by value because a coroutine's reference parameters could dangle once
// it is suspended.
Task<> ProfileHeaderView::FetchAvatarAsync(QString avatarId, bool animate, CancellationToken token) {
    const auto options =
        co_await Customization::CustomizationManager::Instance()->FetchOptionsAsync(avatarId, token);
    const auto definition =
        options ? options->Get<Customization::AvatarCustomizationDefinition>(avatarId) : nullptr;
    // An id that yields no definition falls back to the profile's customization, which may still
    // name an avatar.
    if (!definition) {
        FetchCustomization(animate);
        co_return;
    }
    ShowAvatar(definition, animate);
}

void ProfileHeaderView::FetchCustomization(bool animate) {
    // The picture is cleared while the answer is awaited, but avatarDefinition is kept, so
    // ShowAvatar can tell whether the same avatar came back.
    avatar->ShowEmpty();
    if (!profileData) {
        VELog::LogWarning("Failed to fetch customization!");
        avatarDefinition = nullptr;
        return;
    }
    const QString id = profileData->Id;
    const CancellationToken token = loads.Token();
    Customization::CustomizationManager::Instance()->FetchCustomization(
        id,
        OwnedCallback<bool, Customization::ProfileCustomizationPtr>(
            this,
            [this, id, token, animate](bool ok, Customization::ProfileCustomizationPtr customization) {
                // The answer may come after the view has moved on. If user A's customization
                // arrives while B is shown, the ids differ and it is dropped, so A's avatar never
                // lands on B.
                if (token.IsCancelled() || !profileData || profileData->Id != id) {
                    return;
                }
                if (!ok || !customization) {
                    VELog::LogError("Failed to fetch customization!");
                    // Failure goes through the same virtual method as success, so an override of
                    // SetCustomization sees both.
                    SetCustomization(nullptr, animate);
                    return;
                }
                SetCustomization(customization, animate);
            }),
        false, token);
}

void ProfileHeaderView::SetCustomization(const Customization::ProfileCustomizationPtr& customization,
                                         bool animate) {
    if (!customization || !customization->AvatarDefinition) {
        avatar->ShowEmpty();
        avatarDefinition = nullptr;
        return;
    }
    ShowAvatar(customization->AvatarDefinition, animate);
}

void ProfileHeaderView::ShowAvatar(const Customization::AvatarDefinitionPtr& definition, bool animate) {
    // Compared before the member is replaced below. Showing the same avatar id again, as after a
    // plain profile refresh, doesn't play the celebration.
    const bool isNew = !avatarDefinition || avatarDefinition->Id() != definition->Id();
    avatar->Initialize(definition);
    if (animate && avatarCelebration && isNew) {
        avatarCelebration->Play();
    }
    avatarDefinition = definition;
}

void ProfileHeaderView::RefreshAvatarButton() {
    // A tap opens the more-options sheet, or the avatar's popup past the sign-up and verification gate.
    avatar->ToggleInteractability(true);
}

void ProfileHeaderView::HandleAvatarClicked() {
    // Nothing to show before the avatar has loaded.
    if (!avatarDefinition) {
        return;
    }
    OnAvatarClicked.Raise(profileData ? profileData->Id : QString(), avatarDefinition);
}

Task<> ProfileHeaderView::OpenProfileMenu() {
    if (!profileData || !OpenProfileScreen) {
        co_return;
    }
    const bool isOwn = IsOwnProfile();
    // The popup is asked for last, so it can appear only when guests are barred from the menu and
    // the profile is someone else's.
    if (!guestCanOpenProfileMenu && !isOwn &&
        Login::LoginNavigationHandler::ShowGuestPopup("profile.viewed_profile")) {
        co_return;
    }
    // The own profile opens at once from the data already held; anyone else's is fetched first.
    if (isOwn) {
        OpenProfileScreen(*profileData, true);
        co_return;
    }
    // Disabled before the wait so that a second tap can't start another fetch. It is enabled again
    // before the result is checked, so a failed fetch leaves the button usable.
    SetHeaderInteractibility(false);
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const ProfileModelPtr model =
        co_await ProfileManager::Instance()->FetchProfileWithStatus(profileData->Id, true, false);
    loading.Hide();
    SetHeaderInteractibility(true);
    // A failed fetch keeps the user where they are, rather than opening an empty profile.
    if (model) {
        OpenProfileScreen(ProfileViewModel(model.get()), false);
    }
}

} // namespace Vexlin::Profile
