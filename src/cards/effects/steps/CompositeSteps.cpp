/*
 * Holds steps that act through something else: child steps, property evaluators, copies of a
 * template, scene objects or gyroscope events. The group and the branch pass evaluation, render
 * queue, interaction and cleanup on to their children, the branch only to the child it selected.
 * Children are entered through `EvaluateAsync`, so each has its own busy state and must be cleaned
 * before it can be evaluated again. The other steps undo their work in `Reset` or `Cleanup` where
 * they hold something.
 */
#include "cards/effects/steps/CompositeSteps.h"

#include "cards/effects/steps/StepData.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/objects/SceneObject.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> VfxAttributeGroup::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    // Children run strictly in list order, each awaited before the next. An empty entry or a
    // failing child ends the group, and the children before it stay evaluated until `Cleanup`.
    for (const Ref<CollectibleVfxAttribute>& child : attributes.Items()) {
        if (!child) {
            co_return TaskOutcome::Failure("Missing Attribute in VfxAttributeGroup");
        }
        const TaskOutcome outcome = co_await child->EvaluateAsync(groupData);
        if (!outcome.success) {
            co_return outcome;
        }
    }
    co_return TaskOutcome::Success();
}

int VfxAttributeGroup::GetOffset() {
    int offset = 0;
    for (const Ref<CollectibleVfxAttribute>& child : attributes) {
        if (child) {
            // The group needs as much room as its most demanding child: offsets 0, 2 and 1 give 2.
            // An empty group gives 0.
            offset = std::max(offset, child->GetOffset());
        }
    }
    return offset;
}

int VfxAttributeGroup::SetRenderQueue(int queue) {
    for (const Ref<CollectibleVfxAttribute>& child : attributes) {
        if (child) {
            // Each child starts from the queue the one before it returned, so the list order also
            // decides the queues.
            queue = child->SetRenderQueue(queue);
        }
    }
    return queue;
}

void VfxAttributeGroup::Cleanup() {
    for (const Ref<CollectibleVfxAttribute>& child : attributes) {
        if (child) {
            child->Cleanup();
        }
    }
    // Runs last, after the children are released, and ends in the group's own `Reset`.
    CollectibleVfxAttribute::Cleanup();
}

void VfxAttributeGroup::EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) {
    for (const Ref<CollectibleVfxAttribute>& child : attributes) {
        if (child) {
            child->EnableInteraction(layer, enable);
        }
    }
}

Task<TaskOutcome> VfxAttributeStringAttributeBranch::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    // The table is built at the first evaluation and kept until `Cleanup`, so changes to `pairs`
    // show only after that.
    if (!attributeLookup) {
        attributeLookup.emplace();
        for (const Ref<KeyCollectibleVfxAttributePair>& pair : pairs) {
            if (!pair) {
                continue;
            }
            // A repeated key throws instead of letting the later entry win.
            if (attributeLookup->contains(pair->key)) {
                throw std::invalid_argument("VfxAttributeStringAttributeBranch lists a key twice: " +
                                            pair->key.toStdString());
            }
            attributeLookup->insert(pair->key, pair->value.Get());
        }
    }
    const std::optional<QString> text = StepData::Text(groupData, attributeKey);
    // The default child is used both when the data holds no text under `attributeKey` and when no
    // pair lists that text. A listed key whose value is empty does not fall back to it: `Select`
    // then succeeds without doing anything.
    if (text && attributeLookup->contains(*text)) {
        co_return co_await Select(attributeLookup->value(*text), groupData);
    }
    co_return co_await Select(defaulAttriute.Get(), groupData);
}

Task<TaskOutcome> VfxAttributeStringAttributeBranch::Select(Ref<CollectibleVfxAttribute> child,
                                                            CollectibleVfxDataPtr groupData) {
    if (!child) {
        co_return TaskOutcome::Success();
    }
    // Stored before the child runs, so `Cleanup` reaches the child even if its evaluation fails.
    selectedAttribute = child;
    hasSelection = true;
    co_return co_await child->EvaluateAsync(groupData);
}

int VfxAttributeStringAttributeBranch::GetOffset() {
    // The choice is made during evaluation, so before that the branch asks for no offset.
    return hasSelection && selectedAttribute ? selectedAttribute->GetOffset() : 0;
}

int VfxAttributeStringAttributeBranch::SetRenderQueue(int queue) {
    return hasSelection && selectedAttribute ? selectedAttribute->SetRenderQueue(queue) : queue;
}

void VfxAttributeStringAttributeBranch::Cleanup() {
    attributeLookup.reset();
    if (hasSelection && selectedAttribute) {
        // The child is cleaned while it is still referenced; once the selection is cleared, the
        // branch can no longer reach it.
        selectedAttribute->Cleanup();
    }
    selectedAttribute = nullptr;
    hasSelection = false;
    CollectibleVfxAttribute::Cleanup();
}

void VfxAttributeStringAttributeBranch::EnableInteraction(DisplayableItems::InteractionLayer layer,
                                                          bool enable) {
    if (hasSelection && selectedAttribute) {
        selectedAttribute->EnableInteraction(layer, enable);
    }
}

Task<TaskOutcome> VfxAttributeCollectibleModel::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    if (!propertyGroup) {
        co_return TaskOutcome::Failure(TypeName() + " has invalid 'propertyGroup'");
    }
    // Without a group record the fields are evaluated against a null model.
    co_return co_await propertyGroup->Evaluate(groupData ? groupData->Model() : nullptr);
}

void VfxAttributeCollectibleModel::Reset() {
    // Cancels the running evaluation first, then clears the fields. `TryInitEvaluation` also calls
    // this, so the group is cleaned before each new evaluation too.
    CollectibleVfxAttribute::Reset();
    if (propertyGroup) {
        propertyGroup->Cleanup();
    }
}

Task<TaskOutcome>
VfxAttributePropertyFieldEvaluator::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    if (!propertyEvaluator) {
        co_return TaskOutcome::Failure(
            QString("No propertyEvaluator on %1").arg(objectName() + " (" + TypeName() + ")"));
    }
    co_return co_await propertyEvaluator->Evaluate(groupData ? groupData->Model() : nullptr);
}

void VfxAttributePropertyFieldEvaluator::Reset() {
    if (propertyEvaluator) {
        propertyEvaluator->Cleanup();
    }
    CollectibleVfxAttribute::Reset();
}

Task<TaskOutcome> VfxAttributeAttachToRenderers::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    // Drops references only; the copies of an earlier evaluation were already destroyed by the
    // `Reset` within `TryInitEvaluation`.
    copies.clear();
    for (const Ref<Renderer>& renderer : StepData::Renderers(groupData, selectedRenderGroups)) {
        const Ref<SceneObject> copy = SceneObject::Of(templateTransform.Instantiate<QObject>(renderer.Get()));
        if (copy) {
            // The copy is switched on explicitly, so the template itself may be kept inactive.
            copy->SetActive(true);
            copies.append(copy);
        }
    }
    co_return TaskOutcome::Success();
}

void VfxAttributeAttachToRenderers::Reset() {
    for (const Ref<SceneObject>& copy : copies) {
        Destroy(copy);
    }
    copies.clear();
    CollectibleVfxAttribute::Reset();
}

// Switches whole scene objects, not just their drawing. Renderers without a scene object are
// passed over, and the step succeeds even if there are none to switch.
Task<TaskOutcome> VfxAttributeRendererSetActive::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    for (const Ref<Renderer>& renderer : StepData::Renderers(groupData, selectedRenderGroups)) {
        if (const Ref<SceneObject> object = SceneObject::Of(renderer)) {
            object->SetActive(isActive);
        }
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> VfxAttributeGyroShake::EvaluateAttributeAsync(CollectibleVfxDataPtr) {
    // Registers once, however often the step is evaluated. Without a manager `subscribed` keeps
    // its value, so a later evaluation can still register. The registration outlives the
    // evaluation and ends in `Cleanup`.
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance(); gyroscope && !subscribed) {
        subscribed = gyroscope->Register(this, &VfxAttributeGyroShake::GyroShake);
    }
    co_return TaskOutcome::Success();
}

void VfxAttributeGyroShake::GyroShake(const GyroscopeData& data) {
    if (!data.isShaking) {
        return;
    }
    // Each shaking reading restarts the countdown. With a `shakeDuration` of 1, a last reading 0.4
    // after the start makes the shake end at about 1.4.
    shakeTimer = 0;
    if (!isShaking) {
        Shake();
    }
}

Task<> VfxAttributeGyroShake::Shake() {
    // Raised before the first wait, so readings that arrive during the loop only reset the timer
    // and do not start a second loop.
    isShaking = true;
    emit shakeStart();
    // With a duration of 1 and frames of 0.25, `duringShake` is emitted four times and then
    // `shakeEnd` once. A duration of 0 emits `shakeStart` and `shakeEnd` with nothing between.
    while (shakeTimer < shakeDuration) {
        co_await EndOfFrame();
        shakeTimer += Clock::DeltaTime();
        emit duringShake();
    }
    isShaking = false;
    emit shakeEnd();
}

void VfxAttributeGyroShake::Cleanup() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance(); gyroscope && subscribed) {
        gyroscope->Deregister(this, &VfxAttributeGyroShake::GyroShake);
    }
    // Cleared even when the manager is already gone, so the next evaluation registers with
    // whichever instance exists then.
    subscribed = false;
    CollectibleVfxAttribute::Cleanup();
}

} // namespace Vexlin::Collectibles
