#include "app/wiring/Wiring.h"
#include "core/startup/StartupPorts.h"
#include "features/guide/business/GuideManager.h"
#include "features/home/presentation/rewards/RewardSpotlightItem.h"
#include "ui/guide/GuideInteractionItemBase.h"
#include "ui/scrolltools/ScrollPorts.h"

namespace Vexlin {
namespace {

using Guide::GuideManager;

bool GuideInProgress() {
    const SingletonRef<GuideManager> guides = GuideManager::Instance();
    return guides && guides->InProgress();
}

/// The kind of reward of the home card that the object stands on, if it stands on one.
std::optional<Guide::GuideItemPorts::RewardKind> SpotlightRewardKind(const Ref<SceneObject>& object) {
    const Ref<Home::RewardSpotlightItem> card =
        object ? object->GetComponentInParent<Home::RewardSpotlightItem>() : nullptr;
    if (!card) {
        return std::nullopt;
    }
    return card->RewardType() == Home::RewardSpotlightData::Type::MysteryBox
               ? Guide::GuideItemPorts::RewardKind::MysteryBox
               : Guide::GuideItemPorts::RewardKind::TimedClaimable;
}

const Wiring guides([] {
    Guide::GuidePorts::Guides = []() -> Guide::IGuideProgress* { return GuideManager::Instance().Get(); };
    ScrollPorts::GuideInProgress = GuideInProgress;
    Guide::GuideItemPorts::SpotlightRewardKind = SpotlightRewardKind;

    // Notifications wait while a first-time guide is pending; without a guide manager they need not.
    StartupPorts::NotificationsCanBeActivated = [] {
        const SingletonRef<GuideManager> guides = GuideManager::Instance();
        return !guides || guides->NotificationsCanBeActivated();
    };
    GuideManager::NotificationsCanBeActivatedChanged.Add(
        Lifetime::Forever(), [] { StartupPorts::NotificationsCanBeActivatedChanged.Raise(); });
});

} // namespace
} // namespace Vexlin
