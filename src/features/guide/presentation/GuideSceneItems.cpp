/*
 * Ties awards, store products and a reward's tooltip buttons to guide steps. The award and store
 * items announce their id on the global dispatcher when they activate, and later show a tooltip
 * only for a step that lists that id. The buttons item instead prepares two actions that write the
 * user's answer into the step, and only then lets its base class activate.
 */
#include "features/guide/presentation/GuideSceneItems.h"

#include "core/events/GlobalEventDispatcher.h"
#include "features/awards/presentation/AwardItemView.h"
#include "features/awards/presentation/AwardsController.h"
#include "features/store/presentation/tiles/StoreProductView.h"
#include "ui/guide/GuideEvents.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::Guide {

void GuideAwardInteractionItem::Activate() {
    GuideInteractionItem::Activate();
    // The id is announced after the base activation, and is empty when the item has no award model
    // yet.
    GlobalEventDispatcher::Dispatcher().Dispatch(ItemReadyEvent(AwardId()));
}

QString GuideAwardInteractionItem::AwardId() const {
    return awardItem && awardItem->Model() ? awardItem->Model()->DefinitionId() : QString();
}

// It stays subscribed: a carousel reuses its cells for other awards.
void GuideAwardInteractionItem::ShowTooltip(const Ref<GuideBlueprintSO>& step) {
    const QString id = AwardId();
    if (id.isEmpty() || !step->Ids().contains(id)) {
        return;
    }
    const Ref<Awards::AwardsController> list =
        awardsController ? awardsController.GetRef() : GetComponentInParent<Awards::AwardsController>();
    const Ref<SnapScrollView> carousel =
        snapScrollView ? snapScrollView.GetRef() : GetComponentInParent<SnapScrollView>();
    if (list && carousel) {
        const QList<Awards::AwardModelPtr>& models = list->Models();
        // The model's place in the list serves as the carousel's index, so a match on the third
        // model jumps to 2. An award that is not in the list leaves the carousel where it is, and
        // the tooltip is still asked for.
        const auto found = std::ranges::find(models, awardItem->Model());
        if (found != models.end()) {
            carousel->JumpToIndex(static_cast<int>(found - models.begin()));
        }
    }
    ShowTrackedTooltip(step);
}

void GuideStoreInteractionItem::Activate() {
    GuideInteractionItem::Activate();
    GlobalEventDispatcher::Dispatcher().Dispatch(ItemReadyEvent(storeItem->StoreProductID()));
}

void GuideStoreInteractionItem::ShowTooltip(const Ref<GuideBlueprintSO>& step) {
    if (step->Ids().contains(storeItem->StoreProductID())) {
        GuideInteractionItem::ShowTooltip(step);
    }
}

bool GuidePushNotificationButtonsItem::CheckItemType() {
    const std::optional<GuideItemPorts::RewardKind> kind = GuideItemPorts::RewardKindOf(Object());
    if (!kind) {
        return false;
    }
    // A known reward kind switches the item on for a mystery box and off for anything else, so
    // this check also changes state. An object without a kind returned above with its enabled
    // state untouched.
    SetEnabled(*kind == GuideItemPorts::RewardKind::MysteryBox);
    return IsEnabled();
}

void GuidePushNotificationButtonsItem::Activate() {
    const Ref<GuideBlueprintSO> step = Step();
    // The step is tested first, so without one the type check does not run.
    if (!step || !CheckItemType()) {
        return;
    }
    // The name is cleared before either button can set it, so an answer left from an earlier
    // activation is not taken for a new one.
    step->SetAnalyticsActionEvent(QString());
    // The actions live with the step, which outlives the item; they hold nothing of the item's.
    buttonActions = {
        {step.Get(), [step] { step->SetAnalyticsActionEvent(PUSH_NOTIFICATION_OPT_OUT); }},
        {step.Get(), [step] { step->SetAnalyticsActionEvent(PUSH_NOTIFICATION_OPT_IN); }},
    };
    GuideTooltipButtonsItemBase::Activate();
}

} // namespace Vexlin::Guide
