/*
 * Fills the header in two stages: SetProfile blanks both name lines and the titles, and
 * SetCustomization later reveals one of the two lines, depending on whether titles came back.
 * FetchAvatarAsync starts the second stage by asking for the whole customization.
 * SetProfilePageView chooses the pieces for the own user or for someone else, on or off the
 * profile page. ToggleFollowing sends the request and then runs the resulting profile through
 * SetProfile, so a follow redraws the header by the same path as a new profile.
 */
#include "features/profile/presentation/ModularProfileHeaderView.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Image.h"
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
    // This button is an optional reference, so a header without one still wires the other two.
    if (customizeButton) {
        customizeButton->OnClick.Add(this, [this] { OnCustomizeButtonClicked.Raise(); });
    }
}

void ModularProfileHeaderView::OnEnable() {
    // Before the first SetProfile there is no name to choose a line for, so the solo line is just
    // emptied and hidden.
    if (initialized) {
        SetTitles(profileCustomization != nullptr);
    } else {
        ClearSoloName();
    }
}

void ModularProfileHeaderView::SetProfile(const std::optional<ProfileViewModel>& data, bool animate) {
    // Neither name line shows until the customization tells whether the user has titles.
    userName->SetText({});
    userNameRoot.SetActive(false);
    ClearSoloName();
    userTitle->SetText({});
    // Comes after the blanking above, so that any text the base writes is not wiped again.
    ProfileHeaderView::SetProfile(data, animate);
    // Passing the stored mode back in keeps a page look that was chosen before this profile
    // arrived.
    SetProfilePageView(profileDetailActive, data);
    initialized = true;
}

void ModularProfileHeaderView::InitAsEmpty() {
    ClearSoloName();
    userTitle->SetText({});
    userTitle->Object()->SetActive(false);
    ProfileHeaderView::InitAsEmpty();
    // The empty header's name, when it has one, stands where a name with titles does.
    userNameRoot.SetActive(true);
}

void ModularProfileHeaderView::ClearSoloName() {
    userNameSoloText.SetText({});
    userNameSoloRoot.SetActive(false);
}

// The id and the token are not used, and the task ends without awaiting an answer; the result
// arrives through SetCustomization.
Task<> ModularProfileHeaderView::FetchAvatarAsync(QString, bool animate, CancellationToken) {
    FetchCustomization(animate);
    co_return;
}

void ModularProfileHeaderView::SetCustomization(const Customization::ProfileCustomizationPtr& customization,
                                                bool animate) {
    ProfileHeaderView::SetCustomization(customization, animate);
    if (!customization) {
        // Without an answer the user's titles are unknown, but their name still shows, on the line without
        // titles.
        CopyNameToSoloLine();
        SetTitles(false);
        return;
    }
    const auto& first = customization->UserTitle1Definition;
    const auto& second = customization->UserTitle2Definition;
    // One title is enough to count as titled. A missing one adds an empty string around the
    // joining space, so "Rookie" and "Trader" give "Rookie Trader".
    const bool titled = first || second;
    if (titled) {
        userTitle->SetText((first ? first->Title() : QString()) + " " +
                           (second ? second->Title() : QString()));
    } else {
        // SetProfile left the solo line empty, so the name has to be copied before SetTitles
        // reveals that line.
        CopyNameToSoloLine();
    }
    SetTitles(titled);
    profileCustomization = customization;
}

void ModularProfileHeaderView::CopyNameToSoloLine() {
    if (userNameSoloText) {
        // Marked as the name is, where a search match is highlighted in it.
        userNameSoloText->SetIsRichText(userName->IsRichText());
        userNameSoloText->SetText(userName->Text());
    }
}

void ModularProfileHeaderView::SetTitles(bool on) {
    // With a name block, the block and the solo line are swapped as wholes. Without one, the name
    // stands on its own, so its object and the solo text's object are switched directly. Either
    // way exactly one of the two lines is meant to be on.
    if (userNameRoot) {
        userNameRoot->SetActive(on);
        userNameSoloRoot.SetActive(!on);
    } else {
        userNameSoloRoot.SetActive(!on);
        if (userNameSoloText) {
            userNameSoloText->Object()->SetActive(!on);
        }
        userName->Object()->SetActive(on);
    }
    userTitle->Object()->SetActive(on);
}

void ModularProfileHeaderView::ToggleFollowingImage(bool show) {
    ProfileHeaderView::ToggleFollowingImage(show);
    // The solo line carries its own following mark, switched together with the base's so that the
    // mark is right on whichever line shows.
    followingImageSolo.SetActive(show);
}

void ModularProfileHeaderView::SetProfilePageView(bool profileView,
                                                  const std::optional<ProfileViewModel>& data) {
    // Stored before the early return, so a mode set while there is no profile still applies once
    // SetProfile passes it back.
    profileDetailActive = profileView;
    // Fresh data wins; a call that only changes the mode falls back on the profile already held.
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
    // Currency and mail belong to the own header away from the profile page, the opposite case to
    // the outline, customize icon and status panel above.
    currencyPanel.SetActive(isLocal && !profileView);
    profileBackground.SetSprite(
        Sprite::Load(isLocal ? localUserBackgroundSprite : otherUserBackgroundSprite));
    // Must follow the loop, which turns the status panel on: FillStatusBar turns it off again when
    // the feature is not on.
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
    // No profile counts as not ignored, so the active blueprint is the default.
    tooltipBlueprintToggler->SetActiveBlueprint(!(profileData && profileData->Ignored));
}

void ModularProfileHeaderView::FillStatusBar() {
    if (FeatureStateSettings::GetFeatureState("OnlineStatusIndicator") != FeatureState::On) {
        onlineStatusPanel->SetActive(false);
        return;
    }
    const ProfileModelPtr own = ProfileManager::Instance()->Current();
    // Without an own profile an empty preference goes in, and StatusLook::Of picks the look for
    // it.
    const StatusLook look = StatusLook::Of(own ? own->StatusPreference() : QString());
    onlineStatusText->SetText(I2Loc::Get(look.term));
    infoBarOnlineStatusIndicator->Object()->SetActive(true);
    infoBarOnlineStatusIndicator->InitStatus(look.status);
}

Task<> ModularProfileHeaderView::ToggleFollowing() {
    // With nobody shown there is no id to send, so only the image is refreshed.
    if (!profileData) {
        SetFollowImage();
        co_return;
    }
    // The copy carries the id and the count across the await, and the changes below go into it
    // rather than into profileData.
    ProfileViewModel shown = *profileData;
    const bool follow = !shown.Following;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto result = co_await ProfileManager::Instance()->Social().Follow(shown.Id, follow);
    // Taken down by hand, before the guard goes out of scope, so the overlay is gone when a
    // success popup opens.
    loading.Hide();
    if (result.Success) {
        shown.Following = follow;
        const ProfileModelPtr own = ProfileManager::Instance()->Current();
        if (follow) {
            own->Follow(shown.Id);
            // The count is adjusted here rather than fetched again: from 10 followers, a follow
            // shows 11 and an unfollow 9.
            ++shown.FollowerCount;
            PopupManager::Instance()->DisplayFollowSuccessPopup(shown.Username());
        } else {
            own->Unfollow(shown.Id);
            --shown.FollowerCount;
            PopupManager::Instance()->DisplayUnfollowSuccessPopup(shown.Username());
        }
        // A follow lifts the ignore, so the profile handed on after one is never both followed and
        // ignored.
        if (shown.Following && shown.Ignored) {
            shown.Ignored = false;
        }
    }
    // Also reached when the request failed; the copy is then unchanged and the header is redrawn
    // with the state it had.
    SetProfile(shown, false);
}

} // namespace Vexlin::Profile
