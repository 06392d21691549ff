/*
 * Shows follower and following counts and one of four action buttons, chosen from the stored
 * profile. SetData stores that profile and draws both parts; a block event or a finished follow
 * toggle changes it and redraws only the action button. All four action buttons lead to one
 * handler, which tests the profile again in the same order as UpdateUserActionState, so the two
 * must change together. The count buttons go through OpenList to the followers and following
 * screen.
 */
#include "features/profile/presentation/older/ProfileFollowWidget.h"

#include "core/events/GlobalEventDispatcher.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/navigation/Navigator.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Profile {
namespace {

// True means the guest popup came up and the caller must stop; the key says which press led to it.
bool Gated(const QString& key) {
    return Login::LoginNavigationHandler::ShowGuestPopup(key);
}

} // namespace

void ProfileFollowWidget::Awake() {
    if (followersButton) {
        followersButton->OnClick.Add(this, &ProfileFollowWidget::HandleFollowersButtonClicked);
    }
    if (followingButton) {
        followingButton->OnClick.Add(this, &ProfileFollowWidget::HandleFollowingButtonClicked);
    }
    for (const Ref<ButtonPresenter>& action : {userSearchButton.GetRef(), userAddButton.GetRef(),
                                               userFollowingButton.GetRef(), userBlockedButton.GetRef()}) {
        if (action) {
            action->OnClick.Add(this, &ProfileFollowWidget::HandleAddFollowingButtonClicked);
        }
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this, &ProfileFollowWidget::HandleUserBlockedEvent);
}

bool ProfileFollowWidget::SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) {
    profileViewModel = model;
    SetFollowPanelInfo(model);
    // SetFollowPanelInfo returns early on an empty model, so in that case this call is what sets
    // the action buttons.
    UpdateUserActionState(model);
    // Another collector's counts are shown, not opened.
    followersButton.SetInteractable(isLocalUser);
    followingButton.SetInteractable(isLocalUser);
    return true;
}

void ProfileFollowWidget::SetFollowPanelInfo(const std::optional<ProfileViewModel>& model) {
    if (!model) {
        return;
    }
    SetButtonText(followersButton.GetRef(),
                  StringAndParams::Raw(UIUtility::FormatRoundedNumber(model->FollowerCount, 0)));
    SetButtonText(followingButton.GetRef(),
                  StringAndParams::Raw(UIUtility::FormatRoundedNumber(model->FollowingCount, 0)));
    UpdateUserActionState(model);
}

// The first test that holds wins, so exactly one action is chosen. A collector who is both blocked
// and followed gets Blocked, and the press then offers to unblock them instead of toggling the
// follow.
void ProfileFollowWidget::UpdateUserActionState(const std::optional<ProfileViewModel>& model) {
    const UserAction action = IsOwn(model)                ? UserAction::Search
                              : model && model->Ignored   ? UserAction::Blocked
                              : model && model->Following ? UserAction::Following
                                                          : UserAction::Add;
    userSearchButton.SetActive(action == UserAction::Search);
    userAddButton.SetActive(action == UserAction::Add);
    userFollowingButton.SetActive(action == UserAction::Following);
    userBlockedButton.SetActive(action == UserAction::Blocked);
}

// The guest check comes before tracking, so a press that ends in the popup is not counted as
// opening the list.
void ProfileFollowWidget::OpenList(ListType type, const QString& gate, const QString& event) {
    if (Gated(gate)) {
        return;
    }
    ProfileActions::Track(event);
    ProfileFollowInitializationData data(profileViewModel, type);
    data.HeaderBlock = false;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    ProfileScreens::GetFollowersFollowingScreen(data));
}

void ProfileFollowWidget::HandleFollowersButtonClicked() {
    OpenList(ListType::Followers, "followers_button_clicked_profile", "profile.followers.clicked");
}

void ProfileFollowWidget::HandleFollowingButtonClicked() {
    OpenList(ListType::Following, "following_button_clicked_profile", "profile.following.clicked");
}

void ProfileFollowWidget::HandleAddFollowingButtonClicked() {
    if (IsOwn(profileViewModel)) {
        if (Gated("add_following_button_clicked")) {
            return;
        }
        ProfileActions::Track("profile..search.clicked");
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            ProfileScreens::GetFollowUsersScreen(
                ProfileFollowInitializationData(profileViewModel, ListType::FindNewUsers),
                DisplayMode::Full));
        return;
    }
    if (profileViewModel && profileViewModel->Ignored) {
        ProfileActions::Track("opp.unblock_button.clicked");
        if (const auto sheets = BottomSheetFactory::Instance()) {
            // The sheet gets its own copy, which stays valid when this widget's profile is
            // replaced. Nothing changes here on the press itself; the button switches when a block
            // event for this collector arrives.
            sheets->ShowUnblockUserConfirmation(std::make_shared<ProfileViewModel>(*profileViewModel));
        }
        return;
    }
    OnFollowToggle();
}

// Toggles from the stored follow state and applies the answer only if there is one; an empty
// answer leaves the profile and the button as they were.
Task<> ProfileFollowWidget::OnFollowToggle() {
    const std::optional<bool> follows =
        profileViewModel
            ? co_await ProfileActions::ToggleFollow(profileViewModel->Id, profileViewModel->Following)
            : std::nullopt;
    // The profile is tested again because SetData can clear it during the wait.
    if (follows && profileViewModel) {
        // This comes first because the two calls after it read the profile it is given.
        ProfileActions::ApplyFollow(*profileViewModel, *follows);
        ProfileUpdated(*profileViewModel);
        UpdateUserActionState(profileViewModel);
    }
}

void ProfileFollowWidget::HandleUserBlockedEvent(const UserBlockedEvent& event) {
    // Only the shown collector's block is theirs to show; adopting another would aim the buttons at them.
    if (!profileViewModel || event.profileData.Id != profileViewModel->Id) {
        return;
    }
    // The whole profile is taken over, but only the action button is redrawn; the count texts wait
    // for the next SetData.
    profileViewModel = event.profileData;
    UpdateUserActionState(profileViewModel);
}

} // namespace Vexlin::Profile
