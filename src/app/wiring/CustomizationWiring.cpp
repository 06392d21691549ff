#include "app/wiring/Wiring.h"
#include "core/config/FeatureStateSettings.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "features/customization/presentation/detail/AvatarDetailPopup.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"

namespace Vexlin {
namespace {

using Customization::AvatarDetailInitializationData;
using Customization::AvatarDetailPopup;

/// A reward's avatar: the avatars of the reward to page through, chosen at once where controls are allowed.
void OpenRewardAvatar(Customization::AvatarDefinitionPtr avatar,
                      QList<Customization::AvatarDefinitionPtr> avatars, bool enableControls) {
    AvatarDetailInitializationData detail;
    detail.Definition = std::move(avatar);
    detail.Definitions = std::move(avatars);
    detail.FromList = false;
    detail.EnableSharing =
        enableControls && FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SHARE,
                                                                FeatureState::On) == FeatureState::On;
    detail.EnableSelection = enableControls;
    AvatarDetailPopup::Show(detail, false);
}

const Wiring customization([] {
    // The pickers sit in the customization screen's tray, whose popup only hands the choice to the screen.
    Customization::AvatarPickerPorts::ShowAvatarDetail = [](const AvatarDetailInitializationData& detail) {
        AvatarDetailPopup::Show(detail, true);
    };
    Redemption::RedeemableItemPanel::OpenAvatarDetail = OpenRewardAvatar;
});

} // namespace
} // namespace Vexlin
