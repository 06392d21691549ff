#include "features/fusion/presentation/hub/FusionRewardsPopup.h"

#include "engine/controls/Button.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"

namespace Vexlin::Fusion {

void FusionRewardsPopup::Awake() {
    Component::Awake();
    okButton->Clicked.Add(this, &FusionRewardsPopup::Close);
    cancelButton->Clicked.Add(this, &FusionRewardsPopup::Close);
}

void FusionRewardsPopup::Initialize(std::shared_ptr<const Redemption::Redeemable> redeemable,
                                    const Ref<SceneObject>& /*target*/, bool groupCollectibles,
                                    const QString& collectibleCacheTag) {
    SetActive(true);
    if (redeemable) {
        redeemableItemPanel->Init(std::move(redeemable), groupCollectibles, collectibleCacheTag);
    } else {
        redeemableItemPanel->Clear(true);
    }
}

} // namespace Vexlin::Fusion
