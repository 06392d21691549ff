/*
 * Draws the profile preview and keeps the avatar and titles that wait to be saved.
 * SetCustomization loads the stored state, later setters lay single choices over it, and the
 * controller reads the result through the Pending getters. A null pending value means that nothing
 * is to be sent for that part. Button clicks are only passed on as events.
 */
#include "features/customization/presentation/screen/ProfileCustomizationHeaderView.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"

namespace Vexlin::Customization {

void ProfileCustomizationHeaderView::Awake() {
    if (avatar) {
        // The event carries the waiting avatar, which is null while the profile's own avatar is
        // shown.
        avatar->OnClick = OwnedCallback<>(this, [this] { OnAvatarClicked.Raise(avatarDefinition); });
    }
    userTitleButton->Clicked.Add(this, [this] { OnUserTitleClicked.Raise(profileCustomization); });
    onlineStatusButton->Clicked.Add(this, [this] { OnOnlineStatusButtonClicked.Raise(); });
}

void ProfileCustomizationHeaderView::ClearCustomizations() {
    avatarDefinition = nullptr;
    userTitle1 = nullptr;
    userTitle2 = nullptr;
}

void ProfileCustomizationHeaderView::SetUserName(const std::optional<Profile::ProfileViewModel>& model) {
    userName->SetText(model ? model->Username() : QString());
}

// The stored customization is set first because SetAvatarCustomization compares against it. The
// profile's avatar then matches itself and is not marked as waiting.
void ProfileCustomizationHeaderView::SetCustomization(const ProfileCustomizationPtr& customization, bool) {
    profileCustomization = customization;
    SetAvatarCustomization(customization ? customization->AvatarDefinition : nullptr);
    SetUserTitleCustomization(customization);
}

void ProfileCustomizationHeaderView::SetAvatarCustomization(const AvatarDefinitionPtr& chosen) {
    if (!avatar) {
        return;
    }
    // Without an avatar the picture is cleaned up and nothing waits.
    if (!chosen) {
        avatar->Cleanup();
        avatarDefinition = nullptr;
        return;
    }
    avatar->Initialize(chosen, {}, true);
    // Waiting for the picture would lose a choice accepted before it arrives.
    const AvatarDefinitionPtr current =
        profileCustomization ? profileCustomization->AvatarDefinition : nullptr;
    // Compared by id, so going back to the stored avatar withdraws the choice: with "a" stored,
    // choosing "b" makes "b" wait, and choosing "a" again leaves null.
    avatarDefinition = current && current->Id() == chosen->Id() ? nullptr : chosen;
}

void ProfileCustomizationHeaderView::SetUserTitleCustomization(const ProfileCustomizationPtr& customization) {
    const UserTitleDefinitionPtr first = customization ? customization->UserTitle1Definition : nullptr;
    const UserTitleDefinitionPtr second = customization ? customization->UserTitle2Definition : nullptr;
    // With neither title set, the text invites the user to create one, and the waiting titles are
    // left alone.
    if (!first && !second) {
        userTitle->SetText(I2Loc::Get("ProfileMenu/CREATE_TITLE"));
        return;
    }
    userTitle1 = first;
    userTitle2 = second;
    userTitle->SetText((first ? first->Title() : QString()) + ' ' + (second ? second->Title() : QString()));
}

// Recognizes the none choice by its localized text, so it depends on that title using the same
// wording as the Common/None term.
QString ProfileCustomizationHeaderView::VerifyInterimTitle(const UserTitleDefinitionPtr& title) {
    if (!title || title->Title() == I2Loc::Get("Common/None")) {
        return {};
    }
    return title->Title();
}

// Changes one slot and rebuilds the text from both. A none choice is blank in the preview but is
// still kept as the waiting title, because the save needs it to clear the slot.
void ProfileCustomizationHeaderView::SetInterimUserTitleSelection(const UserTitleDefinitionPtr& title,
                                                                  UserTitleSlot slot) {
    (slot == UserTitleSlot::UserTitle1 ? userTitle1 : userTitle2) = title;
    userTitle->SetText(VerifyInterimTitle(userTitle1) + ' ' + VerifyInterimTitle(userTitle2));
}

// Reads the preference from the current profile on each call, so the profile must be updated
// before this runs. If the feature is not on, the whole panel is hidden and the rest is skipped.
void ProfileCustomizationHeaderView::SetOnlineStatus() {
    const bool shown =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_ONLINE_STATUS_INDICATIOR,
                                              FeatureState::On) == FeatureState::On;
    onlineStatusPanel->SetActive(shown);
    if (!shown) {
        return;
    }
    const Profile::ProfileModelPtr own = Profile::ProfileManager::CurrentProfile();
    const Profile::StatusLook look = Profile::StatusLook::Of(own ? own->StatusPreference() : QString());
    onlineStatusText->SetText(I2Loc::Get(look.term));
    infoBarOnlineStatusIndicator->SetActive(true);
    infoBarOnlineStatusIndicator->InitStatus(look.status);
}

void ProfileCustomizationHeaderView::ShowUserTitlePreview(bool show) {
    userTitle->SetActive(show);
}

} // namespace Vexlin::Customization
