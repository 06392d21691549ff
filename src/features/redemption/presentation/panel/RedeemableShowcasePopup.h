#pragma once

#include "features/redemption/data/Redeemable.h"
#include "ui/popups/info/DisplayPopup.h"

namespace Vexlin {
class FloatingLayoutTemplatePanel;
class RectTransform;
} // namespace Vexlin

namespace Vexlin::Redemption {

class RedeemableItemPanel;

/// Shows what a reward bundle holds beside the thing on screen that offers it, such as a milestone's prize,
/// until the user closes it with its exit button.
class RedeemableShowcasePopup : public DisplayPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "RedeemableShowcasePopupTemplate";

    /// A new popup over the others showing the bundle beside `target`; none without a bundle or a popup
    /// layer.
    static Ref<RedeemableShowcasePopup> Instantiate(RedeemableDataPtr redeemableData,
                                                    const Ref<RectTransform>& target, bool groupCollectibles,
                                                    const QString& collectibleCacheTag);

    /// Does nothing without a bundle, and the popup stays hidden.
    void Show(RedeemableDataPtr redeemableData, const Ref<RectTransform>& target, bool groupCollectibles,
              const QString& collectibleCacheTag);

private:
    AUTHORED_REQUIRED(RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REQUIRED(FloatingLayoutTemplatePanel, layoutPanel);
};

} // namespace Vexlin::Redemption
