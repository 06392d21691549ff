/*
 * Fills in a profile's follower and following counts and turns taps into navigation or a follow
 * change. SetData keeps a copy of the profile, and the tap handlers read that copy later, so they
 * act on the profile set last. The routes to the user lists pass a guest check before they track
 * the tap and open the list screen. The follow toggle waits for its answer, writes it into the
 * copy, announces it through ProfileUpdated and then redraws the image and words.
 */
#include "features/profile/presentation/modules/FollowInfoPanelModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Profile {
namespace {

void OpenList(const std::optional<ProfileViewModel>& profile, ListType type) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    ProfileScreens::GetFollowUsersScreen(
                                        ProfileFollowInitializationData(profile, type), DisplayMode::Full));
}

// A true result makes the callers return before they track or navigate.
bool Gated(const QString& key) {
    return Login::LoginNavigationHandler::ShowGuestPopup(key);
}

} // namespace

void FollowInfoPanelModule::Awake() {
    // The four buttons are optional, so a layout may leave some out.
    if (followersButton) {
        followersButton->Clicked.Add(this, &FollowInfoPanelModule::HandleFollowers);
    }
    if (followingButton) {
        followingButton->Clicked.Add(this, &FollowInfoPanelModule::HandleFollowing);
    }
    if (searchUsersToFollowButton) {
        searchUsersToFollowButton->Clicked.Add(this, &FollowInfoPanelModule::HandleSearch);
    }
    if (toggleFollowingButton) {
        toggleFollowingButton->Clicked.Add(this, &FollowInfoPanelModule::OnFollowToggle);
    }
}

bool FollowInfoPanelModule::SetData(const std::optional<ProfileViewModel>& model, bool) {
    profileViewModel = model;
    // Without a profile the counts keep their earlier text, while the image and words below fall
    // back to the not-following look.
    if (model) {
        followersCountText->SetText(UIUtility::FormatRoundedNumber(model->FollowerCount, 0));
        followingCountText->SetText(UIUtility::FormatRoundedNumber(model->FollowingCount, 0));
    }
    RefreshFollowImage();
    return true;
}

void FollowInfoPanelModule::RefreshFollowImage() {
    const bool following = profileViewModel && profileViewModel->Following;
    followUserImage->SetSprite(Sprite::Load(following ? isFollowingImage : notFollowingImage));
    followStateText.SetText(I2Loc::Get(following ? "Social/FOLLOWING" : "Social/FOLLOW"));
}

Task<> FollowInfoPanelModule::HandleFollowers() {
    if (Gated("followers_button_clicked_profile")) {
        co_return;
    }
    AnalyticsManager::TrackEvent("profile.followers.clicked");
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return;
    }
    // The list opens only once this lookup has finished; its result is not read here.
    co_await manager->Social().FindUserSocialList(manager->ProfileId(), false, true, false);
    OpenList(profileViewModel, ListType::Followers);
}

void FollowInfoPanelModule::HandleFollowing() {
    if (Gated("following_button_clicked_profile")) {
        return;
    }
    AnalyticsManager::TrackEvent("profile.following.clicked");
    OpenList(profileViewModel, ListType::Following);
}

void FollowInfoPanelModule::HandleSearch() {
    // On another collector's profile this button acts as the follow toggle, so the search for new
    // users is reached only from the user's own.
    if (!IsOwn(profileViewModel)) {
        OnFollowToggle();
        return;
    }
    if (Gated("add_following_button_clicked")) {
        return;
    }
    AnalyticsManager::TrackEvent("profile..search.clicked");
    OpenList(profileViewModel, ListType::FindNewUsers);
}

Task<> FollowInfoPanelModule::OnFollowToggle() {
    if (!profileViewModel) {
        co_return;
    }
    const std::optional<bool> follows =
        co_await ProfileActions::ToggleFollow(profileViewModel->Id, profileViewModel->Following);
    // No answer leaves the copy and the display as they were. The profile is tested again because
    // SetData may have cleared it during the wait.
    if (!follows || !profileViewModel) {
        co_return;
    }
    // The copy has to change first, since both the announcement and the redraw read it.
    ProfileActions::ApplyFollow(*profileViewModel, *follows);
    ProfileUpdated(*profileViewModel);
    RefreshFollowImage();
}

} // namespace Vexlin::Profile
