#include "features/profile/presentation/ModularProfileHeaderView.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"

namespace Vexlin::Profile {

void ModularProfileHeaderView::Awake() {
    ProfileHeaderView::Awake();
    followButton->OnClick.Add(this, [this] { ToggleFollowing(); });
    onlineStatusButton->OnClick.Add(this, [this] { OnOnlineStatusButtonClicked.Raise(); });
    if (customizeButton) {
        customizeButton->OnClick.Add(this, [this] { OnCustomizeButtonClicked.Raise(); });
    }
}

void ModularProfileHeaderView::SetProfile(const std::optional<ProfileViewModel>& data, bool animate) {
    userTitle->SetText({});
    ProfileHeaderView::SetProfile(data, animate);
    SetProfilePageView(profileDetailActive, data);
}

void ModularProfileHeaderView::InitAsEmpty() {
    userTitle->SetText({});
    SetTitles(false);
    ProfileHeaderView::InitAsEmpty();
}

void ModularProfileHeaderView::SetCustomization(const Customization::ProfileCustomizationPtr& customization,
                                                bool animate) {
    ProfileHeaderView::SetCustomization(customization, animate);
    if (!customization) {
        return;
    }
    const auto& first = customization->UserTitle1Definition;
    const auto& second = customization->UserTitle2Definition;
    SetTitles(first || second);
    if ((first || second)) {
        userTitle->SetText((first ? first->Title() : QString()) + " " +
                           (second ? second->Title() : QString()));
    }
    profileCustomization = customization;
}

void ModularProfileHeaderView::SetTitles(bool on) {
    userTitle->Object()->SetActive(on);
}

void ModularProfileHeaderView::SetProfilePageView(bool profileView,
                                                  const std::optional<ProfileViewModel>& data) {
    profileDetailActive = profileView;
    const std::optional<ProfileViewModel>& shown = data ? data : profileData;
    if (!shown) {
        return;
    }
    // A header that shows nobody offers nothing to do with another user.
    const bool isLocal = IsOwnProfile() || shown->Id.isEmpty();
    const bool isLocalPage = isLocal && profileView;
    for (const Ref<SceneObject>& object :
         {profileHeaderOutline.Get(), customizeIcon.Get(), onlineStatusPanel.Get()}) {
        if (object) {
            object->SetActive(isLocalPage);
        }
    }
    currencyPanel.SetActive(isLocal && !profileView);
    if (isLocalPage) {
        FillStatusBar();
    }
    SetMailButtonVisibility(isLocal && !profileView);
    statusIndicator.SetActive(data && !isLocal);
    otherUser->SetActive(!isLocal);
    if (!isLocal) {
        followButton->Object()->SetActive(!followOnPage);
        SetFollowImage();
        followButton->SetText(0, shown->Following ? "Social/FOLLOWING" : "Social/FOLLOW");
        SetActionMenu();
    }
}

void ModularProfileHeaderView::SetActionMenu() {
    tooltipBlueprintToggler->SetActiveBlueprint(!(profileData && profileData->Ignored));
}

void ModularProfileHeaderView::FillStatusBar() {
    if (FeatureStateSettings::GetFeatureState("OnlineStatusIndicator") != FeatureState::On) {
        onlineStatusPanel->SetActive(false);
        return;
    }
    const ProfileModelPtr own = ProfileManager::Instance()->Current();
    const StatusLook look = StatusLook::Of(own ? own->StatusPreference() : QString());
    onlineStatusText->SetText(I2Loc::Get(look.term));
    infoBarOnlineStatusIndicator->Object()->SetActive(true);
    infoBarOnlineStatusIndicator->InitStatus(look.status);
}

Task<> ModularProfileHeaderView::ToggleFollowing() {
    if (!profileData) {
        SetFollowImage();
        co_return;
    }
    ProfileViewModel shown = *profileData;
    const bool follow = !shown.Following;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto result = co_await ProfileManager::Instance()->Social().Follow(shown.Id, follow);
    loading.Hide();
    if (result.Success) {
        shown.Following = follow;
        const ProfileModelPtr own = ProfileManager::Instance()->Current();
        if (follow) {
            own->Follow(shown.Id);
            ++shown.FollowerCount;
            PopupManager::Instance()->DisplayFollowSuccessPopup(shown.Username());
        } else {
            own->Unfollow(shown.Id);
            --shown.FollowerCount;
            PopupManager::Instance()->DisplayUnfollowSuccessPopup(shown.Username());
        }
        if (shown.Following && shown.Ignored) {
            shown.Ignored = false;
        }
    }
    SetProfile(shown, false);
}

} // namespace Vexlin::Profile
