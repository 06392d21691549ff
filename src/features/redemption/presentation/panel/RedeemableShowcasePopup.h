#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin {
class Button;
class FloatingLayoutTemplatePanel;
class RectTransform;
} // namespace Vexlin

namespace Vexlin::Redemption {

class RedeemableItemPanel;

/// Shows what a reward bundle holds beside the thing on screen that offers it, such as a milestone's prize,
/// until the user closes it.
class RedeemableShowcasePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "RedeemableShowcasePopupTemplate";

    using Component::Component;

    /// A new popup over the others showing the bundle beside `target`; none without a bundle or a popup
    /// layer.
    static Ref<RedeemableShowcasePopup> Instantiate(RedeemableDataPtr redeemableData,
                                                    const Ref<RectTransform>& target, bool groupCollectibles,
                                                    const QString& collectibleCacheTag);

    /// Does nothing without a bundle, and the popup stays hidden.
    void Show(RedeemableDataPtr redeemableData, const Ref<RectTransform>& target, bool groupCollectibles,
              const QString& collectibleCacheTag);
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REF(Button, exitButton);
    AUTHORED_REF(RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(FloatingLayoutTemplatePanel, layoutPanel);
};

} // namespace Vexlin::Redemption
