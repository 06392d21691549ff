/*
 * Opens a popup that shows the contents of a reward bundle next to a target on screen. Instantiate
 * builds it from the named template and passes everything on to Show, which activates it, points
 * the floating layout at the target and hands the bundle to the item panel.
 */
#include "features/redemption/presentation/panel/RedeemableShowcasePopup.h"

#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/layout/panels/LayoutTemplatePanel.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Redemption {

Ref<RedeemableShowcasePopup> RedeemableShowcasePopup::Instantiate(RedeemableDataPtr redeemableData,
                                                                  const Ref<RectTransform>& target,
                                                                  bool groupCollectibles,
                                                                  const QString& collectibleCacheTag) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!redeemableData || !popups) {
        return nullptr;
    }
    const Ref<RedeemableShowcasePopup> popup =
        popups->InstantiateNamed<RedeemableShowcasePopup>(PopupTemplate);
    // Instantiation can yield nothing, and that null goes back to the caller, who has to check for
    // it.
    if (popup) {
        popup->Show(std::move(redeemableData), target, groupCollectibles, collectibleCacheTag);
    }
    return popup;
}

void RedeemableShowcasePopup::Show(RedeemableDataPtr redeemableData, const Ref<RectTransform>& target,
                                   bool groupCollectibles, const QString& collectibleCacheTag) {
    // Show is public, so it repeats the check for callers that do not come through Instantiate.
    if (!redeemableData) {
        return;
    }
    Object()->SetActive(true);
    layoutPanel->SetTarget(target);
    redeemableItemPanel->Init(std::make_shared<Redeemable>(std::move(redeemableData), std::nullopt),
                              groupCollectibles, collectibleCacheTag);
}

} // namespace Vexlin::Redemption
