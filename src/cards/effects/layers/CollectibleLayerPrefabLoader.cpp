/*
 * Brings an object template into a layer's face under the key that a layer option names, and lets
 * the template's own layer attributes read the same layer definition. `SetValue` picks the
 * template, instantiates it and runs the instance's `Init`; a `CollectibleLayerPrefabController`
 * then evaluates the attributes placed in it, so loaders can nest. The key and the instance live
 * together: a repeated key only initialises the instance again, and a new key replaces it. Queue,
 * offset, reset and activation calls go on to the instance while there is one.
 */
#include "cards/effects/layers/CollectibleLayerPrefabLoader.h"

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "core/logging/VELog.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {
namespace {

const QString NoPrefab = "No prefab assigned to key";

} // namespace

Task<TaskOutcome> CollectibleLayerPrefabController::Init(CollectibleModelPtr model, Ref<EmbeddedVfx> embedded,
                                                         CollectibleCreationDataPtr creationData,
                                                         CancellationToken token) {
    const TaskOutcome base = co_await CollectiblePrefabController::Init(model, embedded);
    if (!base.success) {
        co_return base;
    }
    if (attributes.Items().isEmpty()) {
        co_return TaskOutcome::Success();
    }
    // Layer data is passed on as the same object, so nested attributes see the outer layer's
    // definition. Plain data is wrapped, which leaves the definition null and the first queue at
    // 0.
    auto layerData = std::dynamic_pointer_cast<CollectibleLayerCreationData>(creationData);
    if (!layerData) {
        layerData = std::make_shared<CollectibleLayerCreationData>(
            creationData ? *creationData : *CollectibleCreationData::Default());
    }
    // Each task is created before the first is awaited, and each is awaited even after a failure,
    // so the errors of all of them are collected.
    QList<Task<TaskOutcome>> evaluations;
    for (const Ref<CollectibleLayerAttribute>& attribute : attributes) {
        if (attribute) {
            evaluations.append(attribute->Evaluate(model, layerData, token));
        }
    }
    QStringList errors;
    bool failed = false;
    for (const Task<TaskOutcome>& evaluation : evaluations) {
        const TaskOutcome outcome = co_await evaluation;
        if (!outcome.success) {
            failed = true;
            if (!outcome.error.isEmpty()) {
                errors.append(outcome.error);
            }
        }
    }
    // Checked before the failures, so a cancelled run answers as cancelled even when attributes
    // failed as well.
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (failed) {
        co_return TaskOutcome::Failure(errors.isEmpty() ? QString("Unknown error") : errors.join(", "));
    }
    co_return TaskOutcome::Success();
}

void CollectibleLayerPrefabController::Cleanup() {
    for (const Ref<CollectibleLayerAttribute>& attribute : attributes) {
        if (attribute) {
            attribute->Cleanup();
        }
    }
    CollectiblePrefabController::Cleanup();
}

const QHash<QString, ObjectTemplate>& CollectibleLayerPrefabLoaderAttribute::Lookup() {
    if (!lookup) {
        lookup.emplace();
        for (const Ref<KeyCollectiblePrefabPair>& pair : keyPairs) {
            if (!pair) {
                continue;
            }
            // The first pair of a key wins; later ones are only logged.
            if (lookup->contains(pair->key)) {
                VELog::LogWarning("Multiple keys found: " + pair->key);
                continue;
            }
            lookup->insert(pair->key, pair->value);
        }
    }
    return *lookup;
}

Task<TaskOutcome>
CollectibleLayerPrefabLoaderAttribute::SetValue(Value value, CollectibleModelPtr model,
                                                CollectibleLayerCreationDataPtr creationData,
                                                CancellationToken ctx) {
    if (!value.IsText()) {
        co_return TaskOutcome::Failure("Value is not a string");
    }
    const QString chosen = value.To<QString>();
    if (chosen != key) {
        ReleaseController();
        // Stored even when no template is found, so the same unknown key later skips the search
        // and ends at the check below.
        key = chosen;
        const auto found = Lookup().constFind(key);
        // The default stands in only for a key that is not registered. A registered key with an
        // empty template does not fall back to it.
        ObjectTemplate prefab = found != Lookup().constEnd() ? found.value() : defaultPrefab;
        if (!prefab) {
            co_return TaskOutcome{true, NoPrefab};
        }
        controller = prefab.Instantiate<CollectiblePrefabController>(attach ? attach.GetRef() : Object());
    }
    if (!controller) {
        co_return TaskOutcome{true, NoPrefab};
    }
    const TaskOutcome outcome = co_await controller->Init(model, embeddedVfx.Get(), creationData, ctx);
    // The instance may have been released during the wait, so it is checked again.
    if (outcome.success && controller) {
        controller->SetRenderQueue(creationData ? creationData->initialQueue : 0);
    }
    co_return outcome;
}

void CollectibleLayerPrefabLoaderAttribute::ReleaseController() {
    if (controller) {
        controller->Cleanup();
        Destroy(controller->Object());
    }
    controller = nullptr;
}

void CollectibleLayerPrefabLoaderAttribute::Cleanup() {
    ReleaseController();
    // Without this, the same key after a clean-up would count as unchanged and nothing would be
    // instantiated.
    key.clear();
    CollectibleLayerAttribute::Cleanup();
}

void CollectibleLayerPrefabLoaderAttribute::Reset() {
    if (controller) {
        controller->Reset();
    }
    CollectibleLayerAttribute::Reset();
}

void CollectibleLayerPrefabLoaderAttribute::Activate() {
    if (controller) {
        controller->Activate();
    }
}

int CollectibleLayerPrefabLoaderAttribute::GetOffset() {
    return controller ? std::max(renderQueueOffset, controller->GetOffset()) : renderQueueOffset;
}

// Adds its own offset before passing the queue on: 3000 with an offset of 2 reaches the instance
// as 3002. Without an instance, 3002 is the answer.
int CollectibleLayerPrefabLoaderAttribute::SetRenderQueue(int queue) {
    return controller ? controller->SetRenderQueue(queue + renderQueueOffset) : queue + renderQueueOffset;
}

Ref<VfxViewData> CollectibleLayerPrefabLoaderAttribute::GetControllerVfxViewData() const {
    return controller ? controller->GetVfxViewData() : nullptr;
}

} // namespace Vexlin::Collectibles
