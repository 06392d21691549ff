#include "features/fusion/presentation/hub/FusionRequirementsRedeemableItemPanel.h"

#include "engine/text/Format.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"

namespace Vexlin::Fusion {

using Redemption::RedeemableItemViewData;

void FusionRequirementsRedeemableItemPanel::CreateRedeemableItemViewData(
    const QList<FusionRequirementModel>& requirementModels, bool groupCollectibles,
    const QString& collectibleCacheTag) {
    ItemList entries;
    for (const FusionRequirementModel& requirement : requirementModels) {
        entries.append(std::make_shared<RedeemableItemViewData>(
            Format("{0} / {1}", requirement.NumOwned, requirement.NumRequired),
            requirement.GetRedeemableItemViewDataType(), requirement.Id, requirement.NumRequired));
    }
    lastItemIndex = static_cast<int>(entries.size()) - 1;
    Init(entries, groupCollectibles, collectibleCacheTag);
}

void FusionRequirementsRedeemableItemPanel::SetupView(const Ref<Redemption::RedeemableItemView>& view,
                                                      const Redemption::RedeemableItemViewDataPtr& data,
                                                      int index, int displayIndex) {
    RedeemableItemPanel::SetupView(view, data, index, displayIndex);
    const Ref<FusionRequirementRedeemableItemView> requirement =
        view.As<FusionRequirementRedeemableItemView>();
    if (!requirement) {
        return;
    }
    // The last slot stands for the requirements that do not fit; plus signs stand between the others.
    if (index + 1 == MaxItems() && displayIndex < lastItemIndex) {
        requirement->SetSeeMoreOverlay(true);
        requirement->SetPlusSign(false);
    } else {
        requirement->SetSeeMoreOverlay(false);
        requirement->SetPlusSign(displayIndex < lastItemIndex);
    }
}

} // namespace Vexlin::Fusion
