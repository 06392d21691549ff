/*
 * Fills the older profile page and keeps it current. Initialize, a finished FetchProfile and a
 * header update all end in SetData, which stores the profile, passes it to the child widgets and
 * starts the avatar load. Block events patch the stored profile instead, and customization events
 * only load the avatar again. The handlers compare ids with the stored profileViewModel to decide
 * whether an event concerns this page. Awake adds the listeners and TransitionOut removes them,
 * and avatarLoad supplies the token by which a waiting avatar load learns that it was cancelled.
 */
#include "features/profile/presentation/older/ProfileDetail.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/detail/AvatarDetailPopup.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/profile/presentation/detail/ProfileDetailInitializationData.h"
#include "features/profile/presentation/modules/ProfileFavoritesShowcaseModule.h"
#include "features/profile/presentation/older/OnlineStatusWidget.h"
#include "features/profile/presentation/older/OtherProfileActionsWidget.h"
#include "features/profile/presentation/older/ProfileFollowWidget.h"
#include "features/profile/presentation/older/UserStatsWidget.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Profile {
namespace {

// Empty when there is no manager, so a profile with a real id then counts as another collector's.
QString OwnId() {
    const auto manager = ProfileManager::Instance();
    return manager ? manager->ProfileId() : QString();
}

void TrackViewed(const ProfileViewModel& model, bool own) {
    ProfileActions::Track("profile.viewed_profile",
                          {{"viewed_profile_id", model.Id}, {"is_own_profile", own ? "True" : "False"}});
}

} // namespace

void ProfileDetail::Awake() {
    if (profileAvatar) {
        // The tap goes out through the page's own event, so outside listeners can hear it beside
        // HandleAvatarClicked. The id and avatar are read at the tap, not when this callback is
        // set, and so follow later profile changes.
        profileAvatar->OnClick = OwnedCallback<>(this, [this] {
            OnAvatarClicked.Raise(profileViewModel ? profileViewModel->Id : QString(),
                                  currentAvatarDefinition);
        });
    }
    OnAvatarClicked.Add(this, &ProfileDetail::HandleAvatarClicked);
    Listen(true);
}

// Both branches must name the same handlers, since TransitionOut relies on the second to undo what
// Awake added with the first.
void ProfileDetail::Listen(bool on) {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    if (on) {
        bus.AddListener(this, &ProfileDetail::HandleUserBlockedEvent);
        bus.AddListener(this, &ProfileDetail::HandleProfileHeaderUpdatedEvent);
        bus.AddListener(this, &ProfileDetail::HandleCustomizationUpdated);
    } else {
        bus.RemoveListener(this, &ProfileDetail::HandleUserBlockedEvent);
        bus.RemoveListener(this, &ProfileDetail::HandleProfileHeaderUpdatedEvent);
        bus.RemoveListener(this, &ProfileDetail::HandleCustomizationUpdated);
    }
}

void ProfileDetail::Initialize(const Value& initializerData) {
    const auto* data = initializerData.Unbox<ProfileDetailInitializationData>();
    // Without usable data the profile is empty: SetData below then returns at once and no view is
    // tracked.
    profileViewModel = data ? data->profileViewModel : std::nullopt;
    if (profileViewModel && profileViewModel->Id == OwnId()) {
        // SetData ends the loading state through ShowWidgets, so it has to run before the root is
        // hidden and the loading screen shown. In the opposite order the older values would be
        // visible while the fetch runs.
        SetData(true, profileViewModel);
        TrackViewed(*profileViewModel, true);
        // The own page waits for the fresh copy of the profile behind its loading screen.
        modularUserInfoRoot.SetActive(false);
        if (modularUserInfoLoadingController) {
            modularUserInfoLoadingController->ShowDefault(true);
        }
        FetchProfile();
        return;
    }
    // Another collector's page shows the profile it was given straight away, with no fetch started
    // from here.
    SetData(false, profileViewModel);
    if (profileViewModel) {
        TrackViewed(*profileViewModel, false);
    }
}

void ProfileDetail::TransitionOut() {
    Listen(false);
    // A load still waiting finds its token cancelled when it resumes and leaves before drawing on
    // the avatar cleaned up below.
    avatarLoad.Cancel();
    if (profileAvatar) {
        profileAvatar->Cleanup();
    }
}

void ProfileDetail::OnEnable() {
    // The flag is set at the end of a SetData that had a profile. An enable before that fetches
    // nothing; a later one refreshes what the page shows.
    if (isInitialized) {
        FetchProfile();
    }
}

Task<> ProfileDetail::FetchProfile() {
    const auto manager = ProfileManager::Instance();
    if (!profileViewModel || !manager) {
        co_return;
    }
    const ProfileModelPtr fetched =
        co_await manager->FetchProfileWithStatus(profileViewModel->Id, true, true);
    if (!fetched) {
        // The page keeps what it shows, and shows it: the loading screen does not stay for good.
        ShowWidgets();
        co_return;
    }
    ProfileViewModel model(fetched.get());
    const bool own = model.Id == manager->ProfileId();
    if (!own) {
        const ProfileModelPtr current = manager->Current();
        // Whether another collector is blocked is looked up in the user's own profile, by id in
        // IgnoredUsers. With no current profile the answer is false.
        model.Ignored = current && current->IgnoredUsers.Find(model.Id) != nullptr;
    }
    SetData(own, model);
}

// Shows one profile across the whole page. An empty model changes nothing, so whatever was shown
// before stays, and isInitialized keeps its value.
void ProfileDetail::SetData(bool isLocalUser, const std::optional<ProfileViewModel>& model) {
    if (!model) {
        return;
    }
    ShowWidgets();
    profileViewModel = model;
    LoadAvatar(model->Id, model->AvatarId, avatarLoad.Renew());
    usernameText.SetText(model->Username());
    blockedText.SetActive(model->Ignored);
    if (profileFollowWidget) {
        profileFollowWidget->SetData(model, isLocalUser);
    }
    // On the user's own page userStatsWidget is shown and the other two are hidden; on another
    // collector's page it is the reverse. The hidden ones still receive the profile.
    for (const auto& [widget, shown] :
         {std::pair<Ref<ProfileWidget>, bool>{userStatsWidget.GetRef(), isLocalUser},
          {oppStatsWidget.GetRef(), !isLocalUser},
          {oppActionsWidget.GetRef(), !isLocalUser}}) {
        if (widget) {
            widget->SetData(model, isLocalUser);
            widget->SetActive(shown);
        }
    }
    if (vipProfileModule) {
        // SetData runs on both kinds of page, but its answer matters only on the user's own: there
        // false hides the module, while another collector's page hides it whatever the answer.
        const bool vip = vipProfileModule->SetData(model, isLocalUser);
        vipProfileModule->SetActive(isLocalUser && vip);
    }
    if (favoritesShowcaseModule) {
        favoritesShowcaseModule->SetData(model, true);
    }
    if (onlineStatusWidget) {
        onlineStatusWidget->SetData(model, isLocalUser);
    }
    isInitialized = true;
}

void ProfileDetail::ShowWidgets() {
    modularUserInfoRoot.SetActive(true);
    if (modularUserInfoLoadingController) {
        modularUserInfoLoadingController->Hide();
    }
}

// Looks the avatar up by its id first and, failing that, through the profile's customization. The
// ids are taken by value because they are read after a wait, when the profile they came from may
// have been replaced.
Task<> ProfileDetail::LoadAvatar(QString profileId, QString avatarId, CancellationToken token) {
    const auto customizations = Customization::CustomizationManager::Instance();
    if (!customizations || !profileAvatar) {
        co_return;
    }
    Customization::AvatarDefinitionPtr definition;
    if (!avatarId.trimmed().isEmpty()) {
        const Customization::CustomizationOptionsPtr options =
            co_await customizations->FetchOptionsAsync(avatarId, token);
        if (token.IsCancelled()) {
            co_return;
        }
        // The options can arrive without this avatar. The definition is then null and the second
        // lookup below takes over, just as for a blank id.
        definition = options ? options->Get<Customization::AvatarCustomizationDefinition>(avatarId) : nullptr;
    }
    if (!definition) {
        // A blank or unknown avatar: the profile's own choice says which it is.
        profileAvatar->ShowEmpty();
        const Customization::ProfileCustomizationPtr customization =
            co_await customizations->FetchCustomizationAsync(profileId, false, token);
        // The page may have moved to another profile during the wait. Comparing ids as well as the
        // token keeps one collector's avatar off another's page.
        if (token.IsCancelled() || !profileViewModel || profileViewModel->Id != profileId) {
            co_return;
        }
        if (!customization) {
            VELog::LogError("Failed to fetch customization!");
        }
        definition = customization ? customization->AvatarDefinition : nullptr;
        if (!definition) {
            profileAvatar->ShowEmpty();
            // Cleared along with the picture, so a tap on the empty avatar does not report the one
            // shown earlier.
            currentAvatarDefinition = nullptr;
            co_return;
        }
    }
    // The definition that a tap reports changes only when the avatar calls back, not when this
    // call is made. The callback stores it whatever the bool says.
    profileAvatar->Initialize(definition,
                              {this, [this, definition](bool) { currentAvatarDefinition = definition; }});
}

void ProfileDetail::ReloadAvatar() {
    if (profileViewModel) {
        LoadAvatar(profileViewModel->Id, profileViewModel->AvatarId, avatarLoad.Renew());
    }
}

// Tracks the tap before the guest check, so taps that end in the guest popup are counted too.
// After that, the user's own avatar opens the customization sheet and another collector's opens
// the detail popup.
void ProfileDetail::HandleAvatarClicked(const QString& profileId,
                                        const Customization::AvatarDefinitionPtr& definition) {
    const bool own = profileId == OwnId();
    if (own) {
        ProfileActions::Track("profile.avatar.clicked");
    } else {
        ProfileActions::Track(
            "opp.avatar.clicked",
            {{"other_user_profile_id", profileId}, {"avatar_id", definition ? definition->Id() : QString()}});
    }
    if (Login::LoginNavigationHandler::ShowGuestPopup("profile_registration_button_clicked")) {
        return;
    }
    if (!own) {
        GetAvatarPopup(profileId, definition);
        return;
    }
    // The sheet saves the choice itself; the page draws the avatar again once the choice comes back.
    if (const auto sheets = BottomSheetFactory::Instance()) {
        sheets->ShowProfileCustomizationBottomSheet();
    }
}

void ProfileDetail::GetAvatarPopup(const QString& profileId,
                                   const Customization::AvatarDefinitionPtr& definition) {
    Customization::AvatarDetailInitializationData detail;
    detail.ViewedDefinition = definition;
    detail.FromList = false;
    detail.OwnerId = profileId;
    detail.EnableSharing = true;
    detail.EnableSelection = true;
    Customization::AvatarDetailPopup::InstantiateAvatarDetailPopup(detail);
}

void ProfileDetail::HandleCustomizationUpdated(const Customization::ProfileCustomizationUpdatedEvent&) {
    // The event's content is not read: it is taken to be about the user's own avatar, so a page
    // showing somebody else ignores it.
    if (profileViewModel && profileViewModel->Id == OwnId()) {
        ReloadAvatar();
    }
}

void ProfileDetail::HandleUserBlockedEvent(const UserBlockedEvent& event) {
    // Only a block of the collector shown belongs on this page.
    if (!profileViewModel || event.profileData.Id != profileViewModel->Id) {
        return;
    }
    // Only the flag is copied here. The follow widget listens for the same event and switches its
    // own button.
    profileViewModel->Ignored = event.profileData.Ignored;
    blockedText.SetActive(event.profileData.Ignored);
}

void ProfileDetail::HandleProfileHeaderUpdatedEvent(const ProfileHeaderUpdatedEvent& event) {
    const ProfileViewModel& model = event.model.profileViewModel;
    // A page with no profile, or one with an empty id, accepts updates for the user's own. With
    // nothing stored and an own id of "42", an update for "42" fills the page and one for "7" is
    // dropped.
    const QString shown =
        profileViewModel && !profileViewModel->Id.isEmpty() ? profileViewModel->Id : OwnId();
    if (model.Id == shown) {
        SetData(model.Id == OwnId(), model);
    }
}

} // namespace Vexlin::Profile
