/*
 * Emits particles at random places on meshes where a material's texture counts as white.
 * Evaluation reads the ranges, then InitalizeEffect samples each mesh once and keeps the accepted
 * points by transform. ParticleLoop draws from those points until it is stopped, so the texture is
 * not read again while it runs. hasPoints says that there is something to emit from and hasRoutine
 * that a loop is held; together they let OnEnable and OnDisable start and stop the loop without
 * sampling again.
 */
#include "cards/effects/steps/VfxAttributeParticleOnImageAlpha.h"

#include "cards/effects/steps/StepData.h"
#include "cards/effects/vfx/ParticleVfxBinding.h"
#include "core/logging/VELog.h"
#include "engine/geometry/Random.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/space/MeshFilter.h"
#include "engine/space/Renderer.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "ui/utility/TextureExtension.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> VfxAttributeParticleOnImageAlpha::EvaluateAttributeAsync(CollectibleVfxDataPtr data) {
    groupData = data;
    const std::optional<std::pair<float, float>> interval =
        StepData::Pair(data, emitIntervalMinMaxAttributeKey);
    emitIntervalMinMax = interval ? Vector2(interval->first, interval->second) : emitIntervalDefault;
    const std::optional<std::pair<float, float>> offset = StepData::Pair(data, offsetMinMaxAttributeKey);
    // Only the pair from the data is scaled: 1 and 2 with a multiplier of 0.5 give 0.5 to 1, while
    // offsetDefault is used as it stands.
    offsetMinMax =
        offset ? Vector2(offset->first * offsetMultiplier, offset->second * offsetMultiplier) : offsetDefault;
    // A loop from an earlier evaluation has to stop before the point lists it reads are rebuilt.
    if (hasRoutine) {
        particleLoopRoutine.Stop();
        hasRoutine = false;
    }
    // InitalizeEffect uses the material without a check of its own and relies on this one. Having
    // nothing to emit from counts as success, not failure.
    if (selectedRenderGroups.isEmpty() || !data->MaterialLookup().value(selectedMaterialOption)) {
        co_return TaskOutcome::Success();
    }
    InitalizeEffect(data);
    co_return TaskOutcome::Success();
}

void VfxAttributeParticleOnImageAlpha::InitalizeEffect(const CollectibleVfxDataPtr& data) {
    hasPoints = false;
    pointLookup.clear();
    pointOrder.clear();
    const Ref<Material> material = data->MaterialLookup().value(selectedMaterialOption);
    // May be null, in which case the two collecting methods skip the white test and accept points
    // by geometry alone.
    const TexturePtr texture = material->GetTexture(selectedMaterialParameter);
    for (const Ref<Renderer>& renderer : StepData::Renderers(data, selectedRenderGroups)) {
        const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
        const MeshPtr mesh = filter ? filter->GetMesh() : nullptr;
        if (!mesh) {
            continue;
        }
        QList<Vector3> points;
        GetPointsFromVertices(*mesh, texture.get(), points);
        GetPointsFromTriangles(*mesh, texture.get(), points);
        if (points.isEmpty()) {
            continue;
        }
        const Ref<Transform> transform = Transform::Of(renderer->Object());
        // A renderer selected through two groups is entered once, so it does not get a double
        // share of the particles.
        if (transform && !pointLookup.contains(transform.Get())) {
            pointLookup.insert(transform.Get(), points);
            // pointLookup finds the points by address, while pointOrder holds the references and
            // keeps the order in which the renderers were found.
            pointOrder.append(transform);
        }
        for (const Ref<ParticleVfxBinding>& binding : GroupOf(data->ParticleLookup(), selectedParticlGroup)) {
            if (binding) {
                binding->InstanceParticle();
            }
        }
    }
    if (data->ParticleLookup().contains(selectedParticlGroup) && !pointLookup.isEmpty()) {
        // Set before the check for an active object, so that a step prepared while inactive gets
        // its loop from OnEnable.
        hasPoints = true;
        if (Object()->IsActiveInTree()) {
            particleLoopRoutine = ParticleLoop();
            hasRoutine = true;
            VELog::LogWarning("Init [" + Object()->Name() + "]");
        }
    }
}

bool VfxAttributeParticleOnImageAlpha::IsWhite(Texture& texture, Vector2 uv) const {
    // Scales by the authored size, not the texture's own: with textureWidth at 512, a u of 0.5
    // reads column 256. The bounds below are those of the real texture.
    const int x = static_cast<int>(uv.x * static_cast<float>(textureWidth));
    const int y = static_cast<int>(uv.y * static_cast<float>(textureHeight));
    // A place past the picture's edge is not white: wrapping would read another part of the artwork.
    if (x < 0 || y < 0 || x >= texture.Width() || y >= texture.Height()) {
        return false;
    }
    return TextureExtension::IsWhiteAtPoint(texture, x, y);
}

void VfxAttributeParticleOnImageAlpha::GetPointsFromVertices(const Mesh& mesh, Texture* texture,
                                                             QList<Vector3>& points) const {
    for (const MeshVertex& vertex : mesh.Vertices()) {
        // Vertices exactly on the border of the picture, at 0 or 1, are left out along with those
        // beyond it.
        if (vertex.uv.x <= 0 || vertex.uv.x >= 1 || vertex.uv.y <= 0 || vertex.uv.y >= 1) {
            continue;
        }
        if (texture && !IsWhite(*texture, vertex.uv)) {
            continue;
        }
        points.append(vertex.position);
    }
}

// Adds one point inside each triangle, so large faces get places besides their corners.
void VfxAttributeParticleOnImageAlpha::GetPointsFromTriangles(const Mesh& mesh, Texture* texture,
                                                              QList<Vector3>& points) const {
    const QList<MeshVertex>& vertices = mesh.Vertices();
    const QList<quint32>& indices = mesh.Triangles();
    // Steps by whole triangles and ignores an incomplete rest: seven indices give two triangles,
    // starting at 0 and 3.
    for (qsizetype first = 0; first + 2 < indices.size(); first += 3) {
        const qsizetype a = indices[first];
        const qsizetype b = indices[first + 1];
        const qsizetype c = indices[first + 2];
        // Skips a triangle that names a vertex the mesh does not have, as the lookups below would
        // run past the list.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            continue;
        }
        const MeshVertex& A = vertices[a];
        const MeshVertex& B = vertices[b];
        const MeshVertex& C = vertices[c];
        // The weights add up to 1, so the point stays inside the triangle but nearer to C: x
        // values of 0, 4 and 8 give 0 + 1 + 4 = 5. The uv uses the same weights, so the texture is
        // tested at the very place that is kept.
        const Vector3 position = A.position * 0.25F + B.position * 0.25F + C.position * 0.5F;
        const Vector2 uv = A.uv * 0.25F + B.uv * 0.25F + C.uv * 0.5F;
        if (texture && !IsWhite(*texture, uv)) {
            continue;
        }
        points.append(position);
    }
}

// Each pass asks every binding for one particle per transform with points, so two bindings and
// three transforms make six. The group is looked up afresh in each pass, and the wait at the end
// is the only place where the loop pauses, so nothing found before it is used after it.
Routine VfxAttributeParticleOnImageAlpha::ParticleLoop() {
    while (true) {
        const auto found = groupData
                               ? groupData->ParticleLookup().constFind(selectedParticlGroup)
                               : QHash<ParticleGroupOptions, CollectibleVfxData::Particles>::const_iterator();
        if (groupData && found != groupData->ParticleLookup().constEnd()) {
            for (const Ref<ParticleVfxBinding>& binding : found.value()) {
                if (!binding) {
                    continue;
                }
                for (const Ref<Transform>& transform : pointOrder) {
                    const QList<Vector3> points =
                        transform ? pointLookup.value(transform.Get()) : QList<Vector3>();
                    if (points.isEmpty()) {
                        continue;
                    }
                    const Vector3 point = points[Random::Range(0, static_cast<int>(points.size()))];
                    const float dx = Random::Range(-offsetRandomXY, offsetRandomXY);
                    // Height has its own range, from the data or the default, while x and z spread
                    // evenly to both sides of the point.
                    const float dy = Random::Range(offsetMinMax.x, offsetMinMax.y);
                    const float dz = Random::Range(-offsetRandomXY, offsetRandomXY);
                    if (const Ref<Transform> root = Transform::Of(particleRoot)) {
                        // The offset is added in the mesh's own space, so it turns and scales with
                        // the mesh. The root has to be moved before SetEmit, because all bindings
                        // and transforms share it.
                        root->SetPosition(transform->TransformPoint(point + Vector3(dx, dy, dz)));
                    }
                    binding->SetEmit(1);
                }
            }
        }
        // Also reached when there was nothing to emit, which keeps the endless loop from spinning
        // without a pause.
        co_await Delay(Seconds(Random::Range(emitIntervalMinMax.x, emitIntervalMinMax.y)));
    }
}

void VfxAttributeParticleOnImageAlpha::OnEnable() {
    // The hasRoutine test prevents a second loop when InitalizeEffect has already started one.
    if (hasPoints && !hasRoutine) {
        particleLoopRoutine = ParticleLoop();
        hasRoutine = true;
    }
}

void VfxAttributeParticleOnImageAlpha::OnDisable() {
    if (hasPoints && hasRoutine) {
        particleLoopRoutine.Stop();
        // Cleared so that OnEnable can start a new loop; hasPoints stays set, as the sampled
        // points remain good.
        hasRoutine = false;
    }
}

void VfxAttributeParticleOnImageAlpha::Reset() {
    // Cleared first, so that enabling the step after a reset does not start a loop without data.
    hasPoints = false;
    if (hasRoutine) {
        particleLoopRoutine.Stop();
        hasRoutine = false;
    }
    groupData.reset();
    CollectibleVfxAttribute::Reset();
}

} // namespace Vexlin::Collectibles
