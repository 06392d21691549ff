#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin {
class Button;
class FloatingLayoutTemplatePanel;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Fusion {

/// A preview of a reward, shown over the screen that asked for it until either button closes it: in the
/// fusion hub's own scene, or as a popup of its own for any other screen.
class FusionRewardsPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The popup of its own; empty if the popups refuse it.
    static Ref<FusionRewardsPopup>
    InstantiateFusionRewardsPopup(std::shared_ptr<const Redemption::Redeemable> redeemable,
                                  const Ref<SceneObject>& target, bool groupCollectibles,
                                  const QString& collectibleCacheTag);

    void Initialize(std::shared_ptr<const Redemption::Redeemable> redeemable, const Ref<SceneObject>& target,
                    bool groupCollectibles, const QString& collectibleCacheTag);
    void Close();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, okButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);
    /// Lays the popup over the part of the screen that asked for it, when the template has one.
    AUTHORED_REF(FloatingLayoutTemplatePanel, layoutPanel);
    /// A popup of its own goes when it closes; the hub's stays in its scene for the next preview.
    AUTHORED(bool, destroyOnClose, false);
};

} // namespace Vexlin::Fusion
