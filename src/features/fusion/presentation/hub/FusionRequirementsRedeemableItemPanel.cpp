/*
 * Fills a recipe's requirement strip with owned and required amounts, then dresses each slot for
 * its place in the strip. CreateRedeemableItemViewData records the index of the last entry and
 * hands the entries to the base panel; SetupView reads that index through MarksOf to pick a plus
 * sign, the see-more face or neither.
 */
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
    // Set before Init, so a slot set up during that call is compared with the new list. An empty
    // list gives -1, and no index from 0 up is below that.
    lastItemIndex = static_cast<int>(entries.size()) - 1;
    Init(entries, groupCollectibles, collectibleCacheTag);
}

void FusionRequirementsRedeemableItemPanel::SetupView(const Ref<Redemption::RedeemableItemView>& view,
                                                      const Redemption::RedeemableItemViewDataPtr& data,
                                                      int index, int displayIndex) {
    RedeemableItemPanel::SetupView(view, data, index, displayIndex);
    const Ref<FusionRequirementRedeemableItemView> requirement =
        view.As<FusionRequirementRedeemableItemView>();
    // A view of another type keeps the base setup and has no marks to set.
    if (!requirement) {
        return;
    }
    const Marks marks = MarksOf(index, displayIndex, MaxItems(), lastItemIndex);
    requirement->SetSeeMoreOverlay(marks.SeeMore);
    requirement->SetPlusSign(marks.PlusSign);
}

// With five requirements in three slots showing indices 0 to 2, `lastIndex` is 4: slots 0 and 1
// get a plus sign and slot 2 gets see-more. With exactly three, slot 2 shows the last index and
// gets neither.
FusionRequirementsRedeemableItemPanel::Marks
FusionRequirementsRedeemableItemPanel::MarksOf(int slot, int displayIndex, int slotCount, int lastIndex) {
    // The last slot stands for the requirements that do not fit; plus signs stand between the others.
    if (slot + 1 == slotCount && displayIndex < lastIndex) {
        return {.PlusSign = false, .SeeMore = true};
    }
    return {.PlusSign = displayIndex < lastIndex, .SeeMore = false};
}

} // namespace Vexlin::Fusion
