/*
 * Shows a collector's online status as the text and icon of one button. For the user's own profile
 * SetData goes by the saved preference and makes the button pressable; for another collector it
 * goes by the status in the model and makes it inert. A press opens a bottom sheet, whose callback
 * runs SetData again to redraw the button.
 */
#include "features/profile/presentation/older/OnlineStatusWidget.h"

#include "core/config/FeatureStateSettings.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Profile {

void OnlineStatusWidget::Awake() {
    if (onlineStatusButton) {
        onlineStatusButton->OnClick.Add(this, &OnlineStatusWidget::HandleOnlineStatusButtonClicked);
    }
}

bool OnlineStatusWidget::SetData(const std::optional<ProfileViewModel>& model, bool) {
    // Without its button the page leaves the status out.
    if (!onlineStatusButton) {
        return false;
    }
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_ONLINE_STATUS_INDICATIOR,
                                              FeatureState::On) != FeatureState::On) {
        // Any state but On hides the button, a pause included, yet the module itself still counts
        // as shown.
        onlineStatusButton->SetActive(false);
        return true;
    }
    QString term;
    IconTokenData icon;
    if (IsOwn(model)) {
        // An earlier call may have hidden the button, so it has to be shown again explicitly.
        onlineStatusButton->SetActive(true);
        onlineStatusButton->SetInteractable(true);
        const ProfileModelPtr own = ProfileManager::CurrentProfile();
        const QString preference = own ? own->StatusPreference() : QString();
        term = StatusLook::Of(preference).term;
        // A preference that matches none of the three, including the empty one when there is no
        // current profile, ends at onlineIcon.
        icon = preference == ProfileManager::STATUS_AWAY_ALWAYS      ? awayIcon
               : preference == ProfileManager::STATUS_OFFLINE_ALWAYS ? offlineIcon
               : preference == ProfileManager::STATUS_FRIENDS_ONLY   ? friendsOnlyIcon
                                                                     : onlineIcon;
    } else {
        onlineStatusButton->SetInteractable(false);
        const QString status = model ? model->Status : QString();
        if (status == ProfileManager::STATUS_AWAY) {
            term = "ProfileMenu/STATUS_AWAY";
            icon = awayIcon;
        } else if (status == ProfileManager::STATUS_OFFLINE) {
            term = "ProfileMenu/STATUS_OFFLINE";
            icon = offlineIcon;
        } else if (status == ProfileManager::STATUS_ONLINE) {
            term = "ProfileMenu/STATUS_ONLINE";
            icon = onlineIcon;
        }
        // Hidden for a status it cannot tell, and shown again for one it can.
        onlineStatusButton->SetActive(!term.isEmpty());
        // Returning here leaves the old text and icon on the button, which is hidden by now.
        if (term.isEmpty()) {
            return true;
        }
    }
    SetButtonText(onlineStatusButton.GetRef(), StringAndParams(term));
    onlineStatusButton->SetIcon(0, icon);
    return true;
}

void OnlineStatusWidget::HandleOnlineStatusButtonClicked() {
    if (const auto sheets = BottomSheetFactory::Instance()) {
        // The value passed to the callback is ignored, as SetData reads the preference afresh from
        // the current profile.
        sheets->ShowOnlineStatusBottomSheet(
            OwnedCallback<int>(this, [this](int) { SetData(ProfileViewModel::Own(), true); }));
    }
}

} // namespace Vexlin::Profile
