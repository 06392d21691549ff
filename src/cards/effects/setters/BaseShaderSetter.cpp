/*
 * Runs the life cycle that all shader setters share around the `Apply` and `GatherUpdateTypes` of
 * the subclass. `hasCleaned` records whether an application is there to undo, which makes repeated
 * `Cleanup` calls harmless. Each application gets a fresh cancellation source, and `Reset` cancels
 * it and drops the cached update types.
 */
#include "cards/effects/setters/BaseShaderSetter.h"

#include "engine/rendering/Material.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> BaseShaderSetter::ApplyAsync(ShaderSetterDataPtr setterData,
                                               CollectibleVfxDataPtr groupData,
                                               CancellationToken cancellationToken) {
    if (!hasCleaned) {
        Reset();
    }
    // Set before `Apply` runs, so an application that fails or is cancelled halfway is still reset
    // later.
    hasCleaned = false;
    cancellationTokenSource = CancellationSource();
    // The link stays until the next application, so a caller that cancels late still reaches this one.
    callerLink = cancellationToken.Register([own = cancellationTokenSource] {
        if (!own.IsCancelled()) {
            own.Cancel();
        }
    });
    co_return co_await Apply(std::move(setterData), std::move(groupData), cancellationTokenSource.Token());
}

Task<UpdateTypeSetPtr> BaseShaderSetter::GetUpdateTypes(CollectibleVfxDataPtr groupData) {
    if (!updateTypes) {
        UpdateTypeSetPtr gathered = co_await GatherUpdateTypes(std::move(groupData));
        // Another call may have filled the cache during the wait; the set stored first is kept, so
        // callers share one object.
        if (!updateTypes) {
            updateTypes = gathered ? gathered : std::make_shared<UpdateTypeSet>();
        }
    }
    co_return updateTypes;
}

bool BaseShaderSetter::SetterUpdate(const ShaderSetterData&, const CollectibleVfxDataPtr&) {
    return false;
}

void BaseShaderSetter::Reset() {
    updateTypes.reset();
    cancellationTokenSource.Cancel();
    hasCleaned = true;
}

void BaseShaderSetter::Cleanup() {
    if (!hasCleaned) {
        Reset();
    }
}

std::optional<QString> BaseShaderSetter::CheckTargets(const ShaderSetterData& setterData,
                                                      const TargetTexts& texts) {
    if (!setterData.HasMaterialUpdate() && !setterData.HasBlockUpdate()) {
        return texts.noUpdateType;
    }
    // Materials come before the block: with both requested and both missing, only `noMaterials` is
    // returned.
    if (setterData.HasMaterialUpdate() && setterData.materials.isEmpty()) {
        return texts.noMaterials;
    }
    if (setterData.HasBlockUpdate() && !setterData.block) {
        return texts.noBlock;
    }
    return std::nullopt;
}

} // namespace Vexlin::Collectibles
