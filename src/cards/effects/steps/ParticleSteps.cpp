/*
 * Steps that set up and start an effect's particle bindings: alignment, colour, lifetime, size,
 * emission shape and playback. Most work out one value, authored or read from the card's data, and
 * then pass it to every non-null binding of a single group through ForEachBinding. The range steps
 * share one evaluation and differ only in the setter that their ApplyRange calls. Playing takes a
 * list of groups instead and tolerates groups that the effect lacks.
 */
#include "cards/effects/steps/ParticleSteps.h"

#include "cards/effects/steps/StepData.h"
#include "cards/effects/vfx/ParticleVfxBinding.h"
#include "engine/space/MeshRenderer.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {
namespace {

/// Runs `apply` on every binding of a group that the effect must hold.
template <class Apply>
void ForEachBinding(const CollectibleVfxDataPtr& groupData, ParticleGroupOptions group, Apply&& apply) {
    for (const Ref<ParticleVfxBinding>& binding : GroupOf(groupData->ParticleLookup(), group)) {
        if (binding) {
            apply(*binding);
        }
    }
}

} // namespace

Task<TaskOutcome>
VfxAttributeParticleRenderAlignment::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    RenderAlignment alignment = value;
    if (option == StringOptions::DataStringAttribute) {
        const std::optional<QString> text = StepData::Text(groupData, attributeKey);
        // The match is exact and case-sensitive. An absent text or any other word keeps the
        // authored alignment.
        if (text == "Local") {
            alignment = RenderAlignment::Local;
        } else if (text == "Billboard") {
            alignment = RenderAlignment::Billboard;
        }
    }
    const Particles::Alignment space =
        alignment == RenderAlignment::Billboard ? Particles::Alignment::View : Particles::Alignment::Local;
    const int index = static_cast<int>(alignment);
    std::optional<float> depth;
    // The alignment's enum number is the position in pivotDepth. A list with one entry gives a
    // depth only to the alignment numbered 0; for others the depth stays empty rather than
    // becoming zero.
    if (adjustPivot && index < pivotDepth.size()) {
        depth = static_cast<float>(pivotDepth[index]);
    }
    ForEachBinding(groupData, selectedParticleGroups,
                   [&](ParticleVfxBinding& binding) { binding.SetRenderAlignment(space, depth); });
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> VfxAttributeParticleColor::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    Color color = value;
    if (useDataColor) {
        const VfxDataModel* data = VfxDataOf(groupData);
        if (const std::optional<Color> keyed =
                data ? data->TryGetColor(static_cast<VfxColorDataKey>(dataKey)) : std::nullopt) {
            // Intensity scales the alpha alone: a keyed alpha of 0.5 at intensity 0.6 gives 0.3.
            // The authored colour is not scaled. Reading data is valid here because a keyed colour
            // exists only when data is not null.
            color = keyed->WithAlpha(keyed->a * data->Intensity());
        }
    }
    ForEachBinding(groupData, selectedParticleGroups,
                   [&](ParticleVfxBinding& binding) { binding.SetColor(color); });
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> VfxAttributeParticleLifetime::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    // The authored value stands when the option does not ask for data or the effect has none.
    float lifetime = value;
    if (option == Options::DataAttribute) {
        if (const VfxDataModel* data = VfxDataOf(groupData)) {
            data->TryGetAttributeValue<float>(attributeKey, lifetime, value);
        }
    }
    ForEachBinding(groupData, selectedParticleGroups, [&](ParticleVfxBinding& binding) {
        // One number goes to one setter per binding, so giving both ends of a range takes two of
        // these steps or one of the range steps below.
        switch (lifetimeeOption) {
        case LifetimeOptions::Constant:
            binding.SetConstantLifetime(lifetime);
            break;
        case LifetimeOptions::ConstantMin:
            binding.SetConstantLifetimeMin(lifetime);
            break;
        case LifetimeOptions::ConstantMax:
            binding.SetConstantLifetimeMax(lifetime);
            break;
        }
    });
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> VfxAttributeParticle_Vector2::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    std::pair<float, float> range{value.x, value.y};
    if (ReadsData()) {
        // The data replaces both numbers or neither. With 1 and 2 authored, a pair of 3 and 5
        // gives 3 to 5, and no pair gives 1 to 2. The order of the two is not checked here.
        range = StepData::Pair(groupData, attributeKey).value_or(range);
    }
    ForEachBinding(groupData, selectedParticleGroups,
                   [&](ParticleVfxBinding& binding) { ApplyRange(binding, range.first, range.second); });
    co_return TaskOutcome::Success();
}

void VfxAttributeParticleLifetimeMinMax::ApplyRange(ParticleVfxBinding& binding, float first,
                                                    float second) const {
    binding.SetLifetimeMinMax(first, second);
}

void VfxAttributeParticleSizeMinMax::ApplyRange(ParticleVfxBinding& binding, float first,
                                                float second) const {
    binding.SetSizeMinMax(first, second);
}

void VfxAttributeParticleMinMaxProperty::ApplyRange(ParticleVfxBinding& binding, float first,
                                                    float second) const {
    // Any option other than Lifetime is taken as size, so a new option needs its own branch before
    // the last call.
    if (particlePropertyOption == ParticlePropertyOptions::Lifetime) {
        binding.SetLifetimeMinMax(first, second);
        return;
    }
    binding.SetSizeMinMax(first, second);
}

Task<TaskOutcome> VfxAttributePlayParticleGroup::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    for (const ParticleGroupOptions group : StepData::Options<ParticleGroupOptions>(selectedParticleGroups)) {
        const auto found = groupData->ParticleLookup().constFind(group);
        // A selected group missing from the effect is passed over, and the remaining groups still
        // play.
        if (found == groupData->ParticleLookup().constEnd()) {
            continue;
        }
        for (const Ref<ParticleVfxBinding>& binding : found.value()) {
            if (binding) {
                // InstanceParticle comes before Play on each binding; keep that order when adding
                // calls between them.
                binding->InstanceParticle();
                binding->Play();
            }
        }
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome>
VfxAttributeAssignRendererAsParticleShape::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    for (const Ref<Renderer>& renderer : StepData::Renderers(groupData, selectedRenderGroups)) {
        const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>();
        // A renderer of another kind is an authoring error and throws instead of being skipped;
        // renderers earlier in the list have already been applied.
        if (!mesh) {
            throw std::invalid_argument("VfxAttributeAssignRendererAsParticleShape needs mesh renderers");
        }
        ForEachBinding(groupData, selectedParticlGroup, [&](ParticleVfxBinding& binding) {
            binding.InstanceParticle();
            // Each binding is given the meshes one after another. With three renderers it gets
            // three calls, the last one naming the third mesh.
            binding.SetShapeAsMeshRenderer(mesh);
        });
    }
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
