#include "app/wiring/Wiring.h"
#include "core/config/FeatureStateSettings.h"
#include "features/articles/business/ArticlePorts.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "features/customization/presentation/detail/AvatarDetailPopup.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"
#include "features/trophies/presentation/TrophyDetailController.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"

namespace Vexlin {
namespace {

using Customization::AvatarDetailInitializationData;
using Customization::AvatarDetailPopup;

/// A reward's avatar: the avatars of the reward to page through, chosen at once where controls are allowed.
void OpenRewardAvatar(Customization::AvatarDefinitionPtr avatar,
                      QList<Customization::AvatarDefinitionPtr> avatars, bool enableControls) {
    AvatarDetailInitializationData detail;
    detail.ViewedDefinition = std::move(avatar);
    detail.AllDefinitions = std::move(avatars);
    detail.FromList = false;
    detail.EnableSharing =
        enableControls && FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SHARE,
                                                                FeatureState::On) == FeatureState::On;
    detail.EnableSelection = enableControls;
    AvatarDetailPopup::InstantiateAvatarDetailPopup(detail, false);
}

/// A reward's trophies, the tapped one first in view.
void OpenRewardTrophy(QList<Trophies::TrophyModelPtr> trophies, int index, bool enableSharing) {
    auto detail = std::make_shared<Trophies::TrophyDetailInitializationData>(std::move(trophies), index);
    detail->EnableSharing = enableSharing;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetTrophyDetailScreen(Value(detail)));
}

const Wiring avatarsAndTrophies([] {
    // The pickers sit in the customization screen's tray, whose popup only hands the choice to the screen.
    Customization::AvatarPickerPorts::ShowAvatarDetail = [](const AvatarDetailInitializationData& detail) {
        AvatarDetailPopup::InstantiateAvatarDetailPopup(detail, true);
    };
    Redemption::RedeemableItemPanel::OpenAvatarDetail = OpenRewardAvatar;
    // An avatar prize of the arcade, with the prizes still to win to page through.
    Articles::ArticlePorts::ShowAvatarDetail = [](const Customization::AvatarDefinitionPtr& viewed,
                                                  const QList<Customization::AvatarDefinitionPtr>& all) {
        OpenRewardAvatar(viewed, all, true);
    };
    Redemption::RedeemableItemPanel::OpenTrophyDetail = OpenRewardTrophy;
    // A requirement's trophy or avatar, with the requirement panel's others to page through.
    Store::CollectibleCountPanel::OpenTrophyDetail = OpenRewardTrophy;
    Store::CollectibleCountPanel::OpenAvatarDetail = OpenRewardAvatar;
    FeatureScreens::Trophies = [] { return Profile::ProfileScreens::GetTrophyScreen(); };
    LayoutDefinitions::TrophiesTabData = [] { return Value::Box(Profile::ProfileViewModel::Own()); };
});

} // namespace
} // namespace Vexlin
