/*
 * Runs shader setters once when the step is evaluated, then again from the frame update, gyroscope
 * snapshots and render texture redraws. Evaluation fills setterData and settersMap through
 * InitializeSetters, applies the setters together and ends with FinishUpdate. Later runs look up
 * in settersMap which setters belong to an occasion and pass them the shared setterData. The
 * material variant gives them materials to work on, while the renderer variant gives them one
 * block that reaches the renderers only in FinishUpdate. Reset undoes the subscriptions and clears
 * this state.
 */
#include "cards/effects/steps/ShaderControlSteps.h"

#include "cards/effects/steps/StepData.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "core/events/TaskUtility.h"
#include "core/logging/VELog.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"

#include <utility>

namespace Vexlin::Collectibles {

Task<TaskOutcome> VfxAttributeShaderControl::EvaluateAttributeAsync(CollectibleVfxDataPtr data) {
    groupData = data;
    setterData = std::make_shared<ShaderSetterData>();
    hasTextureUpdates = static_cast<bool>(data->RenderTextureController());
    if (setters.Items().isEmpty()) {
        co_return TaskOutcome::Failure("No Setters assigned");
    }
    // Taken before the first wait, so both checks below look at the same token.
    const CancellationToken token = GetCancellationToken();
    // Has to finish before the setters are applied: it fills setterData with their targets and
    // collects in UpdateOptions the kinds that have a setter.
    const TaskOutcome initialized = co_await InitializeSetters(data);
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (!initialized.success) {
        co_return initialized;
    }
    QList<Task<TaskOutcome>> loadingTasks;
    for (const Ref<BaseShaderSetter>& setter : setters.Items()) {
        if (setter) {
            loadingTasks.append(setter->ApplyAsync(setterData, data, token));
        }
    }
    const TaskOutcome applied = co_await TaskUtility::WhenAll(loadingTasks, token);
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    // Runs even when a setter failed, so whatever the others wrote is still handed over; the
    // failure itself goes back to the caller in the outcome.
    FinishUpdate();
    co_return applied;
}

Task<> VfxAttributeShaderControl::RegisterSetters(SetterUpdateTypes ownKind) {
    bool anyGyro = false;
    bool anyTexture = false;
    for (const Ref<BaseShaderSetter>& setter : setters.Items()) {
        if (!setter) {
            continue;
        }
        co_await CheckSetterType(setter, ownKind);
        // The call stands left of the || on purpose. With anyGyro first, a true value would skip
        // the call, and of two gyroscope setters only the first would be registered.
        anyGyro = co_await CheckSetterType(setter, SetterUpdateTypes::Gyro) || anyGyro;
        if (hasTextureUpdates) {
            anyTexture = co_await CheckSetterType(setter, SetterUpdateTypes::Texture) || anyTexture;
        }
    }
    // Subscribes once, after the whole list is registered, however many setters want the occasion.
    if (anyGyro) {
        RegisterGyroUpdated();
    }
    if (anyTexture) {
        RegisterTextureUpdated();
    }
}

// Adds the setter to the list of one kind if it asks for that kind, and returns true only when it
// was newly added. A setter may ask for several kinds and then stands in several lists. The first
// setter of a kind also creates its list and enters the kind in UpdateOptions.
Task<bool> VfxAttributeShaderControl::CheckSetterType(Ref<BaseShaderSetter> setter, SetterUpdateTypes kind) {
    const UpdateTypeSetPtr kinds = co_await setter->GetUpdateTypes(groupData);
    if (!kinds->contains(kind)) {
        co_return false;
    }
    if (!settersMap.contains(kind)) {
        setterData->UpdateOptions.insert(kind);
        settersMap.insert(kind, {});
    }
    QList<Ref<BaseShaderSetter>>& registered = settersMap[kind];
    if (registered.contains(setter)) {
        VELog::LogError("pair.list.Add(" + setter->objectName() + ")!!!!");
        co_return false;
    }
    registered.append(setter);
    co_return true;
}

void VfxAttributeShaderControl::Update() {
    SetterUpdate(OnUpdateTypes());
}

void VfxAttributeShaderControl::SetterUpdate(const QList<SetterUpdateTypes>& kinds) {
    // Frames can come before evaluation or after Reset, when there is no data to run on.
    if (!setterData) {
        return;
    }
    bool wrote = false;
    // A setter registered for two of the given kinds runs once for each of them.
    for (const SetterUpdateTypes kind : kinds) {
        // A list of its own that shares the map's, so that a setter that changes the map leaves this run as
        // it was; read through a const reference, since a write access would copy it anew on every call.
        const QList<Ref<BaseShaderSetter>> registered = settersMap.value(kind);
        for (const Ref<BaseShaderSetter>& setter : registered) {
            if (setter) {
                // The setter is called before wrote is looked at, so an earlier true never skips a
                // later setter. If the first returns true and the second false, wrote stays true
                // and a single FinishUpdate follows the loops.
                wrote = setter->SetterUpdate(*setterData, groupData) || wrote;
            }
        }
    }
    if (wrote) {
        FinishUpdate();
    }
}

void VfxAttributeShaderControl::SetterGyroUpdate(const GyroscopeData& data) {
    if (!setterData || !settersMap.contains(SetterUpdateTypes::Gyro)) {
        return;
    }
    // Stored before the check for an active card, so that each snapshot replaces the last and
    // OnEnable finds the newest one here.
    setterData->gyroData = data;
    // A card out of the scene (a neighbour resting behind the one inspected) is drawn by nothing: its setters
    // run the latest snapshot as it comes back.
    if (!IsActiveInTree()) {
        gyroWaiting = true;
        return;
    }
    gyroWaiting = false;
    SetterUpdate(GyroKinds);
}

void VfxAttributeShaderControl::OnEnable() {
    CollectibleVfxAttribute::OnEnable();
    // The exchange clears the flag whatever the other conditions say, so one waiting snapshot
    // causes at most one run.
    if (std::exchange(gyroWaiting, false) && setterData && settersMap.contains(SetterUpdateTypes::Gyro)) {
        SetterUpdate(GyroKinds);
    }
}

void VfxAttributeShaderControl::SetterTextureUpdate(const RenderTexturePtr&) {
    if (!setterData || !settersMap.contains(SetterUpdateTypes::Texture)) {
        return;
    }
    // A separate list that shares the map's data, so the loop is not disturbed if a setter changes
    // settersMap.
    const QList<Ref<BaseShaderSetter>> registered = settersMap.value(SetterUpdateTypes::Texture);
    for (const Ref<BaseShaderSetter>& setter : registered) {
        if (setter) {
            setter->SetterUpdate(*setterData, groupData);
        }
    }
    // Follows every redraw that gets this far, without asking whether a setter wrote, unlike
    // SetterUpdate.
    FinishUpdate();
}

void VfxAttributeShaderControl::RegisterGyroUpdated() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance(); gyroscope && !gyroSubscribed) {
        // Keeps the result of Register, so a false one lets a later call try again.
        gyroSubscribed = gyroscope->Register(this, &VfxAttributeShaderControl::SetterGyroUpdate);
    }
}

void VfxAttributeShaderControl::UnregisterGyroUpdated() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance(); gyroscope && gyroSubscribed) {
        gyroscope->Deregister(this, &VfxAttributeShaderControl::SetterGyroUpdate);
    }
    // Cleared even when the manager is already gone, since there is then nothing left to
    // deregister from.
    gyroSubscribed = false;
}

void VfxAttributeShaderControl::RegisterTextureUpdated() {
    if (const auto controller = groupData ? groupData->RenderTextureController() : nullptr;
        controller && !textureSubscribed) {
        controller->OnTextureUpdated.Add(this, &VfxAttributeShaderControl::SetterTextureUpdate);
        textureSubscribed = true;
    }
}

void VfxAttributeShaderControl::UnregisterTextureUpdated() {
    // The controller is reached through groupData, so this can only detach while groupData is
    // still set.
    if (const auto controller = groupData ? groupData->RenderTextureController() : nullptr;
        controller && textureSubscribed) {
        controller->OnTextureUpdated.Remove(this, &VfxAttributeShaderControl::SetterTextureUpdate);
    }
    textureSubscribed = false;
}

void VfxAttributeShaderControl::Reset() {
    if (groupData) {
        // Both subscriptions end before groupData is released, because the texture one needs it to
        // find its controller.
        UnregisterGyroUpdated();
        if (hasTextureUpdates) {
            UnregisterTextureUpdated();
        }
        groupData.reset();
    }
    // The const view keeps the loop from copying a shared map. A setter listed under two kinds,
    // such as Material and Gyro, gets Cleanup twice, so Cleanup has to bear being repeated.
    for (const QList<Ref<BaseShaderSetter>>& registered : std::as_const(settersMap)) {
        for (const Ref<BaseShaderSetter>& setter : registered) {
            if (setter) {
                setter->Cleanup();
            }
        }
    }
    settersMap.clear();
    setterData.reset();
    gyroWaiting = false;
    hasTextureUpdates = false;
    CollectibleVfxAttribute::Reset();
}

Task<TaskOutcome> VfxAttributeMaterialShaderControl::InitializeSetters(CollectibleVfxDataPtr data) {
    // Gathers the materials of each selected slot into one list in the order of selectedMaterials.
    // This comes before registration, so the setters find their targets when they are applied.
    for (const MaterialOptions slot : StepData::Options<MaterialOptions>(selectedMaterials)) {
        setterData->materials.append(GroupOf(data->MaterialLookup(), slot));
    }
    co_await RegisterSetters(SetterUpdateTypes::Material);
    co_return TaskOutcome::Success();
}

const QList<SetterUpdateTypes>& VfxAttributeMaterialShaderControl::OnUpdateTypes() const {
    // Gyro and Texture are listed too, so setters of those kinds run in every frame as well as on
    // their own events.
    static const QList<SetterUpdateTypes> kinds{SetterUpdateTypes::Material, SetterUpdateTypes::Gyro,
                                                SetterUpdateTypes::Texture};
    return kinds;
}

// Writes to the materials gathered at evaluation, so before that or after Reset it changes
// nothing. The queue is returned as given.
int VfxAttributeMaterialShaderControl::SetRenderQueue(int queue) {
    if (setterData) {
        for (const Ref<Material>& material : setterData->materials) {
            if (material) {
                material->SetRenderQueue(queue);
            }
        }
    }
    return queue;
}

Task<TaskOutcome> VfxAttributeRendererShaderControl::InitializeSetters(CollectibleVfxDataPtr data) {
    // Evaluation can run again without a Reset in between, and appending to the old list would
    // then hold renderers twice.
    renderers.clear();
    for (const RendererGroupOptions group : StepData::Options<RendererGroupOptions>(selectedRenderers)) {
        renderers.append(GroupOf(data->RendererLookup(), group));
    }
    // All setters share this one block, picked by materialPropertyBlockReference, whichever
    // renderer groups are selected.
    setterData->block = GroupOf(data->MaterialPropertyBlocksLookup(), materialPropertyBlockReference);
    co_await RegisterSetters(SetterUpdateTypes::Block);
    co_return TaskOutcome::Success();
}

const QList<SetterUpdateTypes>& VfxAttributeRendererShaderControl::OnUpdateTypes() const {
    static const QList<SetterUpdateTypes> kinds{SetterUpdateTypes::Block, SetterUpdateTypes::Gyro,
                                                SetterUpdateTypes::Texture};
    return kinds;
}

void VfxAttributeRendererShaderControl::FinishUpdate() {
    // Without a block there is nothing to hand over, and the dereference below relies on this
    // check.
    if (!setterData || !setterData->block) {
        return;
    }
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetPropertyBlock(*setterData->block);
        }
    }
}

int VfxAttributeRendererShaderControl::SetRenderQueue(int queue) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        // Reaches the materials through the renderers, as this variant leaves the material list in
        // setterData unfilled.
        for (const Ref<Material>& material : renderer->GetMaterials()) {
            if (material) {
                material->SetRenderQueue(queue);
            }
        }
    }
    FinishUpdate();
    return queue;
}

void VfxAttributeRendererShaderControl::Reset() {
    // The base drops setterData, after which FinishUpdate returns at once; the renderer list
    // belongs to this class and is emptied here.
    VfxAttributeShaderControl::Reset();
    renderers.clear();
}

} // namespace Vexlin::Collectibles
