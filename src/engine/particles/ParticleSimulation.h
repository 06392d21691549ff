#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/rendering/Mesh.h"

#include <QMatrix4x4>

#include <random>

namespace Vexlin {

/// A particle as it was born. Where it is later follows from its age alone, so the result does not depend on
/// the steps in which time passed.
struct Particle {
    double birthTime = 0;
    float lifetime = 0;
    Vector3 position;
    Vector3 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
};

/// Where a system stands while it lets particles out.
struct ParticleOrigin {
    /// From the emitting shape to the space in which the particles live.
    QMatrix4x4 toSimulation;
    /// For `Particles::Shape::Mesh`.
    MeshPtr mesh;
};

/// The particles of one system: their birth, their flight and their quads.
class ParticleSimulation {
public:
    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    /// Begins a first pass. The particles that are alive stay.
    void Restart();
    void Clear() { particles.clear(); }
    void Advance(double seconds, bool emits, const ParticleOrigin& origin);
    void Emit(int count, const ParticleOrigin& origin);

    /// Seconds since the restart.
    double Time() const { return now - startTime; }
    bool HasFinishedEmitting() const { return !settings.looping && Time() >= settings.duration; }
    const std::vector<Particle>& Alive() const { return particles; }
    Vector3 PositionOf(const Particle& particle) const;

    /// A quad for each particle, in the x-y plane of `facing`; null when there are none.
    MeshPtr BuildMesh(const QMatrix4x4& facing) const;

private:
    /// The moments from `from` up to but not including `to`, counted from the restart, in order.
    std::vector<double> BirthsBetween(double from, double to) const;
    void RemoveDead();
    void Spawn(const ParticleOrigin& origin);
    /// A place and a direction.
    std::pair<Vector3, Vector3> DrawFromShape(const MeshPtr& mesh);
    std::pair<Vector3, Vector3> DrawFromMesh(const Mesh& mesh);
    Vector3 DrawDirection(float spread);
    float Draw(Vector2 range = {0, 1});

    const ParticleSettings& settings;
    std::vector<Particle> particles;
    std::mt19937 random{std::random_device()()};
    double now = 0;
    double startTime = 0;
};

} // namespace Vexlin
