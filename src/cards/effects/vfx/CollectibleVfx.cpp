/*
 * Runs the life of a reusable card effect: Initialize subscribes it to a hub, collects its groups
 * from the view and the authored assignments, and then awaits its steps in order. From then on the
 * hub's events reach the setters, which compare the channel and apply the value to one group of
 * the shared groupData. Cleanup reverses this and must come between two uses; hasCleaned makes
 * repeated calls harmless. A sequence step at the end runs nested steps by the same rules as the
 * effect itself.
 */
#include "cards/effects/vfx/CollectibleVfx.h"

#include "cards/effects/vfx/VfxView.h"
#include "core/logging/VELog.h"
#include "core/utility/DebugManager.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

namespace {

// Keeps positions: members A, null, B give the owner of A, null, the owner of B. Users of the
// result must therefore expect null entries, as ForEachMember does.
template <class T>
QList<Ref<SceneObject>> OwnersOf(const QList<Ref<T>>& members) {
    QList<Ref<SceneObject>> owners;
    for (const Ref<T>& member : members) {
        owners.append(member ? SceneObject::Of(member) : nullptr);
    }
    return owners;
}

/// What the view handed over to the effect; a missing entry counts as empty.
template <class T>
QList<Ref<T>> TargetsOf(const VfxView::Lookup<T>& lookup, const CollectibleVfx* vfx) {
    return lookup.value(vfx);
}

/// The entry of each assignment's key becomes the assignment's own list; a later one with the same key wins.
template <class Lookup, class Assignment>
void File(Lookup& lookup, const AuthoredList<Assignment>& assignments) {
    for (const Ref<Assignment>& assignment : assignments) {
        if (assignment) {
            lookup.insert(assignment->Assignment(), assignment->Assigned());
        }
    }
}

template <class Assignment>
void CleanAll(const AuthoredList<Assignment>& assignments) {
    for (const Ref<Assignment>& assignment : assignments) {
        if (assignment) {
            assignment->Cleanup();
        }
    }
}

template <class T, class Action>
void ForEachMember(const QList<Ref<T>>& members, Action action) {
    for (const Ref<T>& member : members) {
        if (member) {
            action(*member);
        }
    }
}

} // namespace

// Every run starts from the cleaned state, and a failed run still counts as uncleaned, so the next
// Cleanup does its full work even if only the hub was missing.
Task<TaskOutcome> CollectibleVfx::Initialize(Ref<VfxView> view, CollectibleModelPtr model,
                                             VfxDataModelPtr vfxDataModel, ICollectibleVfxHandler* hub,
                                             CancellationToken token) {
    // Returns at once for an effect that is already clean, so it does not disturb what the view
    // has just prepared for this effect.
    Cleanup();
    hasCleaned = false;
    if (!hub) {
        const QString text = TypeName() + " has no handler.";
        VELog::LogError(text);
        co_return TaskOutcome::Failure(text);
    }
    if (handler) {
        const QString text = TypeName() + " has an old handler. Was not properly Cleaned Up.";
        VELog::LogError(text);
        co_return TaskOutcome::Failure(text);
    }
    handler = hub;
    // The handler is a raw pointer, so this weak reference is what later tells Cleanup whether it
    // may still be dereferenced.
    handlerPresence = hub->Presence();
    Subscribe(*hub);
    // Without a data model there is no channel, and the effect then ignores every channel call.
    channel = vfxDataModel ? std::optional(vfxDataModel->Channel()) : std::nullopt;
    if (!groupData) {
        groupData = std::make_shared<CollectibleVfxData>(Ref<QObject>(this), view, model, vfxDataModel);
        // Must be set before FillGroups, which reads the view from the member.
        vfxView = view;
        FillGroups();
    }
    if (busy) {
        const QString text = TypeName() + " is busy. Call Reset() first.";
        VELog::LogError(text);
        co_return TaskOutcome::Failure(text);
    }
    // Stays set after the steps have finished; only Cleanup clears it.
    busy = true;
    vfxView = view;
    cancellationTokenSource.emplace();
    const CancellationSource own = *cancellationTokenSource;
    // Links the caller's token to the effect's own source, so the steps stop whether the caller
    // cancels or Cleanup does. The lambda holds a copy because the member may be reset first.
    callerCancellation = token.Register([own] { own.Cancel(); });
    co_return co_await RunSteps(groupData, own.Token());
}

// Takes the group data by value, so the data outlives a Cleanup that drops the member while a step
// is suspended. Steps run strictly one after another, and the first failure ends the run.
Task<TaskOutcome> CollectibleVfx::RunSteps(CollectibleVfxDataPtr data, CancellationToken token) {
    for (const Ref<CollectibleVfxAttribute>& step : attributesSequence) {
        if (!step) {
            continue;
        }
        const TaskOutcome outcome = co_await step->EvaluateAsync(data);
        // Checked before the outcome, so a step that fails after being cancelled is reported as
        // cancelled, not as a failure.
        if (token.IsCancelled()) {
            co_return TaskOutcome::Cancelled();
        }
        if (!outcome.success) {
            co_return outcome;
        }
    }
    // Applied after the steps, so it reaches the materials that are in the lookup by then and
    // overwrites an intensity a step may have set. An intensity of 0.5 goes to every material;
    // without a data model it is 1.
    const float intensity = data->GetVfxDataModel() ? data->GetVfxDataModel()->Intensity() : 1.0F;
    for (const Ref<Material>& material : std::as_const(data->MaterialLookup())) {
        if (material) {
            material->SetFloat(ShaderIntensityProperty.Id(), intensity);
        }
    }
    co_return TaskOutcome::Success();
}

// Order matters here: first the view's targets, then the owners derived from them, and last the
// authored assignments, which replace entries with the same key. Without a view the owner groups
// are still created, but empty.
void CollectibleVfx::FillGroups() {
    CollectibleVfxData& data = *groupData;
    const CollectibleVfx* key = this;
    if (vfxView) {
        data.RendererLookup()[RendererGroupOptions::TransferedRenderers] =
            TargetsOf(vfxView->TargetRenderersLookup(), key);
        data.GraphicLookup()[GraphicGroupOptions::TransferedGraphics] =
            TargetsOf(vfxView->TargetGraphicsLookup(), key);
        data.ParticleLookup()[ParticleGroupOptions::TransferedParticle] =
            TargetsOf(vfxView->TargetParticleLookup(), key);
        data.ObjectLookup()[ObjectGroupOptions::TransferedObjects] =
            TargetsOf(vfxView->TargetObjectLookup(), key);
        data.SetRenderTextureController(vfxView->RenderTextureController());
    }
    // The owner groups always describe what the view handed over, whatever the assignments replace below.
    data.ObjectLookup()[ObjectGroupOptions::UseRenderers] =
        OwnersOf(data.RendererLookup().value(RendererGroupOptions::TransferedRenderers));
    data.ObjectLookup()[ObjectGroupOptions::UseGraphics] =
        OwnersOf(data.GraphicLookup().value(GraphicGroupOptions::TransferedGraphics));
    data.ObjectLookup()[ObjectGroupOptions::UseParticles] =
        OwnersOf(data.ParticleLookup().value(ParticleGroupOptions::TransferedParticle));
    File(data.RendererLookup(), rendererGroupAssignments);
    File(data.GraphicLookup(), graphicGroupAssignments);
    File(data.ParticleLookup(), particleAssignments);
    // Owner groups live in this same lookup, so an object assignment that uses one of their keys
    // replaces that group.
    File(data.ObjectLookup(), objectAssignments);
    // Materials need their own loop because each key also gets a fresh property block, which keeps
    // the two lookups in step.
    for (const Ref<VfxMaterialGroupAssignment>& assignment : materialAssignments) {
        if (!assignment) {
            continue;
        }
        data.MaterialLookup().insert(assignment->Assignment(), assignment->Assigned());
        data.MaterialPropertyBlocksLookup().insert(assignment->Assignment(),
                                                   std::make_shared<MaterialPropertyBlock>());
    }
}

// Keep this list matched with Unsubscribe: an event missing there would go on calling the effect
// after its cleanup.
void CollectibleVfx::Subscribe(ICollectibleVfxHandler& hub) {
    hub.VfxSetActive.Add(this, &CollectibleVfx::SetActive);
    hub.VfxSetMaterialFloat.Add(this, &CollectibleVfx::SetMaterialFloat);
    hub.VfxSetMaterialColor.Add(this, &CollectibleVfx::SetMaterialColor);
    hub.VfxSetGraphicFloat.Add(this, &CollectibleVfx::SetGraphicFloat);
    hub.VfxSetGraphicColor.Add(this, &CollectibleVfx::SetGraphicColor);
    hub.VfxSetParticleFloat.Add(this, &CollectibleVfx::SetParticleFloat);
    hub.VfxSetParticleColor.Add(this, &CollectibleVfx::SetParticleColor);
}

void CollectibleVfx::Unsubscribe(ICollectibleVfxHandler& hub) {
    hub.VfxSetActive.Remove(this, &CollectibleVfx::SetActive);
    hub.VfxSetMaterialFloat.Remove(this, &CollectibleVfx::SetMaterialFloat);
    hub.VfxSetMaterialColor.Remove(this, &CollectibleVfx::SetMaterialColor);
    hub.VfxSetGraphicFloat.Remove(this, &CollectibleVfx::SetGraphicFloat);
    hub.VfxSetGraphicColor.Remove(this, &CollectibleVfx::SetGraphicColor);
    hub.VfxSetParticleFloat.Remove(this, &CollectibleVfx::SetParticleFloat);
    hub.VfxSetParticleColor.Remove(this, &CollectibleVfx::SetParticleColor);
}

// The flag is set before any work, so a call that comes back here during the cleanup returns at
// once. It starts out true, which makes this a no-op for an effect that was never initialized.
void CollectibleVfx::Cleanup() {
    if (hasCleaned) {
        return;
    }
    hasCleaned = true;
    // Cancelling comes first, so a suspended run stops when it resumes instead of going on to the
    // next step.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    callerCancellation.Reset();
    // The hub may have been destroyed before the effect, and then there is nothing left to
    // unsubscribe from.
    if (handler && !handlerPresence.expired()) {
        Unsubscribe(*handler);
    }
    handler = nullptr;
    handlerPresence.reset();
    channel.reset();
    CleanAll(rendererGroupAssignments);
    CleanAll(graphicGroupAssignments);
    CleanAll(particleAssignments);
    CleanAll(objectAssignments);
    CleanAll(materialAssignments);
    for (const Ref<CollectibleVfxAttribute>& step : attributesSequence) {
        if (step) {
            step->Cleanup();
        }
    }
    if (groupData) {
        // The bindings are reached through groupData, so they have to be cleaned before it is
        // cleaned and released.
        for (const CollectibleVfxData::Particles& bindings : std::as_const(groupData->ParticleLookup())) {
            ForEachMember(bindings, [](ParticleVfxBinding& binding) { binding.Cleanup(); });
        }
        groupData->Cleanup();
        groupData.reset();
    }
    busy = false;
    if (vfxView) {
        vfxView->Cleanup(*this);
    }
}

// Does not use IsForMe, because the view is to be told even when there are no groups.
void CollectibleVfx::SetActive(int forChannel, bool active) {
    if (!channel || *channel != forChannel) {
        return;
    }
    if (vfxView) {
        vfxView->SetActive(*this, active);
    }
    SetRenderersEnabled(active);
}

// Covers all groups, not just the transferred ones. A renderer handed over by the view is switched
// itself, and its owner is switched too through the UseRenderers group.
void CollectibleVfx::SetRenderersEnabled(bool enabled) {
    if (!groupData) {
        return;
    }
    for (const auto& renderers : std::as_const(groupData->RendererLookup())) {
        ForEachMember(renderers, [enabled](Renderer& renderer) { renderer.SetEnabled(enabled); });
    }
    for (const auto& graphics : std::as_const(groupData->GraphicLookup())) {
        ForEachMember(graphics, [enabled](Graphic& graphic) { graphic.SetEnabled(enabled); });
    }
    for (const auto& bindings : std::as_const(groupData->ParticleLookup())) {
        ForEachMember(bindings, [enabled](ParticleVfxBinding& binding) { binding.SetVisibility(enabled); });
    }
    for (const auto& objects : std::as_const(groupData->ObjectLookup())) {
        ForEachMember(objects, [enabled](SceneObject& object) { object.SetActive(enabled); });
    }
}

// Reports the Vfx layer only, and only if the authored flag is set; EnableInteraction passes any
// layer on without asking this.
bool CollectibleVfx::HasInteractionLayer(DisplayableItems::InteractionLayer layer) const {
    return layer == DisplayableItems::InteractionLayer::Vfx && hasInpectInteraction;
}

void CollectibleVfx::EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) {
    for (const Ref<CollectibleVfxAttribute>& step : attributesSequence) {
        if (step) {
            step->EnableInteraction(layer, enable);
        }
    }
}

// Takes the largest offset, not the sum: 2, 5 and 3 give 5. The result is never below 0, which is
// also the answer without steps.
int CollectibleVfx::GetOffset() {
    int offset = 0;
    for (const Ref<CollectibleVfxAttribute>& step : attributesSequence) {
        if (step) {
            offset = std::max(offset, step->GetOffset());
        }
    }
    return offset;
}

// Each step receives the same queue, so steps are not stacked on one another. If they return 11
// and 13, the result is 13; without steps it is 0, not the given queue.
int CollectibleVfx::SetRenderQueue(int queue) {
    int highest = 0;
    for (const Ref<CollectibleVfxAttribute>& step : attributesSequence) {
        if (step) {
            highest = std::max(highest, step->SetRenderQueue(queue));
        }
    }
    return highest;
}

// IsForMe also checks that groupData exists, which the lookup below relies on. A group without a
// material is skipped silently.
void CollectibleVfx::SetMaterialFloat(int forChannel, MaterialOptions option, QString property, float value) {
    if (!IsForMe(forChannel)) {
        return;
    }
    if (const Ref<Material> material = groupData->MaterialLookup().value(option)) {
        material->SetFloat(property, value);
    }
}

void CollectibleVfx::SetMaterialColor(int forChannel, MaterialOptions option, QString property, Color value) {
    if (!IsForMe(forChannel)) {
        return;
    }
    if (const Ref<Material> material = groupData->MaterialLookup().value(option)) {
        material->SetColor(property, value);
    }
}

// An option with no entry yields an empty list, so nothing happens.
void CollectibleVfx::SetGraphicFloat(int forChannel, GraphicGroupOptions option, float value) {
    if (IsForMe(forChannel)) {
        ForEachMember(groupData->GraphicLookup().value(option),
                      [value](Graphic& graphic) { graphic.SetAlpha(value); });
    }
}

void CollectibleVfx::SetGraphicColor(int forChannel, GraphicGroupOptions option, Color value) {
    if (IsForMe(forChannel)) {
        ForEachMember(groupData->GraphicLookup().value(option),
                      [value](Graphic& graphic) { graphic.SetColor(value); });
    }
}

void CollectibleVfx::SetParticleFloat(int forChannel, ParticleGroupOptions option, float value) {
    if (IsForMe(forChannel)) {
        ForEachMember(groupData->ParticleLookup().value(option),
                      [value](ParticleVfxBinding& binding) { binding.SetFade(value); });
    }
}

void CollectibleVfx::SetParticleColor(int forChannel, ParticleGroupOptions option, Color value) {
    if (IsForMe(forChannel)) {
        ForEachMember(groupData->ParticleLookup().value(option),
                      [value](ParticleVfxBinding& binding) { binding.SetTempColor(value); });
    }
}

void CollectibleVfx::OnDestroy() {
    // While the application is quitting, both the warning and the cleanup are skipped.
    if (!hasCleaned && !DebugManager::ApplicationQuitting()) {
        VELog::LogWarning("Looks like you missed an explicit " + TypeName() +
                          ".Cleanup() method call, go=" + Object()->Name());
        Cleanup();
    }
    // Raised in every case, and after the cleanup, so that outside of quitting listeners receive
    // an effect that is already clean.
    Destroyed.Raise(Ref<CollectibleVfx>(this));
}

void SequenceCollectibleVfxAttribute::Cleanup() {
    for (const Ref<CollectibleVfxAttribute>& step : attributes) {
        if (step) {
            step->Cleanup();
        }
    }
    CollectibleVfxAttribute::Cleanup();
}

// If the second of three steps fails, the third never starts and the failure goes back to the
// caller, which in RunSteps ends the whole effect's run.
Task<TaskOutcome> SequenceCollectibleVfxAttribute::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    // Read once before the first step, so all checks in this run look at the same token.
    const CancellationToken token = GetCancellationToken();
    for (const Ref<CollectibleVfxAttribute>& step : attributes) {
        if (!step) {
            continue;
        }
        const TaskOutcome outcome = co_await step->EvaluateAsync(groupData);
        if (token.IsCancelled()) {
            co_return TaskOutcome::Cancelled();
        }
        if (!outcome.success) {
            co_return outcome;
        }
    }
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
