#pragma once

#include "features/fusion/business/FusionModels.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/redemption/presentation/panel/RedeemableItemView.h"

namespace Vexlin::Fusion {

/// One requirement of a recipe's strip, with a plus sign before the next one and a see-more face on the
/// last slot when more follow.
class FusionRequirementRedeemableItemView : public Redemption::RedeemableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlusSign(bool isEnabled) { plusSign.SetActive(isEnabled); }
    void SetSeeMoreOverlay(bool isEnabled) { seeMoreOverlay.SetActive(isEnabled); }

private:
    AUTHORED_REF(SceneObject, plusSign);
    AUTHORED_REF(SceneObject, seeMoreOverlay);
};

/// The requirement strip of a recipe card: one entry per requirement with what the user owns of it.
class FusionRequirementsRedeemableItemPanel : public Redemption::RedeemableItemPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the requirement at `displayIndex`, shown in slot `slot` of `slotCount`, wears when the last
    /// requirement is at `lastIndex`.
    struct Marks {
        bool PlusSign = false;
        bool SeeMore = false;
        bool operator==(const Marks&) const = default;
    };
    static Marks MarksOf(int slot, int displayIndex, int slotCount, int lastIndex);

    void CreateRedeemableItemViewData(const QList<FusionRequirementModel>& requirementModels,
                                      bool groupCollectibles, const QString& collectibleCacheTag);

protected:
    void SetupView(const Ref<Redemption::RedeemableItemView>& view,
                   const Redemption::RedeemableItemViewDataPtr& data, int index, int displayIndex) override;

private:
    int lastItemIndex = -1;
};

} // namespace Vexlin::Fusion
