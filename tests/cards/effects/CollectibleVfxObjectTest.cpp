/*
 * Runs CollectibleVfx on a small authored scene whose probe steps count their evaluations and give
 * a set answer. Run prepares the shared view for an effect and then initializes the effect with
 * that view and the handler. After that the handler's events reach the effect by channel, until
 * Cleanup ends the listening and the copies lent by the view go away. The last test leaves the
 * effects aside and works on a ParticleVfxBinding alone.
 */
#include "cards/effects/vfx/CollectibleVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/controls/RawImage.h"
#include "tests/cards/effects/EffectProbes.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// The null among the steps is a gap the sequence has to run past. The size range 1 to 3 and the
// lifetime range 2 to 4 are the starting values of the particle test at the end.
constexpr auto Scene = R"(
SceneObject {
    SceneObject {
        objectName: "Effect"
        CollectibleVfx {
            attributesSequence: [first, null, second, third]
            graphicGroupAssignments: VfxGraphicGroupAssignment { assignment: VfxGroups.LocalGraphics; assigned: [glow] }
            materialAssignments: VfxMaterialGroupAssignment { assignment: VfxGroups.SurfaceMaterial; assigned: Material { shader: "Unlit" } }
        }
        ProbeVfxAttribute { id: first; objectName: "First" }
        ProbeVfxAttribute { id: second; objectName: "Second" }
        ProbeVfxAttribute { id: third; objectName: "Third" }
        RawImage { id: glow; objectName: "Glow"; color: "red" }
    }
    SceneObject {
        objectName: "Other"
        CollectibleVfx { graphicGroupAssignments: VfxGraphicGroupAssignment { assignment: VfxGroups.LocalGraphics; assigned: [otherGlow] } }
        RawImage { id: otherGlow; objectName: "OtherGlow" }
    }
    SceneObject {
        objectName: "Place"
        VfxView { pairingKey: "ui_front"; graphics: [face]; particlesSetters: [sparks] }
        RawImage { id: face; objectName: "Face" }
        SceneObject {
            objectName: "Sparks"
            ParticleVfxBinding { id: sparks; particle: system }
            SceneObject { ParticleImage { id: system; startSize: Qt.vector2d(1, 3); startLifetime: Qt.vector2d(2, 4); rate: 10 } }
        }
    }
})";

class CollectibleVfxObjectTest : public EngineTest {
protected:
    CollectibleVfxObjectTest() {
        root = Instantiate(Scene);
        vfx = root->Find("Effect")->GetComponent<CollectibleVfx>();
        view = root->Find("Place")->GetComponent<VfxView>();
    }

    // Looks the step up by object name, because three probes of one type share the object and a
    // lookup by type could not tell them apart.
    Ref<ProbeVfxAttribute> Step(const QString& name) {
        return root->Find("Effect")->Item()->findChild<ProbeVfxAttribute*>(name);
    }

    // Colours, textures and options stay empty, so only the channel and the intensity differ
    // between runs.
    static VfxDataModelPtr Data(int channel, float intensity) {
        const auto definition = std::make_shared<const CollectibleVfxDefinitionModel>(
            "foil", intensity, QList<VfxDataColorPair>{}, QList<VfxDataTexture2DPair>{}, ValueMap{});
        return std::make_shared<VfxDataModel>(channel, definition, QList<VfxDataTexture2DPair>{});
    }

    // The view comes first, since the copies it lends are keyed by the effect that is about to use
    // them. Only the effect's own outcome is returned. The handler is passed by address and
    // therefore lives in the fixture.
    TaskOutcome Run(const Ref<CollectibleVfx>& effect, VfxDataModelPtr data) {
        Await(view->Initialize(effect, {}));
        return Await(effect->Initialize(view, nullptr, std::move(data), &handler, {}));
    }

    // Looked up afresh on each call, so a test reads the material of the latest run.
    Ref<Material> Surface() const {
        return vfx->GroupData()->MaterialLookup().value(MaterialOptions::SurfaceMaterial);
    }

    Ref<SceneObject> root;
    Ref<CollectibleVfx> vfx;
    Ref<VfxView> view;
    ICollectibleVfxHandler handler;
};

TEST_F(CollectibleVfxObjectTest, StepsRunInOrderUntilOneFailsAndOnlyASuccessSetsTheIntensity) {
    Step("Second")->answer = TaskOutcome::Failure("ProbeVfxAttribute broke");
    EXPECT_EQ(Run(vfx, Data(0, 0.5F)), TaskOutcome::Failure("ProbeVfxAttribute broke"));
    EXPECT_EQ(Step("First")->evaluations, 1);
    EXPECT_EQ(Step("Third")->evaluations, 0);
    // The second argument is the fallback, so reading -1 shows that the failed run never set an
    // intensity.
    EXPECT_FLOAT_EQ(Surface()->GetFloat("_Intensity", -1), -1);

    // A busy effect is cleaned first, so the next card runs every step again.
    Step("Second")->answer = TaskOutcome::Success();
    EXPECT_EQ(Run(vfx, Data(0, 0.5F)), TaskOutcome::Success());
    // One evaluation comes from the failed run and one from this run.
    EXPECT_EQ(Step("First")->evaluations, 2);
    EXPECT_FLOAT_EQ(Surface()->GetFloat("_Intensity"), 0.5F);

    Step("First")->offset = 1;
    Step("Third")->offset = 3;
    // Offsets are not added up, as 1 and 3 would then give 4. The render queue is the given base
    // plus this offset: 2600 + 3 = 2603.
    EXPECT_EQ(vfx->GetOffset(), 3);
    EXPECT_EQ(vfx->SetRenderQueue(2600), 2603);
}

TEST_F(CollectibleVfxObjectTest, TheHandlerReachesOnlyTheEffectsOfItsChannel) {
    const Ref<CollectibleVfx> other = root->Find("Other")->GetComponent<CollectibleVfx>();
    ASSERT_EQ(Run(vfx, Data(0, 1)), TaskOutcome::Success());
    ASSERT_EQ(Run(other, Data(1, 1)), TaskOutcome::Success());

    handler.VfxSetGraphicFloat.Raise(0, GraphicGroupOptions::LocalGraphics, 0.5F);
    // The glow was authored red, so only its alpha follows the value. The other effect runs on
    // channel 1 and keeps the untouched white.
    EXPECT_EQ(root->Find("Effect/Glow")->GetComponent<RawImage>()->GetColor(), (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(root->Find("Other/OtherGlow")->GetComponent<RawImage>()->GetColor(), Color::White());

    handler.VfxSetActive.Raise(1, false);
    EXPECT_FALSE(root->Find("Other/OtherGlow")->GetComponent<RawImage>()->IsEnabled());
    EXPECT_TRUE(root->Find("Effect/Glow")->GetComponent<RawImage>()->IsEnabled());

    // A cleaned effect no longer listens.
    other->Cleanup();
    handler.VfxSetActive.Raise(1, true);
    EXPECT_FALSE(root->Find("Other/OtherGlow")->GetComponent<RawImage>()->IsEnabled());
    // Cleaning an effect that is already clean is allowed.
    other->Cleanup();
}

TEST_F(CollectibleVfxObjectTest, AViewLendsEachEffectCopiesAndKeepsItsOwnParticlesForTheNext) {
    ASSERT_EQ(Run(vfx, Data(0, 1)), TaskOutcome::Success());
    // A lookup without an entry for the effect gives an empty list, which the size check stops
    // before the first copy is read.
    const QList<Ref<Graphic>> copies = view->TargetGraphicsLookup().value(vfx.Get());
    ASSERT_EQ(copies.size(), 1);
    EXPECT_NE(copies[0].Get(), root->Find("Place/Face")->GetComponent<Graphic>().Get());
    // The view's own graphic serves as the pattern and is hidden while its copy stands in for it.
    // The copy starts disabled and waits for the handler to switch its channel on.
    EXPECT_FALSE(root->Find("Place/Face")->IsActive());
    EXPECT_FALSE(copies[0]->IsEnabled());
    EXPECT_EQ(vfx->GroupData()->ObjectLookup().value(ObjectGroupOptions::UseParticles).size(), 1);

    handler.VfxSetActive.Raise(0, true);
    EXPECT_TRUE(copies[0]->IsEnabled());

    vfx->Cleanup();
    // Removal takes effect with the next frame. The reference held in the local list then tests
    // false, while the Sparks object belongs to the view and stays.
    StepFrames(1);
    EXPECT_FALSE(copies[0]);
    EXPECT_TRUE(root->Find("Place/Sparks"));
    EXPECT_TRUE(view->TargetGraphicsLookup().isEmpty());
}

TEST_F(CollectibleVfxObjectTest, NestedStepsAreCleanedWithTheirSequenceSoAReusedEffectIsNeverBusy) {
    // The effect lists only the sequence, so the inner probe is reached, and has to be cleaned,
    // through it.
    const Ref<SceneObject> nested = Instantiate(R"(
        SceneObject {
            CollectibleVfx { attributesSequence: [sequence] }
            SequenceCollectibleVfxAttribute { id: sequence; attributes: [inner] }
            ProbeVfxAttribute { id: inner }
        })");
    const Ref<CollectibleVfx> effect = nested->GetComponent<CollectibleVfx>();
    // No Cleanup is called between the rounds. Each Initialize has to clean the effect left busy
    // by the one before, nested step included, and the inner probe runs once per card, three times
    // in all.
    for (int card = 0; card < 3; ++card) {
        EXPECT_EQ(Await(effect->Initialize(nullptr, nullptr, Data(0, 1), &handler, {})),
                  TaskOutcome::Success());
    }
    EXPECT_EQ(nested->GetComponent<ProbeVfxAttribute>()->evaluations, 3);
    effect->Cleanup();
}

TEST_F(CollectibleVfxObjectTest, MissingAndForgottenCleanUpsAreReported) {
    ExpectProblem("CollectibleVfx has no handler.");
    // The failed start leaves the effect usable, as the run below succeeds on the same object.
    EXPECT_EQ(Await(vfx->Initialize(view, nullptr, Data(0, 1), nullptr, {})).error,
              "CollectibleVfx has no handler.");

    ASSERT_EQ(Run(vfx, Data(0, 1)), TaskOutcome::Success());
    int raised = 0;
    vfx->Destroyed.Add(root.Get(), [&raised](Ref<CollectibleVfx>) { ++raised; });
    // Must be announced before the object goes. The effect is still busy at that point, and the
    // reported name is the objectName from the scene.
    ExpectProblem("Looks like you missed an explicit CollectibleVfx.Cleanup() method call, go=Effect");
    Destroy(vfx->Object());
    StepFrames(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(CollectibleVfxObjectTest, ParticleCopiesShareOneMaterialAndRangesKeepTheOtherBound) {
    const Ref<ParticleVfxBinding> binding = root->Find("Place/Sparks")->GetComponent<ParticleVfxBinding>();
    binding->SetFade(0.25F);
    // No particle copy exists yet, so the fade leaves the material opaque. The same call after
    // InstanceParticle brings its alpha to 0.25.
    EXPECT_FLOAT_EQ(binding->InstancedMaterial()->MainColor().a, 1);

    const Ref<ParticleSystem> copy = binding->InstanceParticle();
    binding->SetFade(0.25F);
    EXPECT_FLOAT_EQ(binding->InstancedMaterial()->MainColor().a, 0.25F);
    // The copy uses the very same material object, which is how one fade reaches the copies.
    EXPECT_EQ(copy->SharedMaterial(0).Get(), binding->InstancedMaterial().Get());

    binding->SetConstantSizeMin(0.5F);
    EXPECT_EQ(binding->SizeRange(), Vector2(0.5F, 3));
    binding->SetSizeMinMax(2, 4);
    binding->SetConstantSizeMax(5);
    // The lower bound is still 0.5 and not 2, so SetSizeMinMax(2, 4) leaves the constant minimum
    // alone, and setting the maximum changes only the upper bound.
    EXPECT_EQ(binding->SizeRange(), Vector2(0.5F, 5));
    EXPECT_EQ(binding->LifetimeRange(), Vector2(2, 4));
    StepFrames(1);
    // The range is read from the copy after a frame has passed.
    EXPECT_EQ(copy->startSize, Vector2(0.5F, 5));

    binding->Play();
    binding->SetVisibility(false);
    EXPECT_FALSE(binding->IsPlaying());
    // Hiding pauses the copy, so the binding no longer counts as playing although the copy still
    // exists.
    EXPECT_TRUE(copy->IsPaused());

    binding->Cleanup();
    StepFrames(1);
    EXPECT_FALSE(copy);
}

} // namespace
} // namespace Vexlin::Testing
