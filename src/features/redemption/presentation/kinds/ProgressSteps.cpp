/*
 * Connects the set-progress and upgrade parts of a celebration to their controls. A property field
 * hands a progress entry to its navigate button, and a click on that button leaves the celebration
 * for the entry's set. For upgrades, the generator field writes the number of steps, and each step
 * moves the shared reveal controller to its card before the base step plays.
 */
#include "features/redemption/presentation/kinds/ProgressSteps.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/redemption/presentation/upgrade/UpgradeRedemptionSequenceController.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/sequences/SequenceActionTextSetter.h"

namespace Vexlin::Redemption {

void SetProgressNavigateButton::Awake() {
    button->Clicked.Add(this, &SetProgressNavigateButton::OnClick);
}

void SetProgressNavigateButton::OnClick() {
    // Before it has an entry there is no set to lead to.
    if (variantProgress) {
        OpenSetOf(*variantProgress);
    }
}

void SetProgressNavigateButton::OpenSetOf(const Sets::VariantProgressModel& variant) {
    // The celebration is completed before the set opens. Without a manager there is nothing to
    // complete, and the set opens all the same.
    if (const Ref<RedemptionCelebrationManager> manager = RedemptionCelebrationManager::Instance()) {
        manager->ForceComplete();
    }
    const Sets::SetDetailInitializationData data{.WaveId = variant.WaveId(),
                                                 .VariantId = variant.VariantId()};
    Sets::SetCollectionManager::OpenSetDetails(data, variant.SetId(), false);
    AnalyticsManager::TrackEventMetadata("store.purchase.clicked_view_set_progress",
                                         {{"set_id", variant.SetId()},
                                          {"set_name", variant.SetName()},
                                          {"variant_name", variant.VariantName()},
                                          {"variant_id", variant.VariantId()}});
    AnalyticsManager::TrackEvent("store.purchase.clicked_view_set_progress");
}

Task<TaskOutcome> SetProgressNavigateButtonPropertyField::SetValue(Value value) {
    // A value of another type fails here, before the button or the base field is touched, so the
    // button keeps its earlier entry.
    const auto progress = value.AsObject<Sets::VariantProgressModel>();
    if (!progress) {
        return Done(TaskOutcome::Failure("Invalid VariantProgressModel"));
    }
    button->Init(progress);
    return PropertyField::SetValue(std::move(value));
}

Task<bool> UpgradeCollectibleModelRedemptionStep::ExecuteInternal() {
    if (slotSequenceController) {
        // The result still counts the card being shown, so the counter takes one off: 3 remaining
        // is shown as "2", and the last card as "0".
        const int remaining = slotSequenceController->SetIndex(Index());
        if (collectibleCounterSetter) {
            collectibleCounterSetter->SetTarget(QString::number(remaining - 1));
        }
    }
    // The base step runs last, so the controller and the counter are already set when it starts.
    co_return co_await RedemptionSequenceStep::ExecuteInternal();
}

Task<TaskOutcome> UpgradeCollectibleModelRedemptionStepGeneratorPropertyField::SetValue(Value value) {
    // The base call comes first, so StepCount() is read after the generator has been handed the
    // new value. The text is set without awaiting the task, which goes back to the caller.
    Task<TaskOutcome> generating = RedemptionStepGeneratorPropertyField::SetValue(std::move(value));
    if (countText) {
        countText->SetTextWithEvent(QString::number(StepCount()));
    }
    return generating;
}

} // namespace Vexlin::Redemption
