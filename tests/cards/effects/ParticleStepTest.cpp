/*
 * Drives particle steps over one authored system, checks the copies and the material its binding
 * makes, and times a gyroscope shake. Step creates the tested step and the binding together, and
 * Group puts that binding into the card's data, so Step has to run before Group. A further Step
 * call replaces the binding for every later Group.
 */
#include "cards/effects/steps/CompositeSteps.h"
#include "cards/effects/steps/ParticleSteps.h"
#include "cards/effects/vfx/ParticleVfxBinding.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "tests/cards/effects/EffectFixture.h"

namespace Vexlin::Testing {
namespace {

class ParticleStepTest : public EffectFixture {
protected:
    /// A card's group record whose local particle group is one binding of an authored system.
    CollectibleVfxDataPtr Group(const QString& card = R"({"id": "foil"})") {
        CollectibleVfxDataPtr group = Card(card);
        group->ParticleLookup()[ParticleGroupOptions::LocalParticle] = {binding};
        return group;
    }

    template <class T>
    Ref<T> Step(const QString& qml) {
        const Ref<T> step = Make<T>(qml + R"(
            SpaceObject {
                ParticleVfxBinding { particle: system }
                SpaceObject { ParticleSystem { id: system; rate: 5; materials: Material { shader: "SoftDot" } } }
            })");
        // The last holder is the one Make has just added, so this binding belongs to the step
        // being returned.
        binding = SceneObject::Of(holders.last())->GetComponentInChildren<ParticleVfxBinding>();
        return step;
    }

    Ref<ParticleVfxBinding> binding;
};

TEST_F(ParticleStepTest, TheDefinitionsColourFadesByTheEffectsIntensityAndAStepPlaysAFreshCopyEachTime) {
    const auto color =
        Step<VfxAttributeParticleColor>("VfxAttributeParticleColor { selectedParticleGroups: "
                                        "VfxGroups.LocalParticle; useDataColor: true; value: \"blue\" }");
    ASSERT_TRUE(Await(color->EvaluateAsync(Group())).success);
    ASSERT_TRUE(binding->InstancedMaterial());
    const Color tinted = binding->InstancedMaterial()->MainColor();
    EXPECT_NEAR(tinted.r, 1, 1e-3);
    // The data's colour wins over the authored blue. Its alpha 128 / 255 is multiplied by the
    // intensity 0.5, which gives about 0.251, while red stays 1.
    EXPECT_NEAR(tinted.a, 128 / 255.0 * 0.5, 1e-3);

    const auto play =
        Step<VfxAttributePlayParticleGroup>("VfxAttributePlayParticleGroup { selectedParticleGroups: "
                                            "[VfxGroups.LocalParticle, VfxGroups.LocalSecondaryParticle] }");
    // Group fills in only LocalParticle; the secondary group the step also selects does not make
    // it fail.
    ASSERT_TRUE(Await(play->EvaluateAsync(Group())).success);
    // Reset lets the step play again without removing the first copy, so two exist afterwards.
    play->Reset();
    ASSERT_TRUE(Await(play->EvaluateAsync(Group())).success);
    EXPECT_EQ(binding->TemporaryParticles().size(), 2);
    EXPECT_TRUE(binding->IsPlaying());
}

TEST_F(ParticleStepTest, RangesTakeTheFirstTwoNumbersOfAListAndKeepTheirOwnPairWhenTheListIsShort) {
    struct Case {
        QString step;
        QString card;
        bool readsList;
    };
    // The card sets no tilt of its own, so that list comes from the data behind it and begins with
    // 2.5. A list of one number is too short for a range, and the general property step does not
    // take its pair from the list at all; both keep 9.
    const QList<Case> cases{
        {"VfxAttributeParticleSizeMinMax { attributeKey: \"tilt\"; value: Qt.vector2d(9, 9) }",
         R"({"id": "foil"})", true},
        {"VfxAttributeParticleSizeMinMax { attributeKey: \"short\"; value: Qt.vector2d(9, 9) }",
         R"({"id": "foil", "options": {"short": "4"}})", false},
        {"VfxAttributeParticleMinMaxProperty { attributeKey: \"tilt\"; value: Qt.vector2d(9, 9) }",
         R"({"id": "foil"})", false},
    };
    for (const Case& each : cases) {
        QString qml = each.step;
        qml.insert(qml.indexOf('{') + 1, " selectedParticleGroups: VfxGroups.LocalParticle; ");
        const auto step = Step<CollectibleVfxAttribute>(qml);
        // Makes the copy that is read below, before the step runs, so that there is something to
        // resize.
        binding->InstanceParticle();
        ASSERT_TRUE(Await(step->EvaluateAsync(Group(each.card))).success);
        StepFrames();
        const Ref<ParticleSystem> copy = binding->TemporaryParticles().value(0);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->startSize.x, each.readsList ? 2.5F : 9.0F) << each.step.toStdString();
    }
}

TEST_F(ParticleStepTest, AShakeStartsOnceRunsEachFrameAndEndsTheDurationAfterTheLastShake) {
    const auto shake = Make<VfxAttributeGyroShake>("VfxAttributeGyroShake { shakeDuration: 2 }");
    int started = 0;
    int frames = 0;
    int ended = 0;
    QObject::connect(shake.Get(), &VfxAttributeGyroShake::shakeStart, [&] { ++started; });
    QObject::connect(shake.Get(), &VfxAttributeGyroShake::duringShake, [&] { ++frames; });
    QObject::connect(shake.Get(), &VfxAttributeGyroShake::shakeEnd, [&] { ++ended; });
    GyroscopeData shaking;
    shaking.isShaking = true;
    shake->GyroShake(shaking);
    // The second shake, at 1.5 s, moves the end from 2 s to 3.5 s: at 3.4 s nothing has ended, at
    // 3.7 s it has, and just once.
    StepTime(Seconds(1.5F));
    shake->GyroShake(shaking);
    StepTime(Seconds(1.9F));
    EXPECT_EQ(ended, 0);
    StepTime(Seconds(0.3F));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(frames, 60);
    EXPECT_FALSE(shake->IsShaking());
}

} // namespace
} // namespace Vexlin::Testing
