/*
 * Builds a card's view, loads its parts together, and keeps its effects, draw order and cameras in
 * step with them. PreBuild starts the upgrade fetch, whose gate holds back loading and the object
 * effects; Build then starts the effects and covers the faces. AwaitLoading passes the gate, runs
 * the loads side by side, uncovers the faces that succeeded and sorts the render queues again.
 * Cameras are fitted to bounds measured from the card's colliders. Cleanup settles the gate and
 * resets this state so that the view can be built again.
 */
#include "cards/views/MainCollectibleView.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "cards/effects/celebration/CelebrationFxView.h"
#include "cards/effects/creation/VfxController.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "core/config/ConfigManager.h"
#include "engine/animation/Animator.h"
#include "engine/events/EngineLog.h"
#include "engine/space/BoxCollider.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "ui/templates/ModelCast.h"

#include <QtMath>

namespace Vexlin::Collectibles {

namespace {

constexpr auto UNKNOWN_UPGRADE_ERROR =
    "Failed to fetch upgradeable layer definitions because of an unknown error";

// When set, a failed main load keeps both faces behind their loading objects, even if the faces
// themselves loaded.
bool HideSubViewsOnMainTaskFail() {
    return ConfigManager::Get<bool>(ConfigSection::Config, "HideSubViewsOnMainTaskFail", false);
}

/// The corners of a box collider, in the world.
Bounds WorldBoundsOf(const BoxCollider& collider) {
    const Ref<Transform> node = Transform::Of(collider.Object());
    const Bounds local = Bounds::FromCenter(collider.Center(), collider.Size());
    // Without a transform the local box stands in for the world one.
    if (!node) {
        return local;
    }
    // The box starts as the single point of corner 0 and grows by the other corners. Two opposite
    // corners would not do for a turned box: a square from (-1, -1) to (1, 1) turned by 45 degrees
    // puts those two at x = 0, while the other two reach about 1.41 to each side.
    Bounds world{node->TransformPoint(local.Corner(0)), node->TransformPoint(local.Corner(0))};
    for (int corner = 1; corner < Bounds::CornerCount; ++corner) {
        world.Encapsulate(node->TransformPoint(local.Corner(corner)));
    }
    return world;
}

} // namespace

// Deleting the controllers held by unique_ptr needs their full types, which the includes above
// bring in.
MainCollectibleView::~MainCollectibleView() = default;

// Ends whatever the previous build left waiting before a new fetch starts. A card without an
// upgrade association gets no gate, and waits on the gate then return at once.
void MainCollectibleView::PreBuild(const Templates::TemplatableModelPtr& newModel) {
    CollectibleView::PreBuild(newModel);
    if (fetchUpgradeDataTaskCompletionSource) {
        // Settled before it is dropped: a task that still waits on the old gate would otherwise
        // have nothing left to wake it.
        fetchUpgradeDataTaskCompletionSource->TrySetResult(TaskOutcome::Cancelled());
        fetchUpgradeDataTaskCompletionSource.reset();
    }
    const auto card = Templates::ModelCast<CollectibleModel>(newModel);
    if (card && card->GetUpgradeAssociation()) {
        // The fetch puts its gate in place before its first wait, and the later steps of the build
        // look for that gate.
        AddLoadingTasks(FetchUpgradeData(card, GetCancellationToken()));
    }
}

// The model is stored first because the effect tasks and SwitchChannelsOff below read it. The
// tasks added here belong to this build's loading.
void MainCollectibleView::Build(const Templates::TemplatableModelPtr& newModel,
                                const Templates::CreationDataPtr& creationData) {
    model = Templates::ModelCast<CollectibleModel>(newModel);
    CollectibleView::Build(newModel, creationData);
    // Both faces start behind their loading objects; AwaitLoading takes these away from the faces
    // that load.
    for (const Ref<DisplayableItems::SubView>& face : {FrontData(), BackData()}) {
        if (face && face->loadingRoot) {
            face->loadingRoot->SetActive(true);
        }
    }
    if (!ActionsKept()) {
        RegisterCardActions();
    }
    const CollectibleCreationDataPtr cardData = Templates::ModelCast<CollectibleCreationData>(creationData);
    AddLoadingTasks(InitializeObjectVfxAsync(vfxViewData.Get(), model, cardData));
    AddLoadingTasks(InitializeCelebrationVfxAsync(model, cardData));
    // Forced, so entries sorted for an earlier card are dropped. AwaitLoading sorts once more,
    // when the effects that are still loading here exist.
    InitializeRenderQueue(true);
    SwitchChannelsOff();
}

void MainCollectibleView::SwitchChannelsOff() {
    const std::shared_ptr<const CollectibleVfxModel> vfx = model ? model->Vfx() : nullptr;
    if (!vfxViewData || !vfx) {
        return;
    }
    // Every channel of the card starts off; loading switches the faces' channels on.
    for (const Ref<VfxViewDetails>& detail : vfxViewData->Details()) {
        // Channels that the view has but the card's effect model doesn't know are left alone.
        if (detail && vfx->TryGetChannel(detail->channel)) {
            VfxSetActive.RaiseGuarded(detail->channel, false);
        }
    }
}

void MainCollectibleView::RegisterCardActions() {
    using DisplayableItems::DisplayableItemAction;
    // The view keeps its actions itself.
    const auto add = [this](const char* id, auto handler) {
        RegisterOwnAction(std::make_shared<DisplayableItemAction>(
            id, DisplayableItemAction::ExecuteDelegate(this, std::move(handler))));
    };
    // Object effects are switched per channel through the card's effects; these two ids do nothing.
    add(DisplayableItemAction::VFX_PLAY, [](auto, auto) { return Task<bool>::Completed(false); });
    add(DisplayableItemAction::VFX_STOP, [](auto, auto) { return Task<bool>::Completed(false); });
    add(DisplayableItemAction::CELEBRATION_FX_PLAY,
        [this](DisplayableItems::ActionParamsPtr parameters, CancellationToken token) {
            return PlayCelebrationFx(std::move(parameters), std::move(token));
        });
    const auto stop = [this](DisplayableItems::ActionParamsPtr parameters, CancellationToken token) {
        return StopCelebrationFx(std::move(parameters), std::move(token));
    };
    add(DisplayableItemAction::CELEBRATION_FX_STOP, stop);
    // Focusing a card ends its celebration.
    add(DisplayableItemAction::FOCUS, stop);
    add(DisplayableItemAction::SORT,
        [this](DisplayableItems::ActionParamsPtr parameters, CancellationToken token) {
            return UpdateDepthSortDisplayAction(std::move(parameters), std::move(token));
        });
}

// Shows the celebration unless the parameters say otherwise. The controller exists only after a
// build whose creation data asked for a celebration, so on other cards the action reports false.
Task<bool> MainCollectibleView::PlayCelebrationFx(DisplayableItems::ActionParamsPtr parameters,
                                                  CancellationToken /*token*/) {
    bool show = true;
    if (parameters) {
        parameters->TryGetParam(DisplayableItems::DisplayableItemActionParams::SHOW, show, true);
    }
    if (!celebrationFxController) {
        co_return false;
    }
    co_return co_await celebrationFxController->Play(show);
}

// Reports true even when nothing was playing. The controller is stopped first, then the play
// action is cancelled by its id.
Task<bool> MainCollectibleView::StopCelebrationFx(DisplayableItems::ActionParamsPtr /*parameters*/,
                                                  CancellationToken /*token*/) {
    if (celebrationFxController) {
        celebrationFxController->Stop();
    }
    CancelAction(DisplayableItems::DisplayableItemAction::CELEBRATION_FX_PLAY);
    return Task<bool>::Completed(true);
}

// Waits for the gate, then for four loads at once, and turns their results into what the user
// sees. A cancelled load leaves the loading objects and channels as they are, since a newer build
// may already own them.
Task<Templates::PhaseOutcome> MainCollectibleView::AwaitLoading() {
    const CancellationToken token = GetCancellationToken();
    // Only an upgradable card has a gate to wait for: every card built in a fling would wait through it.
    if (fetchUpgradeDataTaskCompletionSource) {
        // A failed upgrade fetch ends the load here: no face is loaded and both loading objects
        // stay on.
        const auto [upgradeLoaded, upgradeError] = co_await AwaitFetchUpgradeDataTask();
        if (token.IsCancelled()) {
            co_return Templates::PhaseOutcome::Cancelled();
        }
        if (!upgradeLoaded) {
            co_return Templates::PhaseOutcome{false, {upgradeError}};
        }
    }

    // The positions matter below: result 0 is the main load, 1 and 2 decide over the front and the
    // back, and 3 is the additional load.
    const QList<Task<Templates::PhaseOutcome>> loads{LoadMainAsync(token), LoadSecondaryViewAsync(0, token),
                                                     LoadSecondaryViewAsync(1, token),
                                                     LoadAdditionalViewAsync(token)};
    // Waited for here, not through a combinator's coroutine: the card resumes through this wait as its last
    // picture arrives or as the card is given up, and would resume through that one too.
    {
        const AllEnded all(loads);
        co_await all.Ended();
    }
    ThrowFirstFailure(loads);
    if (token.IsCancelled()) {
        co_return Templates::PhaseOutcome::Cancelled();
    }
    QList<Templates::PhaseOutcome> results;
    results.reserve(loads.size());
    for (const Task<Templates::PhaseOutcome>& load : loads) {
        results.append(load.Result());
    }
    const bool allSucceeded =
        std::ranges::all_of(results, [](const Templates::PhaseOutcome& result) { return result.success; });
    // With the option on, a failed main load overrides two loaded faces: both stay covered and
    // both channels go off. With it off, each face follows its own result.
    const bool suppressed = !results[0].success && HideSubViewsOnMainTaskFail();
    const auto showLoading = [&](const Ref<DisplayableItems::SubView>& face, bool loaded) {
        if (face && face->loadingRoot) {
            face->loadingRoot->SetActive(suppressed || !loaded);
        }
    };
    showLoading(FrontData(), results[1].success);
    showLoading(BackData(), results[2].success);
    // Details 0 and 1 of the effect data go with the front and the back. These calls undo
    // SwitchChannelsOff for the faces that loaded.
    SetVfxAsActive(0, !suppressed && results[1].success);
    SetVfxAsActive(1, !suppressed && results[2].success);

    if (allSucceeded) {
        // Effects registered during the loads were not there for the sort in Build.
        InitializeRenderQueue(true);
        co_return Templates::PhaseOutcome{true, {}};
    }
    QStringList errors;
    for (const Templates::PhaseOutcome& result : results) {
        errors += result.errors;
    }
    co_return Templates::PhaseOutcome{false, errors};
}

// Cameras are rebuilt by force, because the map may still hold a fit to earlier bounds. The base
// class's task is returned as it is, without a coroutine around it.
Task<Templates::PhaseOutcome> MainCollectibleView::LoadMainAsync(CancellationToken /*token*/) {
    BuildCameraMap(true);
    return CollectibleView::AwaitLoading();
}

// Finds the face by its position in SubViews() and picks the cheapest way to load it.
Task<Templates::PhaseOutcome> MainCollectibleView::LoadSecondaryViewAsync(int index,
                                                                          CancellationToken token) {
    Ref<DisplayableItems::DisplayableItemViewBase> face;
    int position = 0;
    for (const auto& [id, entry] : SubViews()) {
        if (position++ == index) {
            face = entry.view;
            break;
        }
    }
    // A position without a face counts as loaded, so a card with a single face doesn't fail on the
    // second.
    if (!face) {
        return Task<Templates::PhaseOutcome>::Completed(Templates::PhaseOutcome{true, {}});
    }
    // Most faces embed no effect: their own load is the whole of it, with no coroutine around it to start
    // at each build and to resume as the picture arrives. A face's effects are authored in its template.
    const Ref<CollectibleSubView> cardFace = qobject_cast<CollectibleSubView*>(face.Get());
    // The cast gives null for a face of another kind, which then loads without effects.
    if (!cardFace || cardFace->EmbeddedVfxList().Items().isEmpty()) {
        return face->AwaitLoading();
    }
    return LoadFaceWithEffectsAsync(index, cardFace, token);
}

// Effects are registered only on a face that has loaded, and a failure among them makes the whole
// face count as failed.
Task<Templates::PhaseOutcome> MainCollectibleView::LoadFaceWithEffectsAsync(int index,
                                                                            Ref<CollectibleSubView> face,
                                                                            CancellationToken token) {
    const Templates::PhaseOutcome result = co_await face->AwaitLoading();
    if (token.IsCancelled()) {
        co_return Templates::PhaseOutcome::Cancelled();
    }
    if (!result.success) {
        co_return result;
    }
    const Templates::PhaseOutcome effects = co_await RegisterEmbeddedVfx(index, face);
    if (!effects.success) {
        co_return effects;
    }
    co_return result;
}

// Finds the face's controller or makes it on first use. The list grows in the order in which faces
// ask for one, and SortRenderQueue keeps that order. Since each controller sits behind a
// unique_ptr, a reference stays valid when the list grows, which RegisterEmbeddedVfx relies on
// while it waits.
VfxController& MainCollectibleView::SecondaryVfxController(int index) {
    for (auto& [faceIndex, controller] : secondaryVfxControllers) {
        if (faceIndex == index) {
            return *controller;
        }
    }
    return *secondaryVfxControllers.emplace_back(index, std::make_unique<VfxController>()).second;
}

QList<VfxController*> MainCollectibleView::SecondaryVfxControllers() const {
    QList<VfxController*> controllers;
    for (const auto& [index, controller] : secondaryVfxControllers) {
        controllers.append(controller.get());
    }
    return controllers;
}

// Adds the effects one after another and stops at the first failure; those added before it remain
// with the controller.
Task<Templates::PhaseOutcome> MainCollectibleView::RegisterEmbeddedVfx(int index,
                                                                       Ref<CollectibleSubView> face) {
    VfxController& controller = SecondaryVfxController(index);
    for (const Ref<EmbeddedVfx>& embedded : face->EmbeddedVfxList()) {
        if (!embedded) {
            continue;
        }
        const TaskOutcome added =
            co_await controller.AddEmbedded(VfxTemplateType::Object, vfxViewData.Get(), embedded, this);
        if (!added.success) {
            const QString text = Format("{0} failed to init VFX[{1}] because of an error: '{2}'",
                                        QString(metaObject()->className()), index,
                                        added.error.isEmpty() ? QString("unknown VFX error") : added.error);
            EngineLog::Error(text);
            co_return Templates::PhaseOutcome{false, {text}};
        }
    }
    co_return Templates::PhaseOutcome{true, {}};
}

Task<TaskOutcome> MainCollectibleView::InitializeObjectVfxAsync(Ref<VfxViewData> viewData,
                                                                CollectibleModelPtr card,
                                                                CollectibleCreationDataPtr /*creationData*/) {
    const std::shared_ptr<const CollectibleVfxModel> vfx = card ? card->Vfx() : nullptr;
    // A card with no effects to show is done here, without waiting for the gate.
    if (!vfx || !vfx->HasVfx() || !viewData || viewData->Details().isEmpty()) {
        co_return TaskOutcome::Success();
    }
    // Taken before the wait, so the check afterwards is against the token this task started with.
    const CancellationToken token = GetCancellationToken();
    const TaskOutcome upgrade = co_await AwaitFetchUpgradeDataTask();
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (!upgrade.success) {
        co_return upgrade;
    }
    // Cleanup empties the controller but keeps it, so later builds use the same one.
    if (!vfxController) {
        vfxController = std::make_unique<VfxController>();
    }
    co_return co_await vfxController->Initialize(VfxTemplateType::Object, viewData, card, this);
}

Task<TaskOutcome>
MainCollectibleView::InitializeCelebrationVfxAsync(CollectibleModelPtr card,
                                                   CollectibleCreationDataPtr creationData) {
    // The controller is made on request only, so a card without a celebration doesn't carry one.
    if (!creationData || !creationData->GenerateCelebrationFx) {
        co_return TaskOutcome::Success();
    }
    if (!celebrationFxController) {
        celebrationFxController = std::make_unique<CelebrationFxController>();
    }
    if (celebrationFxView) {
        celebrationFxView->UseDefaultCelebration = creationData->UseDefaultCelebration;
    }
    co_return co_await celebrationFxController->Initialize(card, celebrationFxView.Get(), vfxViewData.Get(),
                                                           creationData->CelebrationScene);
}

Ref<VfxViewData> MainCollectibleView::GetVfxViewData() const {
    return vfxViewData.Get();
}

// The index is a place in the effect data, while listeners are told a channel. With details on
// channels 4 and 7, index 1 raises 7; an empty entry falls back to the index itself. An index out
// of range does nothing.
void MainCollectibleView::SetVfxAsActive(int index, bool value) {
    if (!vfxViewData || index < 0 || index >= vfxViewData->Details().size() || !VfxSetActive.HasListeners()) {
        return;
    }
    const Ref<VfxViewDetails> detail = vfxViewData->Details()[index];
    VfxSetActive.RaiseGuarded(detail ? detail->channel : index, value);
}

// Succeeds at once, so a view with nothing more to load still fills the fourth place in
// AwaitLoading.
Task<Templates::PhaseOutcome> MainCollectibleView::LoadAdditionalViewAsync(CancellationToken /*token*/) {
    return Task<Templates::PhaseOutcome>::Completed(Templates::PhaseOutcome{true, {}});
}

// Without a gate there is nothing to wait for, and the answer is success. A cancelled gate comes
// back as a failure, so callers check their own token before they look at the outcome.
Task<TaskOutcome> MainCollectibleView::AwaitFetchUpgradeDataTask() {
    if (!fetchUpgradeDataTaskCompletionSource) {
        co_return TaskOutcome::Success();
    }
    // The task is taken first because PreBuild and Cleanup can drop the gate during the wait.
    const Task<TaskOutcome> gate = fetchUpgradeDataTaskCompletionSource->GetTask();
    const TaskOutcome outcome = co_await gate;
    if (outcome.success) {
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure(outcome.error.isEmpty() ? QString("Unknown error") : outcome.error);
}

// Fetches what the upgrade needs and settles the gate on each way out after the gate is made,
// exceptions included. Its own result and the gate's carry the same outcome, unless something else
// settled the gate earlier.
Task<TaskOutcome> MainCollectibleView::FetchUpgradeData(CollectibleModelPtr card, CancellationToken token) {
    const std::shared_ptr<UpgradeAssociation> upgrade = card ? card->GetUpgradeAssociation() : nullptr;
    if (!upgrade) {
        co_return TaskOutcome::Success();
    }
    // Only this fetch completes the gate it made: a late answer for an earlier build never opens a newer one.
    const TaskCompletionSource<TaskOutcome> gate;
    fetchUpgradeDataTaskCompletionSource = gate;
    const auto settle = [&gate](const TaskOutcome& outcome) {
        gate.TrySetResult(outcome);
        return outcome;
    };

    TaskOutcome outcome;
    try {
        // Three cases. A layer combination with a variant id and no variant config yet fetches
        // layers and config; a combination otherwise fetches the layers alone; without a
        // combination, the variant id and level name the definitions.
        const bool hasCombination = upgrade->LayerCombination.has_value();
        if (hasCombination && !upgrade->VariantId.isEmpty() && !card->UpgradeVariantConfig()) {
            // Both requests are made before either is waited for, so the second doesn't have to
            // wait for the first one's answer.
            const Task<TaskOutcome> layers = FetchLayerDefinitions(*upgrade->LayerCombination, token);
            const std::shared_ptr<IUpgradeConfigSource> configs = CardPorts::UpgradeConfigs;
            const Task<IUpgradeConfigSource::Answer> config =
                configs ? configs->GetGroupedSetVariantConfigAsync(upgrade->VariantId, token)
                        : Task<IUpgradeConfigSource::Answer>::Completed({nullptr, QString()});
            const TaskOutcome layerOutcome = co_await layers;
            const auto [configuration, configError] = co_await config;
            // Both answers are needed. Errors "a" from the layers and "b" from the config are
            // reported as 'a', 'b'; a single one is reported as it came.
            outcome.success = layerOutcome.success && configuration;
            if (layerOutcome.success || layerOutcome.error.isEmpty()) {
                outcome.error = configError;
            } else if (configError.isEmpty()) {
                outcome.error = layerOutcome.error;
            } else {
                outcome.error = "'" + layerOutcome.error + "', '" + configError + "'";
            }
        } else if (hasCombination) {
            outcome = co_await FetchLayerDefinitions(*upgrade->LayerCombination, token);
        } else {
            outcome = co_await FetchLevelDefinitions(upgrade->VariantId, upgrade->Level, token);
        }
    } catch (const OperationCancelled&) {
        // The gate is settled before the exception goes on, since those waiting at the gate don't
        // see the exception.
        settle(TaskOutcome::Cancelled());
        throw;
    } catch (const std::exception& error) {
        // The gate never stays open: the faces and the layered views wait for it.
        co_return settle(TaskOutcome::Failure(QString::fromUtf8(error.what())));
    }

    // A gate already completed at this point was settled by PreBuild or Cleanup, so the answer
    // came too late and is reported as cancelled even if the fetch worked.
    if (token.IsCancelled() || gate.IsCompleted()) {
        co_return settle(TaskOutcome::Cancelled());
    }
    if (outcome.success) {
        co_return settle(TaskOutcome::Success());
    }
    co_return settle(
        TaskOutcome::Failure(outcome.error.isNull() ? QString(UNKNOWN_UPGRADE_ERROR) : outcome.error));
}

// Reports whether the definitions arrived and doesn't hand them on. A list without a single
// non-empty id, such as {"", ""}, needs no request and succeeds.
Task<TaskOutcome> MainCollectibleView::FetchLayerDefinitions(QStringList ids, CancellationToken token) {
    if (std::ranges::none_of(ids, [](const QString& id) { return !id.isEmpty(); })) {
        co_return TaskOutcome::Success();
    }
    const auto [definitions, error] =
        co_await CollectibleManager::Instance()->GetGroupedLayerDefinitionsAsync(ids, token);
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (definitions) {
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure(error.isEmpty() ? QString(UNKNOWN_UPGRADE_ERROR) : error);
}

// The counterpart for upgrades without a layer combination: one variant id and its level stand for
// the layers. An empty id asks for nothing and succeeds.
Task<TaskOutcome> MainCollectibleView::FetchLevelDefinitions(QString variantId, int level,
                                                             CancellationToken token) {
    if (variantId.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    const auto [answer, error] =
        co_await CollectibleManager::Instance()->GetGroupedLayerDefinitionsAsync(variantId, level, token);
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    // The first part of the answer holds the definitions; null there means the fetch failed, with
    // or without an error text.
    if (answer.first) {
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure(error.isEmpty() ? QString(UNKNOWN_UPGRADE_ERROR) : error);
}

Ref<CollectibleSubView> MainCollectibleView::Front() const {
    return GetSubView(FRONT_VIEW_TEMPLATE_KEY).As<CollectibleSubView>();
}

Ref<CollectibleSubView> MainCollectibleView::Back() const {
    return GetSubView(BACK_VIEW_TEMPLATE_KEY).As<CollectibleSubView>();
}

bool MainCollectibleView::Simulate() const {
    const Ref<CollectibleSubView> front = Front();
    const Ref<CollectibleSubView> back = Back();
    return (front && front->Simulate()) || (back && back->Simulate());
}

void MainCollectibleView::EnableSimulation(bool enable) {
    CollectibleView::EnableSimulation(enable);
    for (const Ref<CollectibleSubView>& face : {Front(), Back()}) {
        if (face) {
            face->EnableSimulation(enable);
        }
    }
}

void MainCollectibleView::EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) {
    // The item view passes the call on to both faces itself.
    CollectibleView::EnableInteraction(layer, enable);
    // These are the two layers that RefreshSubViewColliders reads, so a change to another one
    // can't alter the colliders.
    if (layer == DisplayableItems::InteractionLayer::Nested ||
        layer == DisplayableItems::InteractionLayer::Whole) {
        RefreshSubViewColliders();
    }
    if (layer == DisplayableItems::InteractionLayer::Nested && HasInteractionLayer(layer, false)) {
        for (const Ref<CollectibleRenderTextureController>& controller : rt_controllers) {
            if (controller) {
                controller->EnableCanvasRaycast(enable);
            }
        }
    }
    if (vfxController) {
        vfxController->EnableInteraction(layer, enable);
    }
    for (const auto& [index, controller] : secondaryVfxControllers) {
        controller->EnableInteraction(layer, enable);
    }
    // Not forced: an existing sort is kept and its queues are only applied again, with the stored
    // offset.
    InitializeRenderQueue(false);
}

QList<Ref<CollectibleRenderTextureController>> MainCollectibleView::RT_Controllers() const {
    QList<Ref<CollectibleRenderTextureController>> controllers;
    for (const Ref<CollectibleRenderTextureController>& controller : rt_controllers) {
        if (controller) {
            controllers.append(controller);
        }
    }
    return controllers;
}

void MainCollectibleView::RefreshSubViewColliders() {
    const auto& state = InteractionLayerState();
    // Either layer keeps the colliders on, so turning Nested off while Whole is on changes
    // nothing.
    const bool enabled = state.value(DisplayableItems::InteractionLayer::Whole, false) ||
                         state.value(DisplayableItems::InteractionLayer::Nested, false);
    for (const auto& [id, face] : SubViews()) {
        if (face.data && face.data->collider) {
            face.data->collider->SetActive(enabled);
        }
    }
}

// Appends to the map without clearing it; InitializeRenderQueue empties it beforehand, or entries
// would pile up with each sort. This version returns the map in every case, while the caller takes
// a null pointer as a failure.
std::pair<const RenderQueueMap*, QString> MainCollectibleView::SortRenderQueue() {
    for (const Ref<CollectibleLayerGroup>& group : collectibleLayerGroups) {
        if (group && group->layer) {
            collectibleLayers[group->QueueKey()].append(
                CollectibleLayerEntry(group->layer.Get(), group->layer.Get()));
        }
    }
    // The faces' effects first, in the order the faces loaded, then the card's own.
    QList<const VfxController*> controllers;
    for (const auto& [index, controller] : secondaryVfxControllers) {
        controllers.append(controller.get());
    }
    // This may be null on a card without object effects; AppendVfxRenderQueues passes over it.
    controllers.append(vfxController.get());
    AppendVfxRenderQueues(collectibleLayers, controllers);
    return {&collectibleLayers, QString()};
}

// Gives each effect a queue above those that the earlier effects need for their own parts. For one
// controller whose effects have offsets 2 and 3, the first sits at the preset and the second at
// preset + 1 + 2. The sum of offsets runs on into the next controller, while the index starts
// again at 0.
void MainCollectibleView::AppendVfxRenderQueues(RenderQueueMap& layers,
                                                const QList<const VfxController*>& controllers) {
    int offsets = 0;
    for (const VfxController* controller : controllers) {
        if (!controller) {
            continue;
        }
        int index = 0;
        for (const Ref<CollectibleVfx>& vfx : controller->VfxList()) {
            if (vfx) {
                layers[int(RenderQueuePresets::VFX_RENDERQUEUE) + index + offsets].append(
                    CollectibleLayerEntry(vfx.Get(), vfx.Get()));
                offsets += vfx->GetOffset();
            }
            // An empty entry still uses up a position, so the effects after it keep their numbers.
            ++index;
        }
    }
}

// Sorts when forced or when no sort has been done since Cleanup, then hands each layer its queue.
// An offset, once given, is kept for later calls without one: key 10 with a stored offset of 100
// is drawn at 110.
TaskOutcome MainCollectibleView::InitializeRenderQueue(bool forceSort, std::optional<int> offset) {
    if (offset) {
        storedRenderQueueOffset = *offset;
    }
    if (forceSort || !initializedSort) {
        // The sort only appends, so old entries have to go first.
        collectibleLayers.clear();
        const auto [sorted, error] = SortRenderQueue();
        if (!sorted) {
            return TaskOutcome::Failure(error);
        }
        initializedSort = true;
    }
    for (const auto& [queue, layers] : collectibleLayers) {
        for (const CollectibleLayerEntry& entry : layers) {
            // An entry whose layer is gone gives null and is passed over.
            if (ICollectibleLayer* const layer = entry.Get()) {
                layer->SetRenderQueue(queue + storedRenderQueueOffset);
            }
        }
    }
    return TaskOutcome::Success();
}

// Depth is always passed on, so a sort action without one sets the stored offset back to 0. The
// sort itself is redone only if the parameters ask for it or none exists yet.
Task<bool> MainCollectibleView::UpdateDepthSortDisplayAction(DisplayableItems::ActionParamsPtr parameters,
                                                             CancellationToken /*token*/) {
    int depth = 0;
    bool forceSort = false;
    if (parameters) {
        parameters->TryGetParam(DisplayableItems::DisplayableItemActionParams::DEPTH, depth, 0);
        parameters->TryGetParam(DisplayableItems::DisplayableItemActionParams::FORCE_SORT, forceSort, false);
    }
    return Task<bool>::Completed(InitializeRenderQueue(forceSort, depth).success);
}

Ref<Animator> MainCollectibleView::ViewAnimator() const {
    return viewAnimator.Get();
}

// Builds the map on first use. A type without a camera is logged and gives an empty reference,
// which callers have to expect.
Ref<Camera> MainCollectibleView::GetSceneCamera(SceneCameraType type) {
    BuildCameraMap(false);
    const auto found = cameraMap.find(type);
    if (found == cameraMap.end() || !found->second) {
        EngineLog::Error(
            Format("MainCollectibleView.GetSceneCamera : No camera found for type={0}", int(type)));
        return {};
    }
    return found->second;
}

// Measures first, since FitCamera reads the bounds. The map is cleared before the loop, so the
// theater camera can't pick up a detail camera from an earlier build.
void MainCollectibleView::BuildCameraMap(bool force) {
    if (!force && !cameraMap.empty()) {
        return;
    }
    MeasureBounds();
    cameraMap.clear();
    // The theater camera reads the card-detail camera from the map being built, so that one comes first.
    for (const Ref<SceneCamera>& entry : cameras) {
        if (!entry || !entry->camera) {
            continue;
        }
        FitCamera(entry->camera.Get(), entry->Type() == SceneCameraType::Theater);
        cameraMap[entry->Type()] = entry->camera.Get();
    }
}

// Joins the card's bounds collider with the box colliders below it, inactive ones included.
// Without a bounds collider the previous bounds stay in use.
void MainCollectibleView::MeasureBounds() {
    const Ref<BoxCollider> bounds = BoundsCollider();
    if (!bounds) {
        return;
    }
    // The collider is switched on just for the measurement and off again at the end.
    bounds->SetEnabled(true);
    Bounds measured = WorldBoundsOf(*bounds);
    // A box of practically no size can't be fitted. The flag makes CollectibleEnabled measure
    // again when the view is next enabled.
    if (measured.Extents().SqrMagnitude() < 1e-10F) {
        recalculateBoundsAndCamera = true;
    }
    for (const Ref<BoxCollider>& collider :
         bounds->Object()->GetComponentsInChildren<BoxCollider>(Inactive::Include)) {
        if (!collider) {
            continue;
        }
        const Bounds part = WorldBoundsOf(*collider);
        measured.Encapsulate(part.min);
        measured.Encapsulate(part.max);
    }
    collectibleBounds = measured;
    bounds->SetEnabled(false);
}

// Moves the camera back along its present viewing direction until the card's largest side fits.
// The field of view worked out here only feeds the distance and isn't written to the camera.
void MainCollectibleView::FitCamera(const Ref<Camera>& camera, bool adjustForScreenRatio) {
    const Ref<Transform> node = Transform::Of(camera->Object());
    if (!node) {
        return;
    }
    float fov = camera->FieldOfView();
    float lift = 0;
    if (adjustForScreenRatio) {
        const auto detail = cameraMap.find(SceneCameraType::Cdv);
        if (detail != cameraMap.end() && detail->second) {
            const float ratio = detail->second->Aspect() / MIN_DEVICE_ASPECT;
            // Widens the angle by 0.4 of itself for each unit the ratio lies above 1, plus one
            // degree. An angle of 30 at ratio 1.5 gives 30 + 18 - 12 + 1 = 37, and the target is
            // lowered by 0.15.
            fov = fov + 0.4F * fov * ratio - 0.4F * fov + 1;
            lift = -0.1F * ratio;
        }
    }
    const Vector3 size = collectibleBounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    // Half the largest side, plus that side over the tangent of half the angle: a side of 2 at 90
    // degrees gives 1 + 2 / 1 = 3.
    const float distance = 0.5F * largest + largest / std::tan(qDegreesToRadians(fov) / 2);
    const Vector3 target = Vector3(0, lift, 0) + GetBoundCenter();
    node->SetPosition(target - distance * node->Forward());
    node->LookAt(target);
}

void MainCollectibleView::OnEnable() {
    CollectibleView::OnEnable();
    CollectibleEnabled();
}

void MainCollectibleView::CollectibleEnabled() {
    if (recalculateBoundsAndCamera) {
        // Cleared before the rebuild, because MeasureBounds sets it again if the card still has no
        // size; the next enable then tries once more.
        recalculateBoundsAndCamera = false;
        BuildCameraMap(true);
    }
}

// Cleans up the controllers but keeps the objects for the next build. With initializedSort false,
// the next render-queue call sorts afresh even when it isn't forced.
void MainCollectibleView::Cleanup() {
    if (vfxController) {
        vfxController->Cleanup();
    }
    if (celebrationFxController) {
        celebrationFxController->Cleanup();
    }
    for (const auto& [index, controller] : secondaryVfxControllers) {
        controller->Cleanup();
    }
    cameraMap.clear();
    for (const Ref<CollectibleRenderTextureController>& controller : rt_controllers) {
        if (controller) {
            controller->Cleanup();
        }
    }
    storedRenderQueueOffset = 0;
    initializedSort = false;
    model = nullptr;
    CollectibleView::Cleanup();
    // Tasks still waiting for the upgrade data are released here, with a cancelled outcome,
    // instead of waiting for a fetch nobody needs.
    if (fetchUpgradeDataTaskCompletionSource) {
        fetchUpgradeDataTaskCompletionSource->TrySetResult(TaskOutcome::Cancelled());
        fetchUpgradeDataTaskCompletionSource.reset();
    }
}

} // namespace Vexlin::Collectibles
