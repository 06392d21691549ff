/*
 * Adds a face for each usable upgrade layer to the basic card mesh. Build hands over a loading
 * task that waits for the upgrade data and then makes the faces through CreateLayers and
 * CreateSingleLayer. Afterwards LoadAdditionalViewAsync waits for each face and starts its
 * embedded effects, SortRenderQueue files the faces among the card's own layers, and Cleanup
 * releases them. These steps share layerFaces, so a face that is missing from that list is neither
 * loaded, sorted nor released here.
 */
#include "cards/views/mesh/LayeredCardMeshCollectibleView.h"

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/layers/CollectibleLayerCreationData.h"
#include "cards/effects/vfx/VfxView.h"
#include "cards/views/mesh/CardMeshDisplayController.h"
#include "cards/views/mesh/CardMeshDisplayView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

using DisplayableItems::SubView;
using Templates::PhaseOutcome;

namespace {

constexpr auto VIEW_NAME = "LayeredCardMeshCollectibleView";

} // namespace

QList<Ref<SubView>> LayeredCardMeshCollectibleView::SubViewList() const {
    // Without a template the list is empty, which CreateLayersAsync reports as a failure.
    return frontSubViewTemplate ? QList<Ref<SubView>>{frontSubViewTemplate.Get()} : QList<Ref<SubView>>();
}

void LayeredCardMeshCollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                           const Templates::CreationDataPtr& creationData) {
    // Layers come after the card's own build: with upgrade data at hand they are made at once, and the
    // card's front and back must already be its first two faces.
    BasicCardMeshCollectibleView::Build(model, creationData);
    // A cast gives null when the object is of another type. Null creation data is acceptable,
    // since CreateSingleLayer then starts from default layer data.
    AddLoadingTasks(CreateLayersAsync(std::dynamic_pointer_cast<CollectibleModel>(model),
                                      std::dynamic_pointer_cast<CollectibleCreationData>(creationData),
                                      GetCancellationToken()));
}

Task<TaskOutcome> LayeredCardMeshCollectibleView::CreateLayersAsync(CollectibleModelPtr model,
                                                                    CollectibleCreationDataPtr creationData,
                                                                    CancellationToken token) {
    const QList<Ref<SubView>> records = SubViewList();
    if (records.isEmpty()) {
        co_return TaskOutcome::Failure("Failed to create layers because of invalid SubViewList");
    }
    const TaskOutcome fetched = co_await AwaitFetchUpgradeDataTask();
    // An outcome here ends the work early and becomes the task's own result; no outcome means that
    // the layers can be made.
    if (const std::optional<TaskOutcome> ended = LayeredFaces::JudgeUpgradeData(fetched, token, model)) {
        co_return *ended;
    }
    co_return CreateLayers(records.first(), model, creationData);
}

// Needs a non-null model and template record. The first layer that fails ends the loop; faces made
// before it stay in layerFaces until Cleanup.
TaskOutcome LayeredCardMeshCollectibleView::CreateLayers(const Ref<SubView>& subViewTemplate,
                                                         const CollectibleModelPtr& model,
                                                         const CollectibleCreationDataPtr& creationData) {
    if (!model->Layers()) {
        return TaskOutcome::Failure("Failed to fetch layer models");
    }
    const auto definitions = model->UpgradeLayerDefinitions();
    int offset = 0;
    int index = 0;
    for (const CollectibleLayerModel& layer : LayeredFaces::ByDepth(*model->Layers())) {
        const LayerDefinitionModelPtr definition =
            definitions && definitions->Contains(layer.LayerDefinitionId)
                ? definitions->At(layer.LayerDefinitionId)
                : nullptr;
        // With no definitions at all, every layer is skipped here and the method still succeeds,
        // with no faces made.
        if (!definition || definition->Template() == LayeredFaces::ENTITY_TEMPLATE_NAME) {
            continue;
        }
        // Each face gets a record of its own, because the index, depth and id written below differ
        // from layer to layer. The index counts only faces made, so skipped layers leave no gap:
        // the ids end in _0, _1 and so on.
        const Ref<SubView> record = LayeredFaces::CopyRecord(*subViewTemplate, this);
        record->attachIndex = index;
        record->RenderQueue = layer.Depth;
        record->subViewId = subViewTemplate->subViewId + QString("_%1").arg(index);
        // The offset sums what the earlier faces reported. If the first face has depth 2 and
        // reports an offset of 3, it sits at base + 10, and a next face of depth 3 sits at base +
        // 3 + 15 = base + 18.
        const int queue = offset + layer.Depth * DEPTH_MULTIPLIER + int(RenderQueuePresets::BASE_RENDERQUEUE);
        const auto [face, error] = CreateSingleLayer(record, model, creationData, definition, queue);
        if (!face) {
            // The record has not reached layerFaces yet, so Cleanup would not find it there and it
            // has to be deleted here.
            record->deleteLater();
            return TaskOutcome::Failure(error);
        }
        layerFaces.append({record, face, queue});
        // Added only after this face's queue is fixed, so a face shifts those after it but not
        // itself.
        offset += face->GetOffset();
        ++index;
    }
    return TaskOutcome::Success();
}

std::pair<Ref<CollectibleLayerSubView>, QString> LayeredCardMeshCollectibleView::CreateSingleLayer(
    const Ref<SubView>& attachedSubView, const CollectibleModelPtr& model,
    const CollectibleCreationDataPtr& creationData, const LayerDefinitionModelPtr& layerDefModel, int queue) {
    // The layer data is a new object built from the card's data, so the definition, handler, queue
    // and size set below do not leak into the card's data or into other layers.
    auto layerData = creationData ? std::make_shared<CollectibleLayerCreationData>(*creationData)
                                  : std::make_shared<CollectibleLayerCreationData>();
    layerData->layerDefinitionModel = layerDefModel;
    layerData->handler = this;
    layerData->initialQueue = queue;
    layerData->Size = Templates::TemplateSize::Normal;
    const Ref<CollectibleLayerSubView> face =
        CreateSubView(attachedSubView->subViewId, LayeredFaces::SUBTEMPLATE_KEY, layerDefModel->Template(),
                      model, layerData, attachedSubView)
            .As<CollectibleLayerSubView>();
    if (!face) {
        return {{}, "LayeredCardMeshCollectibleView: No mesh subview found"};
    }
    return {face, {}};
}

Task<PhaseOutcome> LayeredCardMeshCollectibleView::LoadAdditionalViewAsync(CancellationToken token) {
    QList<Task<PhaseOutcome>> loads;
    for (const LayeredFaces::LayerFace& entry : layerFaces) {
        loads.append(LoadViewAsync(entry, token));
    }
    // The faces are awaited together, so one outcome covers them all.
    const QList<PhaseOutcome> results = co_await WhenAll(loads);
    co_return LayeredFaces::Combine(results, token);
}

// The entry is taken by value, so the coroutine keeps its own copy across the waits even if
// layerFaces changes meanwhile.
Task<PhaseOutcome> LayeredCardMeshCollectibleView::LoadViewAsync(LayeredFaces::LayerFace entry,
                                                                 CancellationToken token) {
    // This is the template's id, not that of the layer's record, so the messages below share it
    // between layers.
    const QString id = frontSubViewTemplate ? frontSubViewTemplate->subViewId : QString();
    const Ref<CollectibleLayerSubView> face = entry.face;
    // A face that is gone counts as cancelled, not as a failed load.
    if (!face) {
        co_return PhaseOutcome::Cancelled();
    }
    const PhaseOutcome loaded = co_await face->AwaitLoading();
    // Checked before the result, so a cancelled load is reported as cancelled even if the face
    // also failed.
    if (token.IsCancelled()) {
        co_return PhaseOutcome::Cancelled();
    }
    if (!loaded.success) {
        co_return loaded;
    }
    // Read only after the face has loaded successfully. The view data must be tested for null
    // before its details are looked at.
    const Ref<VfxViewData> viewData = face->GetVfxViewData();
    VfxController* const controller = face->GetVfxController();
    if (!viewData) {
        co_return PhaseOutcome{false, {QString(VIEW_NAME) + " '" + id + "' has no Vfx View Data"}};
    }
    if (viewData->Details().isEmpty()) {
        co_return PhaseOutcome{false,
                               {QString(VIEW_NAME) + " '" + id + "' has no VFX data to init details on " +
                                face->Object()->Name() + "'"}};
    }
    if (!controller) {
        co_return PhaseOutcome{false, {QString(VIEW_NAME) + " '" + id + "' has no VFX controller"}};
    }
    QList<Task<PhaseOutcome>> starts;
    for (const Ref<EmbeddedVfx>& effect : face->EmbeddedVfxList()) {
        starts.append(
            LayeredFaces::StartEmbeddedVfx(VIEW_NAME, id, controller, viewData, effect, this, token));
    }
    const QList<PhaseOutcome> results = co_await WhenAll(starts);
    co_return LayeredFaces::Combine(results, token);
}

// The base sort has to run first, as the layer faces are appended to its groups; its failure is
// passed on unchanged. Faces with equal keys share a group in creation order. The result points to
// the map itself, not to a copy.
std::pair<const RenderQueueMap*, QString> LayeredCardMeshCollectibleView::SortRenderQueue() {
    const auto sorted = BasicCardMeshCollectibleView::SortRenderQueue();
    if (!sorted.first) {
        return sorted;
    }
    for (const LayeredFaces::LayerFace& entry : layerFaces) {
        if (entry.face) {
            collectibleLayers[entry.key].append(CollectibleLayerEntry(entry.face.Get(), entry.face.Get()));
        }
    }
    return {&collectibleLayers, {}};
}

void LayeredCardMeshCollectibleView::Cleanup() {
    // Undoes Build in reverse: the layer faces go first, then the card beneath them.
    LayeredFaces::Release(layerFaces, *this);
    BasicCardMeshCollectibleView::Cleanup();
}

} // namespace Vexlin::Collectibles
