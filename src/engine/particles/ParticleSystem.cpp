/*
 * Runs a simulation as a component: it plays, pauses and copies it, advances it every frame and
 * hands its quads to the renderer. The public controls go through `ForEachSystem` to reach the
 * systems below, while the `Own` variants touch a single one. `state` says whether new particles
 * are let out; a stopped system still advances until its last particle is gone. `LocalToWorld`,
 * `SetShown` and `AddSameKindTo` are the points where a derived kind changes where and how it is
 * shown.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/space/Transform.h"
#include "engine/time/Clock.h"

#include <QQuickItem>

namespace Vexlin {
namespace {

void CopyPlace(const SceneObject& from, const Ref<SceneObject>& to) {
    to->Item()->setPosition(from.Item()->position());
    to->Item()->setSize(from.Item()->size());
    if (const Ref<Transform> original = from.GetComponent<Transform>()) {
        const Ref<Transform> copy = Transform::Of(to);
        copy->SetLocalPosition(original->LocalPosition());
        copy->SetLocalRotation(original->LocalRotation());
        copy->SetLocalScale(original->LocalScale());
        copy->SetLayer(original->Layer());
    }
}

} // namespace

Ref<ParticleSystem> ParticleSystem::Copy(const Ref<QObject>& parent) const {
    const Ref<SceneObject> object = SceneObject::Create(Name(), parent);
    // Stays inactive until everything is copied, so that enabling it acts on the copied
    // `playOnAwake` and not on the default.
    object->SetActive(false);
    CopyPlace(*Object(), object);
    const Ref<ParticleSystem> copy = AddSameKindTo(object);
    // Assigns the settings part alone. The copy keeps its own simulation and state, so living
    // particles are not carried over.
    static_cast<ParticleSettings&>(*copy) = *this;
    copy->shapeRenderer = shapeRenderer;
    for (int slot = 0; slot < MaterialCount(); ++slot) {
        copy->SetMaterial(SharedMaterial(slot), slot);
    }
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (const Ref<ParticleSystem> below = child->GetComponent<ParticleSystem>();
            below && child != object) {
            below->Copy(object);
        }
    }
    object->SetActive(IsActive());
    return copy;
}

void ParticleSystem::Play() {
    ForEachSystem(&ParticleSystem::PlayOwn);
}

void ParticleSystem::Pause() {
    ForEachSystem([](ParticleSystem& system) {
        if (system.IsPlaying()) {
            system.state = State::Paused;
        }
    });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system.state = State::Stopped; });
}

void ParticleSystem::Clear() {
    ForEachSystem(&ParticleSystem::ClearOwn);
}

void ParticleSystem::Simulate(float seconds) {
    ForEachSystem([seconds](ParticleSystem& system) {
        // Clearing comes first because a restart keeps living particles. A looping system with
        // prewarm has already advanced one pass in `Restart`, so with a duration of 5,
        // `Simulate(2)` ends at 7 seconds.
        system.ClearOwn();
        system.Restart();
        system.simulation.Advance(seconds, true, system.Origin());
        system.state = State::Paused;
    });
}

void ParticleSystem::Emit(int count, Vector3 position) {
    // A system that was paused before it showed anything serves as a plain emitter, whose particles move.
    if (IsPaused() && ParticleCount() == 0) {
        state = State::Stopped;
    }
    simulation.Emit(count, Origin(position));
    MarkChanged();
}

bool ParticleSystem::IsPlaying() const {
    return state == State::Emitting || (state == State::Stopped && ParticleCount() > 0);
}

void ParticleSystem::SetShapeRenderer(const Ref<MeshRenderer>& renderer) {
    shapeRenderer = renderer;
    shape = Particles::Shape::Mesh;
}

Surface ParticleSystem::Geometry(const QMatrix4x4& cameraToWorld) const {
    const QMatrix4x4 localToWorld = LocalToWorld();
    const QMatrix4x4 toWorld = inWorldSpace ? QMatrix4x4() : localToWorld;
    QMatrix4x4 facing = localToWorld;
    if (alignment == Particles::Alignment::View) {
        facing = cameraToWorld;
        // The camera's matrix knows nothing of the system's scale, so the length of the system's x
        // axis is applied to all directions.
        facing.scale(localToWorld.column(0).length());
    }
    // The surface carries the mesh through `toWorld`, so the inverse here cancels that and leaves
    // the quads turned as `facing` says.
    return {.mesh = simulation.BuildMesh(toWorld.inverted() * facing), .toWorld = toWorld};
}

Material& ParticleSystem::DefaultMaterial() const {
    // One material serves all systems without their own, so a change to it shows in each of them.
    static const std::unique_ptr<Material> dots(Material::Create("SoftDot", nullptr));
    return *dots;
}

Ref<ParticleSystem> ParticleSystem::AddSameKindTo(const Ref<SceneObject>& object) const {
    return object->AddComponent<ParticleSystem>();
}

QMatrix4x4 ParticleSystem::LocalToWorld() const {
    return Transform::LocalToWorldOf(Item());
}

void ParticleSystem::SetShown(bool isShown) {
    if (isShown) {
        Renderer::OnEnable();
    } else {
        Renderer::OnDisable();
    }
}

void ParticleSystem::OnEnable() {
    SetShown(true);
    if (playOnAwake) {
        PlayOwn();
    }
}

void ParticleSystem::Update() {
    if (!IsPlaying()) {
        return;
    }
    // Noted before advancing, so that the frame in which the last particle dies still marks a
    // change and the picture is emptied.
    const bool hadParticles = ParticleCount() > 0;
    simulation.Advance(Clock::DeltaTime(), state == State::Emitting, Origin());
    if (simulation.HasFinishedEmitting()) {
        state = State::Stopped;
    }
    if (hadParticles || ParticleCount() > 0) {
        MarkChanged();
    }
}

void ParticleSystem::OnDisable() {
    state = State::Stopped;
    ClearOwn();
    SetShown(false);
}

void ParticleSystem::ForEachSystem(const std::function<void(ParticleSystem&)>& action) {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        action(*system);
    }
}

void ParticleSystem::PlayOwn() {
    // Only a stopped system restarts. A paused one resumes where it was, and one that is emitting
    // goes on undisturbed.
    if (std::exchange(state, State::Emitting) == State::Stopped) {
        Restart();
    }
}

void ParticleSystem::ClearOwn() {
    simulation.Clear();
    MarkChanged();
}

void ParticleSystem::Restart() {
    simulation.Restart();
    // Without looping, advancing by the whole duration would use up the only pass.
    if (prewarm && looping) {
        simulation.Advance(duration, true, Origin());
    }
}

ParticleOrigin ParticleSystem::Origin(Vector3 offset) const {
    const QMatrix4x4 localToWorld = LocalToWorld();
    ParticleOrigin origin{.toSimulation = inWorldSpace ? localToWorld : QMatrix4x4()};
    origin.toSimulation.translate(offset.ToQt());
    if (shape == Particles::Shape::Mesh && shapeRenderer) {
        // Read from right to left: from the mesh to the world, into this system's own space, then
        // by the offset and on to the simulation. The offset is therefore measured in this
        // system's space, not in the mesh's.
        origin.toSimulation *= localToWorld.inverted() * Transform::LocalToWorldOf(shapeRenderer->Item());
        origin.mesh = shapeRenderer->GetMesh();
    }
    return origin;
}

} // namespace Vexlin
