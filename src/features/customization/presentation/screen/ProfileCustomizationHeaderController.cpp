/*
 * Runs the customization screen by joining a header, which previews and holds the waiting choices,
 * to a tray, which takes them. Initialize starts Open, which shows the tray and then fills the
 * header. While the component is enabled, title choices from the tray and avatar choices from the
 * global dispatcher go into the header. When the tray reports completion, UpdateCustomization
 * reads the waiting choices back from the header, sends them in one request, reports analytics and
 * closes. A cancelled tray goes straight to OnClose, which drops them. The online status bypasses
 * this path and goes directly to the profile manager.
 */
#include "features/customization/presentation/screen/ProfileCustomizationHeaderController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/screen/ProfileCustomizationHeaderView.h"
#include "features/customization/presentation/screen/ProfileCustomizationInitializationData.h"
#include "features/customization/presentation/screen/ProfileCustomizationPopupController.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Customization {

void ProfileCustomizationHeaderController::Initialize(const Value& initializerData) {
    const auto* data = initializerData.Unbox<ProfileCustomizationInitializationData>();
    if (data) {
        Open(data->profileViewModel, data->profileCustomization);
    } else {
        // Opened without data: the signed-in user's own profile, as the manager knows it.
        Open(Profile::ProfileViewModel::Own(), nullptr);
    }
}

// Both arguments are taken by value because the coroutine still needs them after it suspends, when
// the caller's data may be gone. A null customization is fetched for the manager's own profile id;
// if either manager is absent it stays null and the screen opens without one.
Task<> ProfileCustomizationHeaderController::Open(std::optional<Profile::ProfileViewModel> model,
                                                  ProfileCustomizationPtr customization) {
    if (!customization) {
        const auto manager = CustomizationManager::Instance();
        const auto profiles = Profile::ProfileManager::Instance();
        customization =
            manager && profiles ? co_await manager->FetchCustomizationAsync(profiles->ProfileId()) : nullptr;
    }
    // The tray must finish showing before Init, which asks it whether titles can be chosen, and
    // that answer comes from tabs that Show waits for.
    co_await profileEditTrayPopupController->Show(customization);
    Init(model, customization);
}

void ProfileCustomizationHeaderController::Init(const std::optional<Profile::ProfileViewModel>& model,
                                                const ProfileCustomizationPtr& customization) {
    // The screen may be laid out without its header.
    if (!profileCustomizationHeaderView) {
        return;
    }
    // Clearing comes before SetCustomization, which leaves the waiting titles untouched when the
    // profile has none. Choices from an earlier opening would otherwise survive.
    profileCustomizationHeaderView->ClearCustomizations();
    profileCustomizationHeaderView->SetUserName(model);
    profileCustomizationHeaderView->SetCustomization(customization, false);
    profileCustomizationHeaderView->SetOnlineStatus();
    profileCustomizationHeaderView->ShowUserTitlePreview(
        profileEditTrayPopupController->AreUserTitleSelectionAvailable());
}

void ProfileCustomizationHeaderController::OnEnable() {
    if (const Ref<ProfileCustomizationHeaderView> view = profileCustomizationHeaderView) {
        view->OnAvatarClicked.Add(
            this, [](const AvatarDefinitionPtr&) { AnalyticsManager::TrackEvent("profile.avatar.clicked"); });
        view->OnUserTitleClicked.Add(this, [](const ProfileCustomizationPtr&) {
            AnalyticsManager::TrackEvent("profile.user_title.clicked");
        });
        view->OnOnlineStatusButtonClicked.Add(
            this, &ProfileCustomizationHeaderController::HandleOnlineStatusButtonClicked);
    }
    if (const Ref<ProfileCustomizationPopupController> tray = profileEditTrayPopupController) {
        tray->OnUserTitleSelect.Add(this, &ProfileCustomizationHeaderController::HandleUserTitleUpdate);
        tray->OnSelectionComplete.Add(this, &ProfileCustomizationHeaderController::UpdateCustomization);
        tray->OnSelectionCancelled.Add(this, &ProfileCustomizationHeaderController::OnClose);
    }
    // The avatar choice arrives through the global dispatcher and not through an event of the
    // tray, so it needs its own listener here and its own removal in OnDisable.
    GlobalEventDispatcher::Dispatcher().AddListener(
        this, &ProfileCustomizationHeaderController::HandleAvatarUpdate);
}

// Mirrors OnEnable handler for handler. A subscription added there and not removed here would be
// added again at the next enabling and run twice.
void ProfileCustomizationHeaderController::OnDisable() {
    if (const Ref<ProfileCustomizationHeaderView> view = profileCustomizationHeaderView) {
        view->OnAvatarClicked.RemoveAll(this);
        view->OnUserTitleClicked.RemoveAll(this);
        view->OnOnlineStatusButtonClicked.RemoveAll(this);
    }
    if (const Ref<ProfileCustomizationPopupController> tray = profileEditTrayPopupController) {
        tray->OnUserTitleSelect.RemoveAll(this);
        tray->OnSelectionComplete.RemoveAll(this);
        tray->OnSelectionCancelled.RemoveAll(this);
    }
    GlobalEventDispatcher::Dispatcher().RemoveListener(
        this, &ProfileCustomizationHeaderController::HandleAvatarUpdate);
}

void ProfileCustomizationHeaderController::HandleOnlineStatusButtonClicked() {
    const auto profiles = Profile::ProfileManager::Instance();
    if (profiles && profileCustomizationHeaderView) {
        profiles->HandleOnlineStatusButtonClicked(
            profileCustomizationHeaderView->StatusPopupSprites(),
            {this, [this](int index) { HandleStatusPreferenceChanged(index); }});
    }
}

// Saves the chosen status at once, then redraws it. The redraw also runs when the index matched no
// preference, and then shows the status unchanged.
void ProfileCustomizationHeaderController::HandleStatusPreferenceChanged(int index) {
    const auto profiles = Profile::ProfileManager::Instance();
    if (!profiles) {
        return;
    }
    // An index outside the list, such as -1, gives an empty string, which is not saved.
    const QString preference = profiles->StatusPreferenceOrder.value(index);
    if (!preference.isEmpty()) {
        profiles->SetStatusPreference(preference);
        // The local profile model is updated too, because SetOnlineStatus below reads the
        // preference from the current profile and would otherwise draw the old one.
        if (const Profile::ProfileModelPtr own = profiles->Current()) {
            own->SetStatusPreference(preference);
        }
    }
    if (profileCustomizationHeaderView) {
        profileCustomizationHeaderView->SetOnlineStatus();
    }
}

// Takes just the first entry of the selection: its key is the title and its value the slot number,
// so 0 becomes UserTitle1 and 1 becomes UserTitle2. An empty selection leaves the preview as it
// is.
void ProfileCustomizationHeaderController::HandleUserTitleUpdate(
    const UserTitlesSelectionList::Selection& selection) {
    if (!selection.isEmpty() && profileCustomizationHeaderView) {
        profileCustomizationHeaderView->SetInterimUserTitleSelection(
            selection.firstKey(), static_cast<UserTitleSlot>(selection.first()));
    }
}

void ProfileCustomizationHeaderController::HandleAvatarUpdate(const Profile::ProfileAvatarEditEvent& event) {
    if (profileCustomizationHeaderView) {
        profileCustomizationHeaderView->SetAvatarCustomization(event.Definition());
    }
}

// Sends the event twice, first with the name and id as metadata and then plain. A null definition
// keeps both keys but gives them null values.
void ProfileCustomizationHeaderController::UpdateCustomizationAnalytics(
    const QString& event, const QString& nameKey, const QString& idKey,
    const CustomizationDefinition* definition) {
    AnalyticsManager::TrackEventMetadata(event, {{nameKey, definition ? Value(definition->Name()) : Value()},
                                                 {idKey, definition ? Value(definition->Id()) : Value()}});
    AnalyticsManager::TrackEvent(event);
}

Task<> ProfileCustomizationHeaderController::UpdateCustomization() {
    const Ref<ProfileCustomizationHeaderView> view = profileCustomizationHeaderView;
    if (!view) {
        OnClose();
        co_return;
    }
    QStringList types;
    QStringList ids;
    // The choices are copied out of the view before the request, so the analytics after the wait
    // still go by what was sent, even if the view has changed meanwhile.
    const AvatarDefinitionPtr avatar = view->PendingAvatar();
    const UserTitleDefinitionPtr first = view->PendingUserTitle1();
    const UserTitleDefinitionPtr second = view->PendingUserTitle2();
    // The two lists run in parallel: the same position in types and ids describes one choice. A
    // new avatar "a7" with the none choice in the first slot and nothing in the second gives two
    // types and the ids "a7" and null.
    if (avatar) {
        types.append(avatar->CustomizationType());
        ids.append(avatar->Id());
    }
    // The none choice of a slot clears it: its id is null.
    for (const UserTitleDefinitionPtr& title : {first, second}) {
        if (title) {
            types.append(title->CustomizationType());
            ids.append(title->IsTitleNull() ? QString() : title->Id());
        }
    }
    // With nothing waiting, accepting just closes, with no request and no analytics.
    if (types.isEmpty()) {
        OnClose();
        co_return;
    }
    const auto manager = CustomizationManager::Instance();
    const auto profiles = Profile::ProfileManager::Instance();
    // The callback shares ownership of the result, so its target lives as long as the callback
    // does. It starts as false, so a missing manager takes the same path as a refused save.
    auto result = std::make_shared<std::pair<bool, ProfileCustomizationPtr>>(false, nullptr);
    if (manager && profiles) {
        // The guard lives for this block only: it covers the wait and is gone before the error
        // popup is shown.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        co_await manager->SelectMultipleCustomizations(
            profiles->ProfileId(), types, ids,
            {this, [result](bool ok, ProfileCustomizationPtr customization) {
                 *result = {ok, std::move(customization)};
             }});
    }
    const auto& [saved, answer] = *result;
    if (!saved) {
        // A refused save changed nothing: nothing to report, and the user is told.
        PopupManager::Instance()->DisplayServerErrorPopup();
        OnClose();
        co_return;
    }
    // What was sent decides which events go out, while the names and ids come from the server's
    // answer. A definition missing from the answer is reported with null values.
    if (avatar) {
        UpdateCustomizationAnalytics("profile.changed_avatar", "avatar_name", "avatar_id",
                                     answer ? answer->AvatarDefinition.get() : nullptr);
    }
    if (first) {
        UpdateCustomizationAnalytics("profile.changed_user_title1", "user_title1_name", "user_title1_id",
                                     answer ? answer->UserTitle1Definition.get() : nullptr);
    }
    if (second) {
        UpdateCustomizationAnalytics("profile.changed_user_title2", "user_title2_name", "user_title2_id",
                                     answer ? answer->UserTitle2Definition.get() : nullptr);
    }
    OnClose();
}

// The shared way out for accepting, failing and cancelling. The waiting choices are cleared before
// leaving so that none carry over to the next opening.
void ProfileCustomizationHeaderController::OnClose() {
    if (profileCustomizationHeaderView) {
        profileCustomizationHeaderView->ClearCustomizations();
    }
    Navigator::NavigateBack();
}

} // namespace Vexlin::Customization
