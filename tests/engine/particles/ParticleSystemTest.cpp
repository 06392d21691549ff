/*
 * These tests drive a particle system built from QML and look at its living particles, by position
 * and count, or at the pixels it draws. Time moves when a test steps frames or seconds, so a given
 * run of steps gives a known age. The first three work in space and read the simulation directly,
 * while the last works in a flat item and reads a grab of the window.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"

namespace Vexlin::Testing {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The second text lands inside the same SpaceObject as the system, so the settings can refer
    // to an id declared there, as the mesh test does with `plate`. Both texts go in with one `arg`
    // call, which leaves a %1 inside either of them alone.
    Ref<ParticleSystem> Build(const QString& settings, const QString& below = {}) {
        return Instantiate<ParticleSystem>(
            QString("SpaceObject { ParticleSystem { %1 } %2 }").arg(settings, below));
    }

    // The list keeps the order of `Alive`, which lets two systems be compared index by index.
    static QList<Vector3> Positions(const Ref<ParticleSystem>& system) {
        QList<Vector3> positions;
        for (const Particle& particle : system->Simulation().Alive()) {
            positions.append(system->Simulation().PositionOf(particle));
        }
        return positions;
    }
};

TEST_F(ParticleSystemTest, ACopySetToATimeMatchesTheOriginalPlayedToIt) {
    const Ref<ParticleSystem> played = Build(R"(
        seed: 7; duration: 1; rate: 20; burstCount: 5; burstTimes: [0, 0.52]; shape: Particles.Sphere
        startSpeed: Qt.vector2d(1, 4); gravity: Qt.vector3d(0, -9, 0); drag: 2)");
    // At 60 frames a second, 76 frames are about 1.27 s, so the run goes past the 1 s duration and
    // both burst times.
    StepFrames(76);
    const Ref<ParticleSystem> skipped = played->Copy({});

    skipped->Simulate(76.0F / 60);

    ASSERT_EQ(played->ParticleCount(), 30);
    // Equal counts must be asserted first, since the loop indexes both lists by the count of one.
    ASSERT_EQ(skipped->ParticleCount(), 30);
    for (int index = 0; index < played->ParticleCount(); ++index) {
        EXPECT_LT(Vector3::Distance(Positions(played)[index], Positions(skipped)[index]), 0.001);
    }
}

TEST_F(ParticleSystemTest, PauseStopAndClearReachTheSystemsBelow) {
    const Ref<ParticleSystem> parent = Build("playOnAwake: false", R"(SpaceObject {
        objectName: "Sparks"; ParticleSystem { playOnAwake: false; rate: 100; maxParticles: 20 } })");
    const Ref<ParticleSystem> sparks = parent->Object()->Find("Sparks")->GetComponent<ParticleSystem>();
    parent->Play();
    StepTime(0.5s);
    // Half a second at a rate of 100 would give 50 particles; the cap holds it at 20.
    EXPECT_EQ(sparks->ParticleCount(), 20);

    parent->Pause();
    const QList<Vector3> frozen = Positions(sparks);
    StepTime(2s);
    EXPECT_EQ(Positions(sparks), frozen);

    parent->Stop();
    StepTime(0.3s);
    // Stopping ends emission, but a system still counts as playing while it has particles left to
    // live out.
    EXPECT_TRUE(sparks->IsPlaying());
    StepTime(1s);
    EXPECT_FALSE(sparks->IsPlaying());

    sparks->Emit(3, {4, 0, 0});
    // No time passes after `Emit`, so the particles are still exactly where they were put.
    EXPECT_EQ(Positions(sparks), QList<Vector3>(3, {4, 0, 0}));
    parent->Clear();
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitsFromTheSurfaceOfAnotherObjectsMesh) {
    const Ref<ParticleSystem> system =
        Build("shape: Particles.Mesh; shapeRenderer: plate; rate: 0",
              "MeshObject { id: plate; localPosition: Qt.vector3d(10, 0, 2) }");
    system->Emit(50);

    // The box starts from a particle rather than from zero, because a box that held the origin
    // would pull the centre away from the plate.
    Bounds covered{Positions(system)[0], Positions(system)[0]};
    for (const Vector3 position : Positions(system)) {
        covered.Encapsulate(position);
    }
    EXPECT_LT(Vector3::Distance(covered.Center(), {10, 0, 2}), 0.3);
    EXPECT_THAT(covered.Size().x, testing::AllOf(testing::Gt(0.5), testing::Le(1)));
}

TEST_F(ParticleSystemTest, FlatParticlesRiseInTheirItemAndChangeColour) {
    const Ref<ParticleSystem> system = Instantiate<ParticleSystem>(R"(Item {
        x: 400; y: 900; width: 200; height: 200
        ParticleImage {
            looping: false; rate: 0; burstCount: 1; startSpeed: Qt.vector2d(1000, 1000)
            startSize: Qt.vector2d(100, 100); startColor: "yellow"; colorOverLifetime: ["red", "red", "lime", "lime"]
            materials: Material {}
        }
    })");
    StepTime(0.2s);
    // The item's centre is at (500, 1000), and the particle rises 1000 a second: after 0.2 s it is
    // at y 800, and after 0.8 s at y 200.
    EXPECT_THAT(ColorAt(Grab(), {500, 800}), LooksLike("red"));

    StepTime(0.6s);
    EXPECT_THAT(ColorAt(Grab(), {500, 800}), LooksLike("black"));
    EXPECT_THAT(ColorAt(Grab(), {500, 200}), LooksLike("lime"));

    system->Clear();
    // The cleared state reaches the window with the next frame, so one is stepped before the grab.
    StepFrames();
    EXPECT_THAT(ColorAt(Grab(), {500, 200}), LooksLike("black"));
}

} // namespace
} // namespace Vexlin::Testing
