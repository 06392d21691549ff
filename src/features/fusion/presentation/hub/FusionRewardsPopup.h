#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Fusion {

/// A preview of a recipe's reward, shown over the screen that asked for it until either button closes it.
class FusionRewardsPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(std::shared_ptr<const Redemption::Redeemable> redeemable, const Ref<SceneObject>& target,
                    bool groupCollectibles, const QString& collectibleCacheTag);
    void Close() { SetActive(false); }

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, okButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);
};

} // namespace Vexlin::Fusion
