/*
 * Adds a face for each upgrade layer to a flat card and runs the effects of those faces together
 * with the card's own. Build queues a task that waits for the upgrade data, then makes the faces
 * from copies of the front's record and sets them around the front in depth order. Each finished
 * face goes into layerFaces, the list that loading, effect switching and clean-up all work from.
 * Clean-up has to go through that list before the base class cleans up.
 */
#include "cards/views/LayeredTwoSidedUICollectibleView.h"

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/layers/CollectibleLayerCreationData.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

using DisplayableItems::SubView;
using Templates::PhaseOutcome;

namespace {

constexpr auto VIEW_NAME = "LayeredTwoSidedUICollectibleView";

} // namespace

// Only the front serves as a template for layers. A card without one gives an empty list, which
// CreateLayersAsync reports as a failure.
QList<Ref<SubView>> LayeredTwoSidedUICollectibleView::SubViewList() const {
    return FrontData() ? QList<Ref<SubView>>{FrontData()} : QList<Ref<SubView>>();
}

void LayeredTwoSidedUICollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                             const Templates::CreationDataPtr& creationData) {
    // CreateLayers looks up the front face and doesn't make it, so the base build comes before the
    // layer task.
    TwoSidedUICollectibleView::Build(model, creationData);
    // A failed cast gives null: a null model ends the task as a success with no layers, and null
    // creation data is replaced by defaults for each layer.
    AddLoadingTasks(CreateLayersAsync(std::dynamic_pointer_cast<CollectibleModel>(model),
                                      std::dynamic_pointer_cast<CollectibleCreationData>(creationData),
                                      GetCancellationToken()));
}

Task<TaskOutcome> LayeredTwoSidedUICollectibleView::CreateLayersAsync(CollectibleModelPtr model,
                                                                      CollectibleCreationDataPtr creationData,
                                                                      CancellationToken token) {
    // Checked ahead of the wait, so a card without a front record fails at once instead of after
    // the fetch.
    const QList<Ref<SubView>> records = SubViewList();
    if (records.isEmpty()) {
        co_return TaskOutcome::Failure("Failed to create layers because of invalid SubViewList");
    }
    const TaskOutcome fetched = co_await AwaitFetchUpgradeDataTask();
    if (const std::optional<TaskOutcome> ended = LayeredFaces::JudgeUpgradeData(fetched, token, model)) {
        co_return *ended;
    }
    co_return CreateLayers(records.first(), model, creationData);
}

// Takes the layers from lowest to highest depth and stops at the first failure. Faces made up to
// then stay in layerFaces until Cleanup releases them.
TaskOutcome LayeredTwoSidedUICollectibleView::CreateLayers(const Ref<SubView>& subViewTemplate,
                                                           const CollectibleModelPtr& model,
                                                           const CollectibleCreationDataPtr& creationData) {
    const Ref<DisplayableItems::DisplayableItemViewBase> front = GetSubView(subViewTemplate->subViewId);
    if (!model->Layers() || model->Layers()->isEmpty()) {
        return TaskOutcome::Failure("Layer Models not found");
    }
    if (!front) {
        return TaskOutcome::Failure("LayeredTwoSidedUICollectibleView: No SubView Created");
    }
    const Ref<SceneObject> frontNode = front->Object();
    // The next sibling position to hand out, starting at the front's own. With the front at 2 and
    // the layers below, entity, above, the lower face gets 2, the front 3 and the upper face 4.
    int place = frontNode->SiblingIndex();
    const auto definitions = model->UpgradeLayerDefinitions();
    int offset = 0;
    // Counts the faces made, not the layers: the entity layer takes no number, so the ids run _0,
    // _1 and on without a gap.
    int index = 0;
    for (const CollectibleLayerModel& layer : LayeredFaces::ByDepth(*model->Layers())) {
        if (!definitions || !definitions->Contains(layer.LayerDefinitionId)) {
            return TaskOutcome::Failure("Layer Definition Models not found");
        }
        const LayerDefinitionModelPtr definition = definitions->At(layer.LayerDefinitionId);
        if (definition->Template() == LayeredFaces::ENTITY_TEMPLATE_NAME) {
            frontNode->SetSiblingIndex(place);
            ++place;
            continue;
        }
        const Ref<SubView> record = LayeredFaces::CopyRecord(*subViewTemplate, this);
        record->RenderQueue = layer.Depth;
        record->subViewId = QString("_%1").arg(index);
        // The copied record would otherwise share the front's loading object.
        record->loadingRoot = Ref<SceneObject>();
        const auto [face, error] = CreateSingleLayer(record, model, creationData, layer, definition, offset);
        if (!face) {
            // A record joins layerFaces only together with its face, so Release would not find
            // this one.
            record->deleteLater();
            return TaskOutcome::Failure(error);
        }
        // Added after the face is made, so it raises the keys of later faces only. A face of depth
        // 1 with offset 2, followed by one of depth 3, gives the keys 0 + 1 = 1 and 2 + 3 = 5.
        offset += face->GetOffset();
        face->Object()->SetSiblingIndex(place);
        ++place;
        ++index;
    }
    return TaskOutcome::Success();
}

std::pair<Ref<CollectibleLayerSubView>, QString> LayeredTwoSidedUICollectibleView::CreateSingleLayer(
    const Ref<SubView>& attachedSubView, const CollectibleModelPtr& model,
    const CollectibleCreationDataPtr& creationData, const CollectibleLayerModel& layerModel,
    const LayerDefinitionModelPtr& layerDefModel, int renderQueueOffset) {
    // A new object for each layer, so the handler, size and definition set here don't reach the
    // card's own creation data.
    auto layerData = creationData ? std::make_shared<CollectibleLayerCreationData>(*creationData)
                                  : std::make_shared<CollectibleLayerCreationData>();
    layerData->layerDefinitionModel = layerDefModel;
    layerData->handler = this;
    layerData->Size = Templates::TemplateSize::Small;
    const Ref<DisplayableItems::DisplayableItemViewBase> made =
        CreateSubView(attachedSubView->subViewId, LayeredFaces::SUBTEMPLATE_KEY, layerDefModel->Template(),
                      model, layerData, attachedSubView);
    if (!made) {
        return {{}, "LayeredTwoSidedUICollectibleView: No SubView Created"};
    }
    const Ref<CollectibleLayerSubView> face = made.As<CollectibleLayerSubView>();
    if (!face) {
        return {{}, "LayeredTwoSidedUICollectibleView: No ui subview found"};
    }
    layerFaces.append({attachedSubView, face, renderQueueOffset + layerModel.Depth});
    return {face, {}};
}

// Starts one load per effect, not per face, so a face without effects adds none here. The base
// class's load joins the same wait, and Combine turns everything into one outcome.
Task<PhaseOutcome> LayeredTwoSidedUICollectibleView::LoadAdditionalViewAsync(CancellationToken token) {
    QList<Task<PhaseOutcome>> loads;
    for (const LayeredFaces::LayerFace& entry : layerFaces) {
        if (!entry.face) {
            continue;
        }
        for (const Ref<EmbeddedVfx>& effect : entry.face->EmbeddedVfxList()) {
            loads.append(LoadViewAsync(entry, effect, token));
        }
    }
    loads.append(TwoSidedUICollectibleView::LoadAdditionalViewAsync(token));
    const QList<PhaseOutcome> results = co_await WhenAll(loads);
    co_return LayeredFaces::Combine(results, token);
}

// The entry is taken by value because Cleanup can empty layerFaces while this waits.
Task<PhaseOutcome> LayeredTwoSidedUICollectibleView::LoadViewAsync(LayeredFaces::LayerFace entry,
                                                                   Ref<EmbeddedVfx> effect,
                                                                   CancellationToken token) {
    const QString id = entry.record ? entry.record->subViewId : QString();
    const QString effectName = effect ? effect->objectName() : QString();
    const Ref<CollectibleLayerSubView> face = entry.face;
    if (!face) {
        co_return PhaseOutcome::Cancelled();
    }
    // Effects start on a loaded face. If the face failed, its own errors are passed on unchanged.
    const PhaseOutcome loaded = co_await face->AwaitLoading();
    if (token.IsCancelled()) {
        co_return PhaseOutcome::Cancelled();
    }
    if (!loaded.success) {
        co_return loaded;
    }
    const Ref<VfxViewData> viewData = face->GetVfxViewData();
    VfxController* const controller = face->GetVfxController();
    const QString prefix = QString(VIEW_NAME) + " '" + id + "'";
    // The order picks the message: this one needs both to be missing, while data without details
    // falls to the next test, with or without a controller.
    if (!viewData && !controller) {
        co_return PhaseOutcome{
            false, {prefix + " has no VFX controller and data to init '" + effectName + "' embedded VFX"}};
    }
    if (!viewData || viewData->Details().isEmpty()) {
        co_return PhaseOutcome{
            false, {prefix + " has no VFX data to init details on " + face->Object()->Name() + "'"}};
    }
    if (!controller) {
        co_return PhaseOutcome{
            false, {prefix + " has no VFX controller to init '" + effectName + "' embedded VFX'"}};
    }
    co_return co_await LayeredFaces::StartEmbeddedVfx(VIEW_NAME, id, controller, viewData, effect, this,
                                                      token);
}

void LayeredTwoSidedUICollectibleView::SetVfxAsActive(int index, bool value) {
    for (const LayeredFaces::LayerFace& entry : layerFaces) {
        const Ref<VfxViewData> viewData = entry.face ? entry.face->GetVfxViewData() : Ref<VfxViewData>();
        // Each face has its own number of details, so an index past the end of one face skips that
        // face and not the others.
        if (!viewData || viewData->Details().isEmpty() || index < 0 || index >= viewData->Details().size() ||
            !VfxSetActive.HasListeners()) {
            continue;
        }
        const Ref<VfxViewDetails> detail = viewData->Details()[index];
        VfxSetActive.RaiseGuarded(detail ? detail->channel : index, value);
    }
    TwoSidedUICollectibleView::SetVfxAsActive(index, value);
}

void LayeredTwoSidedUICollectibleView::Cleanup() {
    // Release asks the view which faces it still holds, so it runs while the base class has yet to
    // clean them up.
    LayeredFaces::Release(layerFaces, *this);
    TwoSidedUICollectibleView::Cleanup();
}

} // namespace Vexlin::Collectibles
