/*
 * Previews a reward in a popup that either button closes. InstantiateFusionRewardsPopup makes a
 * separate copy, marks it to be destroyed on closing and fills it through Initialize. A popup that
 * already stands in a scene is filled by Initialize alone; Close merely hides it, so it can be
 * filled again.
 */
#include "features/fusion/presentation/hub/FusionRewardsPopup.h"

#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/layout/panels/LayoutTemplatePanel.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Fusion {

void FusionRewardsPopup::Awake() {
    Component::Awake();
    okButton->Clicked.Add(this, &FusionRewardsPopup::Close);
    cancelButton->Clicked.Add(this, &FusionRewardsPopup::Close);
}

Ref<FusionRewardsPopup>
FusionRewardsPopup::InstantiateFusionRewardsPopup(std::shared_ptr<const Redemption::Redeemable> redeemable,
                                                  const Ref<SceneObject>& target, bool groupCollectibles,
                                                  const QString& collectibleCacheTag) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // The result is empty without a popup manager too, so callers must check it before use.
    const Ref<FusionRewardsPopup> popup = popups ? popups->Instantiate<FusionRewardsPopup>() : nullptr;
    if (popup) {
        // The flag is false by default, and a copy left that way would stay alive, hidden, after
        // closing.
        popup->destroyOnClose = true;
        popup->Initialize(std::move(redeemable), target, groupCollectibles, collectibleCacheTag);
    }
    return popup;
}

void FusionRewardsPopup::Close() {
    if (destroyOnClose) {
        Destroy(Object());
    } else {
        SetActive(false);
    }
}

void FusionRewardsPopup::Initialize(std::shared_ptr<const Redemption::Redeemable> redeemable,
                                    const Ref<SceneObject>& target, bool groupCollectibles,
                                    const QString& collectibleCacheTag) {
    SetActive(true);
    if (layoutPanel) {
        // A missing target is passed on as null, so a reused popup does not stay laid over the
        // target of an earlier preview.
        layoutPanel->SetTarget(target ? RectTransform::Of(target) : nullptr);
    }
    if (redeemable) {
        redeemableItemPanel->Init(std::move(redeemable), groupCollectibles, collectibleCacheTag);
    } else {
        // Clears what an earlier preview may have left in the panel.
        redeemableItemPanel->Clear(true);
    }
}

} // namespace Vexlin::Fusion
