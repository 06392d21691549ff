/*
 * Drives a profile screen that has one layout for the signed-in user and an optional one for
 * somebody else. A profile arrives through Initialize, is kept in profileViewModel and is drawn by
 * SetProfile, which the first display and every later refresh both go through; handlers that
 * concern the shown profile read that kept copy. Showing the screen again after it was hidden
 * fetches the profile anew. Trophy count and mute state load in coroutines of their own, under two
 * cancellation sources that SetProfile and OnDestroy cancel. Follow and mute change the page's
 * state after the answer, while block changes it first and puts it back on failure.
 */
#include "features/profile/presentation/detail/ProfileDetailController.h"

#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collectionscore/presentation/CollectionScorePopup.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/MuteButtonLoading.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/profile/presentation/detail/ProfileDetailInitializationData.h"
#include "features/profile/presentation/detail/ProfileFavoritesShowcase.h"
#include "features/profile/presentation/detail/ProfileShortcutBar.h"
#include "features/store/business/CurrencyStoreHelper.h"
#include "features/store/presentation/storefront/StoreController.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Profile {
namespace {

// A feature without a configured state counts as on. Any state other than On, not just Off, gives
// false here.
bool IsOn(const QString& featureKey) {
    return FeatureStateSettings::GetFeatureState(featureKey, FeatureState::On) == FeatureState::On;
}

// Both conditions must hold: the bundle supports the timeline and the feature is on. Muting
// depends on the same test, because what is muted is the user's timeline.
bool HasTimeline() {
    return GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) &&
           IsOn(FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE);
}

/// A guest meets the gate's own popup instead of the action.
bool StoppedByGuestGate(const QString& key) {
    // With no gate installed nobody is stopped. Callers ask before they track or open anything, so
    // a stopped click leaves no analytics event.
    return NavigationPorts::ShowGuestPopup && NavigationPorts::ShowGuestPopup(key);
}

// A null screen is ignored, so callers can pass on whatever a screen factory returns without
// checking it.
void Open(const LayoutTemplateDataPtr& screen) {
    if (screen) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
    }
}

// An event with metadata is sent twice, once with the metadata and once as the bare name. An event
// without metadata is sent as the bare name alone.
void Track(const QString& event, const AnalyticsMetadata& metadata = {}) {
    if (!metadata.IsEmpty()) {
        AnalyticsManager::TrackEventMetadata(event, metadata);
    }
    AnalyticsManager::TrackEvent(event);
}

// Copies the model into a shared constant object, so a screen opened with it doesn't see later
// changes to profileViewModel, such as a follow or a block. Without a profile the result is a null
// pointer.
ProfileViewModelPtr Shared(const std::optional<ProfileViewModel>& model) {
    return model ? std::make_shared<const ProfileViewModel>(*model) : ProfileViewModelPtr();
}

} // namespace

void ProfileDetailController::Awake() {
    // The bar may be absent from the object, which is why each later use tests the pointer first.
    profileShortcutBar = GetComponent<ProfileShortcutBar>();
}

// Connects the handlers on each show; OnDisable must undo every subscription made here. The two
// panels share some handlers, which tell the profiles apart through profileViewModel and not
// through the panel that sent the event.
void ProfileDetailController::OnEnable() {
    if (profileShortcutBar) {
        profileShortcutBar->OnSettingsButtonClicked.Add(
            this, &ProfileDetailController::HandleSettingsButtonClicked);
        profileShortcutBar->OnCustomizeButtonClicked.Add(
            this, &ProfileDetailController::HandleCustomizeButtonClicked);
    }
    if (const Ref<ProfileDetailPanel> own = localProfileDetailPanel) {
        own->OnDiamondButtonClicked.Add(this, &ProfileDetailController::HandleCurrencyButtonClicked);
        own->OnCoinButtonClicked.Add(this, &ProfileDetailController::HandleCoinsButtonClicked);
        own->OnOverallXPButtonClicked.Add(this, &ProfileDetailController::HandleOverallXPButtonClicked);
        own->OnCollectionScoreButtonClicked.Add(this,
                                                &ProfileDetailController::HandleCollectionScoreButtonClicked);
        own->OnTrophyButtonClicked.Add(this, &ProfileDetailController::HandleTrophyButtonClicked);
        own->OnCardsOwnedButtonClicked.Add(this, &ProfileDetailController::HandleCardsOwnedButtonClicked);
        own->OnFollowersButtonClicked.Add(this, &ProfileDetailController::HandleFollowersButtonClicked);
        own->OnFollowingButtonClicked.Add(this, &ProfileDetailController::HandleFollowingButtonClicked);
        // On this panel the button either searches for new users or toggles a follow, depending on
        // the profile shown. The other panel connects the same event straight to the follow
        // toggle.
        own->OnAddFollowingButtonClicked.Add(this, &ProfileDetailController::HandleAddFollowingButtonClicked);
        own->OnOnlineStatusButtonClicked.Add(this, &ProfileDetailController::HandleOnlineStatusButtonClicked);
        own->OnTimelineButtonClicked.Add(this, &ProfileDetailController::HandleOnTimelineButtonClicked);
    }
    if (const Ref<ProfileDetailPanel> other = otherProfileDetailPanel) {
        other->OnCollectionScoreButtonClicked.Add(
            this, &ProfileDetailController::HandleCollectionScoreButtonClicked);
        other->OnTrophyButtonClicked.Add(this, &ProfileDetailController::HandleOPPTrophyButtonClicked);
        other->OnCardsOwnedButtonClicked.Add(this, &ProfileDetailController::HandleCardsOwnedButtonClicked);
        other->OnCollectionButttonClicked.Add(this, &ProfileDetailController::HandleCollectionButtonClicked);
        // This handler and OnFollowToggle are virtual. Calling them through a member pointer still
        // dispatches virtually, so an override in a derived class receives the click.
        other->OnOppCuratedCollectionsClicked.Add(
            this, &ProfileDetailController::HandleOppCuratedCollectionsClicked);
        other->OnOppTradeButtonClicked.Add(this, &ProfileDetailController::HandleTradeButtonClicked);
        other->OnOppReportButtonClicked.Add(this, &ProfileDetailController::HandleReportUserButton);
        other->OnOppListButtonClicked.Add(this, &ProfileDetailController::HandleCardListClicked);
        other->OnAddFollowingButtonClicked.Add(this, &ProfileDetailController::OnFollowToggle);
        other->OnOppBlockButtonClicked.Add(this, &ProfileDetailController::OnIgnoreToggle);
        other->OnOppMuteButtonClicked.Add(this, &ProfileDetailController::OnOppMuteToggle);
    }
    for (const Ref<ProfileFavoritesShowcase>& showcase :
         {localFavoritesShowcase.GetRef(), otherFavoritesShowcase.GetRef()}) {
        if (showcase) {
            showcase->CollectibleClicked.Add(this, &ProfileDetailController::HandleCardClicked);
        }
    }
    // Skipped on the first show, because initialized turns true in OnDisable. From the second show
    // on, the profile is fetched again to pick up what changed while the screen was hidden.
    if (initialized && profileViewModel) {
        RefreshProfile();
    }
    if (profileShortcutBar) {
        const Ref<Button> settings = profileShortcutBar->GetSettingsButton();
        // Three outcomes: On gives the normal button, Off hides it, and any other state keeps it
        // in place with both flags reversed. A settings feature without a configured state is
        // treated as On.
        switch (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SETTINGS,
                                                      FeatureState::On)) {
        case FeatureState::On:
            ProfileShortcutBar::SetButtonState(settings, true, false);
            break;
        case FeatureState::Off:
            if (settings) {
                settings->SetActive(false);
            }
            break;
        default:
            ProfileShortcutBar::SetButtonState(settings, false, true);
            break;
        }
    }
}

void ProfileDetailController::OnDisable() {
    // The screen subscribes again each time it shows, so what it heard while hidden stays unheard.
    if (profileShortcutBar) {
        profileShortcutBar->OnSettingsButtonClicked.RemoveAll(this);
        profileShortcutBar->OnCustomizeButtonClicked.RemoveAll(this);
    }
    // Handles both panels with one list, which is the union of the events subscribed in OnEnable.
    // It therefore names some events that a given panel never had connected. An event newly
    // subscribed in OnEnable has to be added here too, or its handler stays attached while the
    // screen is hidden.
    for (const Ref<ProfileDetailPanel>& panel :
         {localProfileDetailPanel.GetRef(), otherProfileDetailPanel.GetRef()}) {
        if (!panel) {
            continue;
        }
        for (Event<>* event : {&panel->OnDiamondButtonClicked, &panel->OnCoinButtonClicked,
                               &panel->OnOverallXPButtonClicked, &panel->OnCollectionScoreButtonClicked,
                               &panel->OnTrophyButtonClicked, &panel->OnCardsOwnedButtonClicked,
                               &panel->OnFollowersButtonClicked, &panel->OnFollowingButtonClicked,
                               &panel->OnAddFollowingButtonClicked, &panel->OnOnlineStatusButtonClicked,
                               &panel->OnTimelineButtonClicked, &panel->OnCollectionButttonClicked,
                               &panel->OnOppCuratedCollectionsClicked, &panel->OnOppTradeButtonClicked,
                               &panel->OnOppReportButtonClicked, &panel->OnOppListButtonClicked,
                               &panel->OnOppBlockButtonClicked, &panel->OnOppMuteButtonClicked}) {
            event->RemoveAll(this);
        }
    }
    for (const Ref<ProfileFavoritesShowcase>& showcase :
         {localFavoritesShowcase.GetRef(), otherFavoritesShowcase.GetRef()}) {
        if (showcase) {
            showcase->CollectibleClicked.RemoveAll(this);
        }
    }
    // True means that the screen has been hidden at least once, not that Initialize has run.
    // OnEnable uses it to tell a return from the first show.
    initialized = true;
}

// Cancels the loads still waiting for an answer. LoadTrophies tests its token after the wait and
// then leaves the panel alone.
void ProfileDetailController::OnDestroy() {
    muteCancellationTokenSource.Cancel();
    trophiesCancellationTokenSource.Cancel();
}

// Returns an empty id when no profile is kept; LoadTrophies treats an empty id as nothing to load.
QString ProfileDetailController::ShownId() const {
    return profileViewModel ? profileViewModel->Id : QString();
}

// Also false when there is no manager or no profile, so false alone doesn't prove that somebody
// else's profile is shown.
bool ProfileDetailController::IsOwnShown() const {
    const auto manager = ProfileManager::Instance();
    return manager && profileViewModel && profileViewModel->Id == manager->ProfileId();
}

void ProfileDetailController::Initialize(const Value& initializerData) {
    const ProfileDetailInitializationData* data = initializerData.Unbox<ProfileDetailInitializationData>();
    // Stored before the test below, because IsOwnShown compares the stored id with the manager's.
    // Missing initializer data clears the profile, and the screen then takes the other user's
    // layout with unknown values.
    profileViewModel = data ? data->profileViewModel : std::nullopt;
    if (IsOwnShown()) {
        // Passing no data draws placeholders but leaves profileViewModel as it is, so
        // RefreshProfile still has an id to ask for. The real values come with the fetched
        // profile.
        SetProfile(true, std::nullopt);
        RefreshProfile();
        return;
    }
    SetProfile(false, profileViewModel);
    // Comes after SetProfile, which cancels the mute source; a load started before it would be
    // cancelled at once.
    LoadMuteState(profileViewModel);
}

// Draws a profile in the layout that isLocalUser selects. Without data the stored profile is kept
// and only the display falls back to unknown values, so the stored and the drawn profile can
// differ until a fetch completes.
void ProfileDetailController::SetProfile(bool isLocalUser, const std::optional<ProfileViewModel>& data) {
    // Results still on their way belong to the profile drawn before, so they are cancelled before
    // anything new is shown.
    muteCancellationTokenSource.Cancel();
    trophiesCancellationTokenSource.Cancel();
    if (data) {
        profileViewModel = data;
    }
    localUserInfoRoot->SetActive(isLocalUser);
    otherUserInfoRoot.SetActive(!isLocalUser);
    // Without data the id is empty, which resets the trophy count to 0 without asking the server.
    LoadTrophies(data ? data->Id : QString(),
                 isLocalUser ? localProfileDetailPanel.GetRef() : otherProfileDetailPanel.GetRef());
    if (isLocalUser) {
        localProfileDetailPanel->SetData(data, true);
        // The own card count comes from the manager's current profile, while another user's count
        // comes from the view model. If either the data or the current profile is missing, -1 is
        // passed for an unknown count.
        const ProfileModelPtr current = ProfileManager::CurrentProfile();
        localProfileDetailPanel->SetItemsOwned(data && current ? current->TotalInstanceCollectibleCount()
                                                               : -1);
        if (data) {
            localFavoritesShowcase->FillFavoriteCards(data->Id);
        }
    } else if (const Ref<ProfileDetailPanel> other = otherProfileDetailPanel) {
        other->SetData(data, true);
        other->SetItemsOwned(data ? data->TotalCollectibleCount : -1);
        other->SetMuteButtonEnabled(HasTimeline());
        // A blocked user is never shown as followed: Following true with Ignored true gives false
        // here.
        other->SetFollowing(data && data->Following && !data->Ignored);
        if (data) {
            // The block button follows the signed-in user's block list rather than the Ignored
            // flag of the data passed in.
            UpdateBlockButton(data->Id);
            if (otherFavoritesShowcase) {
                otherFavoritesShowcase->FillFavoriteCards(data->Id);
            }
        }
    }
    // Calls without data are not tracked as a view. For the own profile the event therefore waits
    // for the fetched data, while another user's profile is tracked when it is first drawn and
    // again after each refresh.
    if (data) {
        Track("profile.viewed_profile",
              {{"viewed_profile_id", data->Id}, {"is_own_profile", isLocalUser ? "True" : "False"}});
    }
}

Task<> ProfileDetailController::RefreshProfile() {
    localProfileDetailPanel->ShowLoading();
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return;
    }
    // Mute state matters for other users alone, so the own profile skips this request.
    if (!IsOwnShown()) {
        LoadMuteState(profileViewModel);
    }
    const ProfileModelPtr fetched = co_await manager->FetchProfileWithStatus(ShownId(), true, false);
    // Without an answer the page keeps what it shows: an empty profile would send empty ids.
    if (fetched) {
        ProfileViewModel model(fetched.get());
        // Decided from the fetched id, so the answer itself selects the layout that SetProfile
        // draws.
        const bool own = fetched->Id() == manager->ProfileId();
        if (!own) {
            // The block list belongs to the signed-in user's profile, so whether the shown user is
            // blocked is looked up there by id. With no current profile the user counts as not
            // blocked.
            const ProfileModelPtr current = manager->Current();
            model.Ignored = current && current->IgnoredUsers.Find(model.Id) != nullptr;
        }
        SetProfile(own, model);
    }
    localProfileDetailPanel->HideLoading();
}

// Both parameters are taken by value, because the coroutine goes on after its caller's temporaries
// are gone. The panel is passed in so that the result reaches the panel the load was started for.
Task<> ProfileDetailController::LoadTrophies(QString profileId, Ref<ProfileDetailPanel> panel) {
    const CancellationToken token = trophiesCancellationTokenSource.Renew();
    if (!panel) {
        co_return;
    }
    panel->SetTrophiesLoadingScreen(true);
    // Resets number and title together before the wait, so the previous profile's count can't be
    // read as this one's. For a user with 12 trophies the panel holds 0 under the loading screen,
    // then 12 with the plural form for 12.
    panel->SetTrophiesOwned(0);
    panel->SetTrophiesTitleText(I2Loc::GetPlural("Awards/TROPHIES_PLURAL", 0));
    if (profileId.isEmpty()) {
        panel->SetTrophiesLoadingScreen(false);
        co_return;
    }
    const auto trophies = Trophies::TrophyManager::Instance();
    const std::optional<int> count =
        trophies ? co_await trophies->GetTrophyCountAsync(profileId, token) : std::nullopt;
    // A cancelled load touches nothing more, not even the loading screen, which by then may belong
    // to a newer load on the same panel. The panel is tested again because it may have gone during
    // the wait.
    if (token.IsCancelled() || !panel) {
        co_return;
    }
    // Without an answer the count stays at the 0 set above, and the loading screen is still
    // removed.
    if (count) {
        panel->SetTrophiesOwned(*count);
        panel->SetTrophiesTitleText(I2Loc::GetPlural("Awards/TROPHIES_PLURAL", *count));
    }
    panel->SetTrophiesLoadingScreen(false);
}

Task<> ProfileDetailController::LoadMuteState(std::optional<ProfileViewModel> model) {
    if (!HasTimeline()) {
        co_return;
    }
    const CancellationToken token = muteCancellationTokenSource.Renew();
    // An empty state stands for not known yet. It is shown while a state is being loaded and while
    // a change is under way.
    SetMuteButtonStates(std::nullopt);
    const std::optional<bool> state =
        co_await MuteButtonLoading::FetchMuted(model ? model->Id : QString(), token);
    if (state) {
        muted = *state;
        SetMuteButtonStates(muted);
    }
}

void ProfileDetailController::UpdateBlockButton(const QString& profileId) {
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    const bool blocked = current && current->IgnoredUsers.Find(profileId) != nullptr;
    if (otherProfileDetailPanel) {
        // The panel expects the opposite of blocked: true means that the user is not ignored.
        // SetOtherUserButtons passes its first argument in the same sense.
        otherProfileDetailPanel->SetIgnoredButtonStates(!blocked);
    }
}

void ProfileDetailController::SetMuteButtonStates(std::optional<bool> state) {
    if (otherProfileDetailPanel) {
        otherProfileDetailPanel->SetMuteButtonStates(state);
    }
}

void ProfileDetailController::SetOtherUserButtons(bool notIgnored, bool following) {
    if (otherProfileDetailPanel) {
        otherProfileDetailPanel->SetIgnoredButtonStates(notIgnored);
        otherProfileDetailPanel->SetFollowing(following);
    }
}

void ProfileDetailController::ShowHeader() const {
    const auto manager = ProfileManager::Instance();
    if (manager && profileViewModel) {
        manager->SetProfileHeader(*profileViewModel);
    }
}

// Buttons

void ProfileDetailController::HandleSettingsButtonClicked() {
    Track("profile.settings");
    // The new navigation opens settings as a standalone screen, the old one inside the main
    // layout. The return also covers a missing navigation manager, so the two ways never mix.
    if (LayoutTemplate::IsNewNavigation()) {
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->NavigateToStandalone(LayoutDefinitions::GetSettingsStandalone());
        }
        return;
    }
    Open(LayoutDefinitions::GetSettingsScreen());
}

void ProfileDetailController::HandleCustomizeButtonClicked() {
    // The setting defaults to true, so customization is closed only where the configuration says
    // so. In that case a popup appears and no event is tracked.
    if (!ConfigManager::Get<bool>(ConfigSection::UI, "AvatarCustomization", true)) {
        PopupManager::Instance()->Instantiate(I2Loc::Get("Common/Coming Soon"));
        return;
    }
    Track("profile.customize");
    Open(ProfileScreens::GetProfileCustomizationScreen(nullptr, nullptr));
}

void ProfileDetailController::HandleCurrencyButtonClicked() {
    Store::CurrencyStoreHelper::Navigate({}, false);
}

void ProfileDetailController::HandleCoinsButtonClicked() {
    Track("coin_wallet.add_currency.clicked");
    Store::StoreController::ShowFreeCoinsMenu();
}

void ProfileDetailController::HandleOverallXPButtonClicked() {
    Track("profile.overall_xp");
    // The click is tracked in any case. The screen opens only if the feature is on and a maker for
    // the screen has been installed.
    if (IsOn(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS) && FeatureScreens::Progression) {
        Open(FeatureScreens::Progression());
    }
}

// Serves both panels; the score and card count come from whichever profile is stored.
void ProfileDetailController::HandleCollectionScoreButtonClicked() {
    Track("profile.collection_score");
    if (profileViewModel) {
        CollectionScore::CollectionScorePopup::Show(profileViewModel->CollectionScore,
                                                    profileViewModel->TotalCollectibleCount);
    }
}

void ProfileDetailController::HandleTrophyButtonClicked() {
    Track("profile.trophy");
    // Here every state except Off counts as available, which is wider than IsOn: a state that is
    // neither On nor Off still opens the trophy screen. The sets screen is used when the bundle
    // has no curated collections or the feature is Off.
    const bool curated =
        GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) &&
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS,
                                              FeatureState::On) != FeatureState::Off;
    Open(curated ? ProfileScreens::GetTrophyScreen()
                 : LayoutDefinitions::GetSetsScreen(LayoutDefinitions::SetsScreenType::TROPHIES));
}

void ProfileDetailController::HandleOPPTrophyButtonClicked() {
    Track("opp.trophy", {{"other_user_profile_id", ShownId()}});
    if (profileViewModel) {
        Open(ProfileScreens::GetUserTrophyScreen(*profileViewModel));
    }
}

void ProfileDetailController::HandleCardsOwnedButtonClicked() {
    // Both panels lead here, so the event name is chosen by whose profile is stored.
    Track(IsOwnShown() ? "cards_owned" : "opp.cards_owned");
    Open(ProfileScreens::GetUserCollectionScreen(
        Value::Box(Collection::UserCollectionInitializationData(ShownId())), Shared(profileViewModel)));
    ShowHeader();
}

void ProfileDetailController::HandleCollectionButtonClicked() {
    Track("opp.collection");
    Open(ProfileScreens::GetUserCollectionScreen(
        Value::Box(Collection::UserCollectionInitializationData(ShownId())), Shared(profileViewModel)));
    ShowHeader();
}

void ProfileDetailController::HandleOppCuratedCollectionsClicked() {
    Track("opp.curated_collections");
    Track("opp.curated_collections", {{"profile_id", ShownId()}});
    if (ProfilePorts::OpenUserCuratedCollections && profileViewModel) {
        ProfilePorts::OpenUserCuratedCollections(*profileViewModel);
        ShowHeader();
    }
}

Task<> ProfileDetailController::HandleFollowersButtonClicked() {
    if (StoppedByGuestGate("followers_button_clicked_profile")) {
        co_return;
    }
    Track("profile.followers.clicked");
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return;
    }
    // The screen opens only after this call has finished. The returned value isn't used here, and
    // the following list below opens without such a wait.
    co_await manager->Social().FindUserSocialList(manager->ProfileId(), false, true, false);
    Open(ProfileScreens::GetFollowUsersScreen(
        ProfileFollowInitializationData(profileViewModel, ListType::Followers), DisplayMode::Full));
}

void ProfileDetailController::HandleFollowingButtonClicked() {
    if (StoppedByGuestGate("following_button_clicked_profile")) {
        return;
    }
    Track("profile.following.clicked");
    Open(ProfileScreens::GetFollowUsersScreen(
        ProfileFollowInitializationData(profileViewModel, ListType::Following), DisplayMode::Full));
}

void ProfileDetailController::HandleAddFollowingButtonClicked() {
    // On any profile but the own one the button toggles the follow, and OnFollowToggle does its
    // own guest check. The search for new users is thus left to the own profile.
    if (!IsOwnShown()) {
        OnFollowToggle();
        return;
    }
    if (StoppedByGuestGate("add_following_button_clicked")) {
        return;
    }
    Track("profile..search.clicked");
    Open(ProfileScreens::GetFollowUsersScreen(
        ProfileFollowInitializationData(profileViewModel, ListType::FindNewUsers), DisplayMode::Full));
}

void ProfileDetailController::HandleOnlineStatusButtonClicked() {
    if (const auto manager = ProfileManager::Instance()) {
        // The popup reports the choice as an index, which HandleStatusPreferenceChanged looks up
        // in the manager's preference order.
        manager->HandleOnlineStatusButtonClicked(
            statusPopupSprites, {this, [this](int index) { HandleStatusPreferenceChanged(index); }});
    }
}

void ProfileDetailController::HandleStatusPreferenceChanged(int index) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        return;
    }
    // An index outside the list yields an empty string instead of failing. An empty preference
    // changes nothing, though the panel is still redrawn below.
    const QString preference = manager->StatusPreferenceOrder.value(index);
    if (!preference.isEmpty()) {
        manager->SetStatusPreference(preference);
        if (const ProfileModelPtr current = manager->Current()) {
            current->SetStatusPreference(preference);
        }
    }
    localProfileDetailPanel->SetData(profileViewModel, true);
}

void ProfileDetailController::HandleOnTimelineButtonClicked() {
    Track("profile.collector_timeline");
    Open(LayoutDefinitions::GetCollectorTimelinePostsScreen({}, {}));
}

void ProfileDetailController::HandleTradeButtonClicked() {
    Track("opp.trade");
    // The lock test runs first, so it is asked even when no profile is stored. A true answer ends
    // the trade here.
    if (PopupManager::TradesLockedPopup() || !profileViewModel) {
        return;
    }
    // Builds a profile from what the view model holds, without another fetch. Fields not set here
    // keep their defaults, and the score is converted to float for the collection value.
    auto data = std::make_shared<ProfileData>();
    data->Id = profileViewModel->Id;
    data->TraderRating = static_cast<float>(profileViewModel->TradeScore);
    UserData user;
    user.AuthType = "Unknown";
    user.Username = profileViewModel->Username();
    data->User = user;
    data->CollectionValueTotal = static_cast<float>(profileViewModel->CollectionScore);
    data->Status = profileViewModel->Status;
    if (ProfilePorts::OpenTradeWith) {
        ProfilePorts::OpenTradeWith(ProfileManager::CreateProfile(data));
    }
}

void ProfileDetailController::HandleReportUserButton() {
    PopupManager::Instance()->ReportPopup(ShownId());
}

void ProfileDetailController::HandleCardListClicked() {
    if (ProfilePorts::OpenCardList && profileViewModel) {
        ProfilePorts::OpenCardList(*profileViewModel, std::nullopt);
    }
}

void ProfileDetailController::HandleCardClicked(const QList<Ref<Collectibles::CollectibleController>>& cards,
                                                int index) {
    QList<Collectibles::CollectibleModelPtr> models;
    for (const Ref<Collectibles::CollectibleController>& card : cards) {
        if (card && card->GetModel()) {
            models.append(card->GetModel());
        }
    }
    if (index < 0 || index >= models.size()) {
        return;
    }
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    data->CollectibleList = models;
    data->OwnerProfileId = ShownId();
    data->startIndex = index;
    Open(LayoutDefinitions::GetUserCollectibleDetailScreen(Value(data), Shared(profileViewModel)));
    Track("profile.favorites", {{"favorited_viewed_card_id", models[index]->Id()}});
}

// Social actions

Task<> ProfileDetailController::OnFollowToggle() {
    if (StoppedByGuestGate("profile_following_toggle_clicked") || !profileViewModel) {
        co_return;
    }
    // The id and the wanted state are fixed before the wait, so the request and the later updates
    // use the same values even if the stored profile changes meanwhile.
    const QString id = profileViewModel->Id;
    const bool follow = !profileViewModel->Following;
    // Sent before the request, so it counts attempts, including ones that fail. Blocking, by
    // contrast, is tracked after success.
    Track(follow ? "other_profile.follow_new_person" : "other_profile.unfollow", {{"profile_id", id}});
    bool success = false;
    {
        // The guard lives in a block of its own, so the loading screen is released before any
        // popup is shown.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        success = (co_await ProfileManager::Instance()->Social().Follow(id, follow)).Success;
    }
    // The stored profile is tested again because Initialize may have cleared it during the wait.
    // On failure the page keeps its former state, since nothing has been changed yet.
    if (!success || !profileViewModel) {
        co_return;
    }
    profileViewModel->Following = follow;
    // Following lifts a block on the page. A blocked, unfollowed user goes from Following false
    // and Ignored true to the reverse, and both button arguments become true. Unfollowing leaves
    // Ignored as it was.
    if (follow) {
        profileViewModel->Ignored = false;
    }
    SetOtherUserButtons(!profileViewModel->Ignored, follow);
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    // The signed-in user's profile in memory is updated as well, so other readers of it see the
    // new follow without a fetch.
    if (follow) {
        if (current) {
            current->Follow(id);
        }
        PopupManager::Instance()->DisplayFollowSuccessPopup(profileViewModel->Username());
    } else {
        if (current) {
            current->Unfollow(id);
        }
        PopupManager::Instance()->DisplayUnfollowSuccessPopup(profileViewModel->Username());
    }
}

Task<> ProfileDetailController::OnIgnoreToggle() {
    if (!profileViewModel) {
        co_return;
    }
    const QString id = profileViewModel->Id;
    const bool ignore = !profileViewModel->Ignored;
    // Remembered because both blocking and unblocking clear the follow at once, and a failed
    // request has to bring it back.
    const bool wasFollowing = profileViewModel->Following;
    profileViewModel->Following = false;
    profileViewModel->Ignored = ignore;
    SetOtherUserButtons(!ignore, false);
    bool success = false;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        success = co_await ProfileManager::Instance()->Social().SetIgnored(id, ignore);
    }
    if (success) {
        PopupManager::Instance()->DisplayBlockSuccessPopup(ignore, profileViewModel->Username());
        Track(ignore ? "other_profile.block" : "other_profile.unblock", {{"profile_id", id}});
        co_return;
    }
    // The manager has put the block list back; the page follows it, and says that it failed.
    profileViewModel->Ignored = !ignore;
    profileViewModel->Following = wasFollowing;
    // The first argument means not ignored. Ignored has just become the opposite of ignore, so
    // ignore itself is the right value. Example: blocking a followed user fails, ignore is true,
    // and the buttons return to not ignored and followed.
    SetOtherUserButtons(ignore, wasFollowing && !profileViewModel->Ignored);
    // The error popup is left out when another popup is already showing, so the two don't pile up.
    if (!PopupManager::Instance()->PopupsAreNowShown()) {
        PopupManager::Instance()->DisplayServerErrorPopup();
    }
}

// Only asks for confirmation, worded for the opposite of the current state. The change itself runs
// from the popup's callback.
void ProfileDetailController::OnOppMuteToggle() {
    PopupManager::Instance()->Instantiate(I2Loc::Get(muted ? "CollectorTimeline/MSG_SURE_TO_UNMUTE_USER"
                                                           : "CollectorTimeline/MSG_SURE_TO_MUTE_USER"),
                                          std::nullopt, I2Loc::Get("Common/Yes"), I2Loc::Get("Common/Cancel"),
                                          {this, [this] { ChangeMute(); }});
}

Task<> ProfileDetailController::ChangeMute() {
    // Held until the coroutine ends, so the loading screen covers the request and the handling of
    // its answer.
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    SetMuteButtonStates(std::nullopt);
    if (ProfilePorts::MuteUsers) {
        const QString id = ShownId();
        // Asks for the opposite of the current state, but muted itself flips only on success. With
        // muted false the request carries true, and a failed answer leaves muted false. A
        // cancelled one does the same without a message.
        const TimelineAnswer answer = co_await ProfilePorts::MuteUsers({id}, !muted);
        const QString className = "ProfileDetailController";
        if (answer.Code == "SUCCESS") {
            muted = !muted;
            Track(muted ? "opp..user_muted" : "opp..user_unmuted", {{"profile_id", id}});
        } else if (answer.Code == "UNKNOWN_ERROR") {
            PopupManager::Instance()->ShowError(
                I2Loc::Get("Common/Error"),
                className + " failed to mute user's timeline because of an error: <#818181>" + answer.Message,
                I2Loc::Get("Common/MSG_APP_ENCOUNTERED_ERROR"));
        } else if (answer.Code != "CANCELLED") {
            // Other failures show their code as well as the message. The three values go in
            // through one arg call, so a percent sign with a digit inside the message isn't taken
            // for a placeholder.
            PopupManager::Instance()->ShowError(
                I2Loc::Get("Common/Error"),
                QString("%1 failed to mute user's timeline because of an error: [%2]<#818181> - %3")
                    .arg(className, answer.Code, answer.Message),
                I2Loc::Get("Common/MSG_APP_ENCOUNTERED_ERROR"));
        }
    }
    // Reached after success, failure, cancellation and a missing port alike. It replaces the
    // unknown state set at the start, so the buttons show a definite state again.
    SetMuteButtonStates(muted);
}

} // namespace Vexlin::Profile
