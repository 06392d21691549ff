/*
 * Shows the signed-in user's status preference as words and an icon, and lets them pick another. A
 * tap on the status button leads either to a bottom sheet or to the chooser of ProfileManager,
 * depending on the game's configuration. Both routes end in ShowOwnAgain, which runs SetData with
 * the user's own profile so that the display is rebuilt from the stored preference.
 */
#include "features/profile/presentation/modules/OnlineStatusIndicatorModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileStatusIndicator.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Profile {

bool OnlineStatusIndicatorModule::SetData(const std::optional<ProfileViewModel>& model, bool) {
    // Any state but On hides the button, so a feature that is merely paused is hidden as well.
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_ONLINE_STATUS_INDICATIOR,
                                              FeatureState::On) != FeatureState::On) {
        onlineStatusButton->SetActive(false);
        return true;
    }
    // Another collector's profile changes nothing here: the button, words and icon stay as they
    // were.
    if (!IsOwn(model)) {
        return true;
    }
    onlineStatusButton->SetActive(true);
    const ProfileModelPtr own = ProfileManager::CurrentProfile();
    // The preference comes from the manager's current profile, not from the model passed in. With
    // no current profile it is empty, and the icon below becomes onlineSprite.
    const QString preference = own ? own->StatusPreference() : QString();
    const StatusLook look = StatusLook::Of(preference);
    onlineStatusText.SetText(I2Loc::Get(look.term));
    onlineStatusText.SetActive(true);
    const QUrl sprite = preference == ProfileManager::STATUS_AWAY_ALWAYS      ? awaySprite
                        : preference == ProfileManager::STATUS_OFFLINE_ALWAYS ? offlineSprite
                        : preference == ProfileManager::STATUS_FRIENDS_ONLY   ? friendsOnlySprite
                                                                              : onlineSprite;
    statusImage.SetSprite(Sprite::Load(sprite));
    return true;
}

void OnlineStatusIndicatorModule::OnEnable() {
    // Added on each enable and removed in OnDisable, so that enabling the module again does not
    // make one tap run a handler twice.
    onlineStatusButton->Clicked.Add(this, &OnlineStatusIndicatorModule::HandleStatusButton);
    settingsButton->Clicked.Add(this, [] {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetSettingsScreen());
        AnalyticsManager::TrackEvent("profile.settings");
    });
}

void OnlineStatusIndicatorModule::OnDisable() {
    onlineStatusButton->Clicked.RemoveAll(this);
    settingsButton->Clicked.RemoveAll(this);
}

void OnlineStatusIndicatorModule::ShowOwnAgain() {
    SetData(ProfileViewModel::Own(), true);
}

void OnlineStatusIndicatorModule::HandleStatusButton() {
    // Where bottom sheets are configured, the chooser below is not used even if the factory is
    // absent; the tap then does nothing.
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        if (const auto sheets = BottomSheetFactory::Instance()) {
            // The value handed back is ignored, and HandleStatusChosen is not run on this route;
            // the callback only redraws.
            sheets->ShowOnlineStatusBottomSheet(OwnedCallback<int>(this, [this](int) { ShowOwnAgain(); }));
        }
        return;
    }
    if (const auto manager = ProfileManager::Instance()) {
        manager->HandleOnlineStatusButtonClicked({onlineSprite, awaySprite, offlineSprite, friendsOnlySprite},
                                                 {this, [this](int index) { HandleStatusChosen(index); }});
    }
}

void OnlineStatusIndicatorModule::HandleStatusChosen(int index) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        return;
    }
    // The index is a position in StatusPreferenceOrder. An empty entry stores nothing, but the
    // display is still refreshed.
    const QString preference = manager->StatusPreferenceOrder.value(index);
    if (!preference.isEmpty()) {
        manager->SetStatusPreference(preference);
        if (const ProfileModelPtr current = manager->Current()) {
            // SetData reads the current profile, so the choice must be written there before the
            // redraw to become visible.
            current->SetStatusPreference(preference);
        }
    }
    ShowOwnAgain();
}

} // namespace Vexlin::Profile
