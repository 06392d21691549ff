/*
 * Runs one layer face from build to clean-up. `Build` starts the evaluation of the attributes as
 * part of the face's loading and makes the effect controller before the base build runs. The
 * places for effects are merged on first request and kept until `Cleanup`. The queue methods read
 * the controller field directly, so asking for an offset or setting a queue never creates a
 * controller.
 */
#include "cards/views/CollectibleLayerSubView.h"

#include "cards/effects/vfx/VfxView.h"
#include "engine/tasks/Tasks.h"

#include <QQmlListReference>

namespace Vexlin::Collectibles {

void CollectibleLayerSubView::Build(const Templates::TemplatableModelPtr& model,
                                    const Templates::CreationDataPtr& creationData) {
    // Creation data of another kind skips the attributes, but the rest of the face is still built.
    if (const auto layerData = std::dynamic_pointer_cast<CollectibleLayerCreationData>(creationData)) {
        AddLoadingTasks(UpdateOptionValueControllers(std::dynamic_pointer_cast<CollectibleModel>(model),
                                                     layerData, GetCancellationToken()));
    }
    // The controller must exist by the time the base build asks for it: finding one, the base
    // leaves the embedded effects uninitialized here.
    GetVfxController();
    CollectibleSubView::Build(model, creationData);
}

// The arguments are taken by value because the coroutine may still need them after the caller's
// own variables have gone.
Task<TaskOutcome> CollectibleLayerSubView::UpdateOptionValueControllers(
    CollectibleModelPtr model, CollectibleLayerCreationDataPtr creationData, CancellationToken token) {
    if (attributes.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    QList<Task<TaskOutcome>> evaluations;
    for (const Ref<CollectibleLayerAttribute>& attribute : attributes) {
        // An empty slot counts as a success, so it can't fail the layer.
        evaluations.append(attribute ? attribute->Evaluate(model, creationData, token)
                                     : Task<TaskOutcome>::Completed(TaskOutcome::Success()));
    }
    const QList<TaskOutcome> outcomes = co_await WhenAll(evaluations);
    // Cancellation is checked before the outcomes, so a cancelled load reports as cancelled even
    // when some attributes failed.
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (std::ranges::all_of(outcomes, [](const TaskOutcome& outcome) { return outcome.success; })) {
        co_return TaskOutcome::Success();
    }
    QStringList errors;
    for (const TaskOutcome& outcome : outcomes) {
        // Failures without a text are left out of the message: outcomes of success, failure "a",
        // failure without text and failure "b" give "a, b". If no failure has a text, the message
        // is "Unknown error".
        if (!outcome.success && !outcome.error.isEmpty()) {
            errors.append(outcome.error);
        }
    }
    co_return TaskOutcome::Failure(errors.isEmpty() ? QString("Unknown error") : errors.join(", "));
}

VfxController* CollectibleLayerSubView::GetVfxController() {
    if (!vfxController) {
        vfxController = std::make_unique<VfxController>();
    }
    return vfxController.get();
}

// Without loaders the authored data is returned as it is, possibly null. With loaders the merge is
// done once and cached, so the loaders must have brought in their objects before the first call;
// places that appear later are not picked up until `Cleanup` drops the cache.
Ref<VfxViewData> CollectibleLayerSubView::GetVfxViewData() {
    if (prefabLoaders.isEmpty()) {
        return vfxViewData.Get();
    }
    if (allVfxViewData) {
        return allVfxViewData;
    }
    // The channels in the order they were first met, each with its places in order.
    std::vector<std::pair<int, QList<Ref<VfxView>>>> channels;
    const auto take = [&channels](const Ref<VfxViewData>& data) {
        if (!data) {
            return;
        }
        for (const Ref<VfxViewDetails>& detail : data->Details()) {
            if (!detail) {
                continue;
            }
            // A linear search keeps the channels in the order first met, which a sorted map would
            // not. If the face has channels 2 and 0 and a loader has 0 and 5, the result is 2, 0,
            // 5, and channel 0 lists the face's views before the loader's.
            auto found = std::ranges::find(channels, int(detail->channel),
                                           [](const auto& entry) { return entry.first; });
            if (found == channels.end()) {
                found = channels.insert(channels.end(), {detail->channel, {}});
            }
            found->second += detail->views.Items();
        }
    };
    take(vfxViewData.Get());
    for (const Ref<CollectibleLayerPrefabLoaderAttribute>& loader : prefabLoaders) {
        if (loader) {
            take(loader->GetControllerVfxViewData());
        }
    }
    allVfxViewData = Object()->AddComponent<VfxViewData>();
    // The lists are filled through their QML properties, so the names "details", "channel" and
    // "views" must match the properties those types declare.
    QQmlListReference details(allVfxViewData.Get(), "details");
    for (const auto& [channel, views] : channels) {
        auto* const detail = new VfxViewDetails(allVfxViewData.Get());
        detail->setProperty("channel", channel);
        QQmlListReference detailViews(detail, "views");
        for (const Ref<VfxView>& view : views) {
            detailViews.append(view.Get());
        }
        details.append(detail);
    }
    return allVfxViewData;
}

int CollectibleLayerSubView::GetOffset() {
    // The result is the largest single offset, not the sum: a face offset of 3 with parts at 0 and
    // 5 gives 5.
    int offset = RenderQueueOffset();
    for (const Ref<CollectibleLayerAttribute>& attribute : attributes) {
        if (attribute) {
            offset = std::max(offset, attribute->GetOffset());
        }
    }
    for (const Ref<CollectibleLayer>& layer : collectibleLayers) {
        if (layer) {
            offset = std::max(offset, layer->GetOffset());
        }
    }
    if (vfxController) {
        for (const Ref<CollectibleVfx>& vfx : vfxController->VfxList()) {
            if (vfx) {
                offset = std::max(offset, vfx->GetOffset());
            }
        }
    }
    return offset;
}

int CollectibleLayerSubView::SetRenderQueue(int queue) {
    for (const Ref<CollectibleLayerAttribute>& attribute : attributes) {
        if (attribute) {
            queue = attribute->SetRenderQueue(queue);
        }
    }
    // The extra step keeps the art layers above the attributes, and the one after them keeps the
    // effects above the art.
    queue += 1;
    for (const Ref<CollectibleLayer>& layer : collectibleLayers) {
        if (layer) {
            queue = layer->SetRenderQueue(queue);
        }
    }
    queue += 1;
    if (vfxController) {
        int index = 0;
        for (const Ref<CollectibleVfx>& vfx : vfxController->VfxList()) {
            if (vfx) {
                // The index is added to a queue that already carries the earlier steps, so gaps
                // widen. If each effect returns the queue it got, three effects starting at 2602
                // draw at 2602, 2603 and 2605. An empty slot still advances the index.
                queue = vfx->SetRenderQueue(queue + index);
            }
            ++index;
        }
    }
    return queue + RenderQueueOffset();
}

void CollectibleLayerSubView::Cleanup() {
    for (const Ref<CollectibleLayerAttribute>& attribute : attributes) {
        if (attribute) {
            attribute->Cleanup();
        }
    }
    for (const Ref<CollectibleLayerPrefabLoaderAttribute>& loader : prefabLoaders) {
        if (loader) {
            loader->Cleanup();
        }
    }
    if (allVfxViewData) {
        // The merged component points at views of the loaders' objects, so it is dropped with
        // them, and the next request merges afresh.
        Destroy(allVfxViewData);
        allVfxViewData = {};
    }
    if (vfxController) {
        vfxController->Cleanup();
        // Clearing the pointer lets the next `Build` start with a new controller.
        vfxController.reset();
    }
    CollectibleSubView::Cleanup();
}

} // namespace Vexlin::Collectibles
