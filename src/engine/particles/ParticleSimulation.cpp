/*
 * Keeps the particles of one system as birth records and works out their later place, size and
 * colour from their age. Advancing lists the births that fall within the step, spawns each at its
 * exact moment, and then drops the dead. Building the mesh reads the records without changing
 * them. All of it shares one clock, `now`, and settings that are held by reference and read afresh
 * at each use, so those must outlive the simulation.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/geometry/Quaternion.h"
#include "engine/particles/EvenKeys.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace Vexlin {
namespace {

constexpr float HalfTurn = 180;
// Keeps a duration of zero from becoming a divisor in `BirthsBetween`.
constexpr float ShortestPass = 0.01F;
constexpr Vector2 AroundZero{-0.5, 0.5};

} // namespace

void ParticleSimulation::Restart() {
    // Only the start of the pass moves. The clock runs on, because the ages of the living
    // particles are measured against it.
    startTime = now;
    if (settings.seed != 0) {
        random.seed(settings.seed);
    }
}

void ParticleSimulation::Advance(double seconds, bool emits, const ParticleOrigin& origin) {
    const double end = now + std::max(seconds, 0.0);
    if (emits && settings.emissionEnabled) {
        for (const double birth : BirthsBetween(Time(), end - startTime)) {
            // `Spawn` stamps a particle with `now`, so the clock visits each birth in turn. The
            // births were listed before the loop, so moving the clock does not disturb them.
            now = startTime + birth;
            Spawn(origin);
        }
    }
    now = end;
    RemoveDead();
}

void ParticleSimulation::Emit(int count, const ParticleOrigin& origin) {
    for (int index = 0; index < std::min(count, settings.maxParticles); ++index) {
        Spawn(origin);
    }
}

Vector3 ParticleSimulation::PositionOf(const Particle& particle) const {
    const auto age = static_cast<float>(now - particle.birthTime);
    // Distance covered per unit of start speed while drag slows it exponentially. With a drag of 2
    // and an age of 1 this is (1 - 0.135) / 2, about 0.43, where free flight gives 1. Zero drag
    // needs its own case, as it would divide by zero.
    const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    return particle.position + particle.velocity * coasted + settings.gravity * (age * age / 2);
}

MeshPtr ParticleSimulation::BuildMesh(const QMatrix4x4& facing) const {
    QList<MeshVertex> vertices;
    vertices.reserve(std::ssize(particles) * std::ssize(Mesh::QuadCorners));
    const Vector3 normal = facing.mapVector(Vector3::Back().ToQt());
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.birthTime);
        // `Spawn` keeps no particle without a positive lifetime, so the divisor is above zero.
        const float progress = age / particle.lifetime;
        const auto size =
            static_cast<float>(particle.size * EvaluateEvenKeys(settings.sizeOverLifetime, progress, 1.0));
        const Quaternion turn =
            Quaternion::AngleAxis(particle.rotation + particle.spin * age, Vector3::Forward());
        const QVector4D color = ToVector4D(particle.color * settings.colorOverLifetime.Evaluate(progress));
        const Vector3 center = PositionOf(particle);
        for (const Vector2 uv : Mesh::QuadCorners) {
            // The pivot is added before scaling and turning, so it grows and rotates with the
            // particle. With uv (1, 1), a pivot of 0.5 in x and size 2, the unturned corner is (2,
            // 1).
            const Vector3 corner = turn * (Vector3(uv - Vector2::One() / 2) + settings.pivot) * size;
            vertices.append({center + facing.mapVector(corner.ToQt()), uv, normal, color});
        }
    }
    return vertices.isEmpty() ? nullptr : Mesh::FromQuads(std::move(vertices));
}

std::vector<double> ParticleSimulation::BirthsBetween(double from, double to) const {
    const double pass = std::max(settings.duration, ShortestPass);
    to = settings.looping ? to : std::min(to, pass);
    std::vector<double> births;
    if (settings.rate > 0) {
        // Births lie on a fixed grid counted from the restart, so the step length does not shift
        // them. At rate 10, a step from 0 to 0.25 gives 0.1 and 0.2, and the next begins with 0.3.
        // Index 0 is skipped, so nothing is born by rate at time 0.
        for (double index = std::max(std::ceil(from * settings.rate), 1.0); index < to * settings.rate;
             ++index) {
            births.push_back(index / settings.rate);
        }
    }
    // Starts with the pass that contains `from`. With a pass of 5, a burst at 1 and a step from 4
    // to 7, pass 0 gives moment 1, which is too early, and pass 1 gives 6, which counts.
    for (double index = std::floor(from / pass); settings.burstCount > 0 && index * pass < to; ++index) {
        for (const double offset : settings.burstTimes) {
            const double moment = index * pass + offset;
            if (offset < pass && moment >= from && moment < to) {
                births.insert(births.end(), std::min(settings.burstCount, settings.maxParticles), moment);
            }
        }
    }
    // The bursts were appended behind the steady births, and `Advance` needs them in order to move
    // its clock forwards.
    std::ranges::sort(births);
    return births;
}

void ParticleSimulation::RemoveDead() {
    std::erase_if(particles,
                  [this](const Particle& particle) { return now - particle.birthTime >= particle.lifetime; });
}

void ParticleSimulation::Spawn(const ParticleOrigin& origin) {
    // The dead are otherwise removed only at the end of a step. Clearing them here lets particles
    // that died midway through a long step make room for new ones.
    if (std::ssize(particles) >= settings.maxParticles) {
        RemoveDead();
    }
    if (std::ssize(particles) >= settings.maxParticles) {
        return;
    }
    const auto [place, direction] = DrawFromShape(origin.mesh);
    const Particle particle{
        .birthTime = now,
        .lifetime = Draw(settings.startLifetime),
        .position = origin.toSimulation.map(place.ToQt()),
        .velocity = origin.toSimulation.mapVector(direction.ToQt()).normalized() * Draw(settings.startSpeed),
        .size = Draw(settings.startSize),
        .rotation = Draw(settings.startRotation),
        .spin = Draw(settings.spin),
        .color = settings.startColor.Evaluate(Draw()),
    };
    if (particle.lifetime > 0) {
        particles.push_back(particle);
    }
}

std::pair<Vector3, Vector3> ParticleSimulation::DrawFromShape(const MeshPtr& mesh) {
    const Vector3 radii = settings.shapeSize / 2;
    if (settings.shape == Particles::Shape::Sphere) {
        const Vector3 direction = DrawDirection(HalfTurn);
        // Volume grows with the cube of the radius, so the cube root spreads places evenly: a draw
        // of 0.125 lands halfway out. The circle below uses the square root for the same reason.
        return {direction * radii * std::cbrt(Draw()), direction};
    }
    if (settings.shape == Particles::Shape::Circle) {
        const Vector3 direction = Quaternion::Euler(0, 0, Draw({-HalfTurn, HalfTurn})) * Vector3::Up();
        return {direction * radii * std::sqrt(Draw()), direction};
    }
    if (settings.shape == Particles::Shape::Mesh && mesh && mesh->TriangleCount() > 0) {
        return DrawFromMesh(*mesh);
    }
    // Also serves the mesh shape when there is no mesh or it has no triangles.
    const Vector3 share{Draw(AroundZero), Draw(AroundZero), Draw(AroundZero)};
    return {share * settings.shapeSize, DrawDirection(settings.spread)};
}

std::pair<Vector3, Vector3> ParticleSimulation::DrawFromMesh(const Mesh& mesh) {
    const qsizetype triangle = std::uniform_int_distribution<qsizetype>(0, mesh.TriangleCount() - 1)(random);
    // Picks a point on the edge opposite corner 0, then goes towards it from that corner. The
    // square root keeps places even within the triangle, but every triangle is equally likely,
    // whatever its size.
    const Vector3 onEdge =
        Vector3::Lerp(mesh.Corner(triangle, 1).position, mesh.Corner(triangle, 2).position, Draw());
    const MeshVertex& first = mesh.Corner(triangle, 0);
    return {Vector3::Lerp(first.position, onEdge, std::sqrt(Draw())), first.normal};
}

/// Evenly over the directions that lie within `spread` of straight up.
Vector3 ParticleSimulation::DrawDirection(float spread) {
    const float height = Draw({std::cos(spread * Maths::DegreesToRadians), 1});
    // Rounding may take the difference slightly below zero, where the root would not be a number.
    const float radius = std::sqrt(std::max(1 - height * height, 0.0F));
    const float around = Draw({-Maths::Pi, Maths::Pi});
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

float ParticleSimulation::Draw(Vector2 range) {
    return Maths::Lerp(range.x, range.y, std::uniform_real_distribution<float>()(random));
}

} // namespace Vexlin
