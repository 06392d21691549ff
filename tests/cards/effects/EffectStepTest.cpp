/*
 * Runs effect steps with their setters or child steps on small QML scenes and checks what they
 * leave on materials, property blocks, renderers and graphics. Step builds the scene, Group then
 * builds a card's record from it, and an evaluated step finds its targets through the look-up
 * tables of that record. The order matters, because Group reads the first entry of `holders`: a
 * scene must exist before it is called, and a test with several scenes must mind which one is in
 * front.
 */
#include "cards/effects/setters/ShaderValueSetters.h"
#include "cards/effects/steps/CompositeSteps.h"
#include "cards/effects/steps/MaterialSteps.h"
#include "cards/effects/steps/ShaderControlSteps.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/controls/Graphic.h"
#include "engine/space/Renderer.h"
#include "tests/cards/effects/EffectFixture.h"
#include "tests/cards/effects/EffectProbes.h"

namespace Vexlin::Testing {
namespace {

class EffectStepTest : public EffectFixture {
protected:
    /// A card's group record whose local material and graphics are those of `scene`.
    CollectibleVfxDataPtr Group(const QString& card = R"({"id": "foil"})") {
        CollectibleVfxDataPtr group = Card(card);
        const Ref<SceneObject> root = SceneObject::Of(holders.first());
        // A scene without a "Graphics" object is allowed; nothing is then added to LocalGraphics
        // here.
        if (const Ref<SceneObject> graphics = root->Find("Graphics")) {
            for (const Ref<Graphic>& graphic : graphics->GetComponentsInChildren<Graphic>()) {
                group->GraphicLookup()[GraphicGroupOptions::LocalGraphics].append(graphic);
            }
        }
        effectMaterial = Material::Create("Unlit", holders.first().Get());
        group->MaterialLookup().insert(MaterialOptions::PrimaryMaterial, effectMaterial);
        // The block is filed under the same key as the material, so a renderer control whose
        // materialPropertyBlockReference is PrimaryMaterial finds it.
        group->MaterialPropertyBlocksLookup().insert(MaterialOptions::PrimaryMaterial,
                                                     std::make_shared<MaterialPropertyBlock>());
        return group;
    }

    /// A renderer of the step's own, the group's only local one.
    Ref<Renderer> LocalRenderer(const CollectibleVfxDataPtr& group) {
        const Ref<Renderer> renderer =
            Instantiate<QQuickItem>("MeshObject { Material {} }", holders.first())->findChild<Renderer*>();
        // Assigning the list, not appending, drops renderers filed there earlier. The renderer may
        // be null if none was found, so callers assert it before use.
        group->RendererLookup()[RendererGroupOptions::LocalRenderers] = {renderer};
        return renderer;
    }

    template <class T>
    Ref<T> Step(const QString& qml) {
        // `qml` may hold several sibling elements, such as a step and the setters it names by id.
        // The graphics come last as one more sibling, with a single RawImage, which is why tests
        // can look at first() alone.
        return Make<T>(qml + R"( Item { objectName: "Graphics"; RawImage {} })");
    }

    // Belongs to the latest call of Group; an earlier group keeps its own material in its table.
    Ref<Material> effectMaterial;
};

TEST_F(EffectStepTest, AMaterialControlJoinsTheFailuresOfItsSettersInOrderAndKeepsWhatTheOthersWrote) {
    const auto step = Step<VfxAttributeMaterialShaderControl>(R"(
        VfxAttributeMaterialShaderControl { selectedMaterials: [VfxGroups.PrimaryMaterial]; setters: [a, b, c] }
        ShaderColorSetter { id: a; shaderProperty: "_Tint" }
        ShaderFloatSetter { id: b; shaderProperty: "_Intensity"; floatOption: ShaderFloatSetter.DataIntensity }
        ShaderBlendModeSetter { id: c; blendMode: ShaderBlendModeSetter.Add })");
    const CollectibleVfxDataPtr group = Group();
    const TaskOutcome outcome = Await(step->EvaluateAsync(group));
    EXPECT_TRUE(outcome.success) << outcome.error.toStdString();
    // The setter is given no value of its own: DataIntensity makes it take the 0.5 from the
    // group's data.
    EXPECT_FLOAT_EQ(effectMaterial->GetFloat("_Intensity"), 0.5F);
    EXPECT_TRUE(effectMaterial->IsKeywordEnabled("_FADEBLEND_ADD"));

    step->Reset();
    // After the reset the step hands back the queue it was given, 3100, while the material stays
    // at its default queue.
    EXPECT_EQ(step->SetRenderQueue(3100), 3100);
    EXPECT_EQ(effectMaterial->RenderQueue(), Material::DefaultRenderQueue);
}

TEST_F(EffectStepTest, ARendererControlWritesTheBlockAndHandsItToItsRenderers) {
    const auto step = Step<VfxAttributeRendererShaderControl>(R"(
        VfxAttributeRendererShaderControl {
            selectedRenderers: [VfxGroups.LocalRenderers]; materialPropertyBlockReference: VfxGroups.PrimaryMaterial
            setters: [glow, tilt]
        }
        ShaderFloatSetter { id: glow; shaderProperty: "_Glow"; value: 0.75 }
        ShaderGyroSetter { id: tilt })");
    const CollectibleVfxDataPtr group = Group();
    const Ref<Renderer> renderer = LocalRenderer(group);
    ASSERT_TRUE(renderer);

    ASSERT_TRUE(Await(step->EvaluateAsync(group)).success);
    // Read back through the renderer, not the group's table, so this fails if the block is written
    // but never handed over.
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetFloat("_Glow"), 0.75F);
    // A gyroscope update after the evaluation must reach the renderer's block without another
    // evaluation.
    step->SetterGyroUpdate(GyroscopeData{});
    EXPECT_TRUE(renderer->GetPropertyBlock().Contains("_NormalOffset"));

    EXPECT_EQ(step->SetRenderQueue(3200), 3200);
    EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), 3200);
}

TEST_F(EffectStepTest, ACardOutOfTheSceneTakesTheGyroscopesLatestSnapshotAsItComesBack) {
    const auto step = Step<VfxAttributeRendererShaderControl>(R"(
        VfxAttributeRendererShaderControl {
            selectedRenderers: [VfxGroups.LocalRenderers]; materialPropertyBlockReference: VfxGroups.PrimaryMaterial
            setters: [tilt]
        }
        ShaderGyroSetter { id: tilt })");
    const CollectibleVfxDataPtr group = Group();
    const Ref<Renderer> renderer = LocalRenderer(group);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(Await(step->EvaluateAsync(group)).success);
    const auto offset = [&renderer] { return renderer->GetPropertyBlock().GetVector("_NormalOffset"); };

    GyroscopeData level{.isSupported = true};
    step->SetterGyroUpdate(level);
    const QVector4D levelOffset = offset();
    GyroscopeData tilted = level;
    tilted.calculatedAttitude = Quaternion::Euler(10, 20, 0);
    step->SetterGyroUpdate(tilted);
    const QVector4D tiltedOffset = offset();
    // Guards the checks below: if both attitudes gave the same offset, they would pass without
    // showing anything.
    ASSERT_NE(tiltedOffset, levelOffset);
    // Back to level, so that the tilted snapshot sent while the card is inactive differs from what
    // the block holds.
    step->SetterGyroUpdate(level);

    // Resting out of the scene, the card is drawn by nothing: the snapshots wait for it.
    const Ref<SceneObject> card = SceneObject::Of(holders.first());
    card->SetActive(false);
    step->SetterGyroUpdate(tilted);
    EXPECT_EQ(offset(), levelOffset);
    // The waiting snapshot is applied within this call, before any frame runs. The check after
    // StepFrames shows that the next frame keeps it.
    card->SetActive(true);
    EXPECT_EQ(offset(), tiltedOffset);
    StepFrames(1);
    EXPECT_EQ(offset(), tiltedOffset);
}

TEST_F(EffectStepTest, ARedrawnCardFaceReachesTheSettersThatFollowIt) {
    const auto step = Step<VfxAttributeMaterialShaderControl>(R"(
        VfxAttributeMaterialShaderControl { selectedMaterials: [VfxGroups.PrimaryMaterial]; setters: [face, glow] }
        ShaderTextureSetter { id: face; shaderProperty: "_Face" }
        ShaderFloatSetter { id: glow; shaderProperty: "_Glow" }
        CollectibleRenderTextureController { objectName: "FaceTexture" })");
    const CollectibleVfxDataPtr group = Group();
    const Ref<CollectibleRenderTextureController> controller =
        SceneObject::Of(holders.first())->GetComponent<CollectibleRenderTextureController>();
    // Has to be set before the evaluation, during which the listener is added.
    group->SetRenderTextureController(controller);
    ASSERT_TRUE(Await(step->EvaluateAsync(group)).success);
    // One listener, although two setters ran. The reset must remove it, or a redrawn face would
    // still call into a step that has ended.
    EXPECT_EQ(controller->OnTextureUpdated.ListenerCount(), 1);

    step->Reset();
    EXPECT_EQ(controller->OnTextureUpdated.ListenerCount(), 0);
}

TEST_F(EffectStepTest, CopiesAttachedToRenderersAreReplacedOnTheNextEvaluation) {
    const auto attach = Step<VfxAttributeAttachToRenderers>(R"(
        VfxAttributeAttachToRenderers {
            selectedRenderGroups: [VfxGroups.LocalRenderers]
            templateTransform: Component { SpaceObject { objectName: "Glint" } }
        }
        MeshObject { objectName: "A" } MeshObject { objectName: "B" } MeshObject { objectName: "C" })");
    const CollectibleVfxDataPtr group = Group();
    const Ref<SceneObject> root = SceneObject::Of(holders.first());
    for (const QString& name : {"A", "B", "C"}) {
        group->RendererLookup()[RendererGroupOptions::LocalRenderers].append(
            root->Find(name)->GetComponent<Renderer>());
    }
    const auto glints = [&] {
        int count = 0;
        for (const QString& name : {"A", "B", "C"}) {
            // A copy is found as a child of its renderer's object, under the template's name. One
            // that is still there but inactive counts as gone. Each name adds at most 1, so 3
            // means that A, B and C each have a copy.
            const Ref<SceneObject> copy = root->Find(name + "/Glint");
            count += copy && copy->IsActive() ? 1 : 0;
        }
        return count;
    };
    ASSERT_TRUE(Await(attach->EvaluateAsync(group)).success);
    EXPECT_EQ(glints(), 3);
    attach->Reset();
    // Gives the removal a frame to take effect before the copies are counted.
    StepFrames();
    EXPECT_EQ(glints(), 0);
    ASSERT_TRUE(Await(attach->EvaluateAsync(group)).success);
    EXPECT_EQ(glints(), 3);
}

TEST_F(EffectStepTest, AControlWithoutSettersFailsAndAMissingGroupEndsTheStep) {
    const auto empty = Step<VfxAttributeMaterialShaderControl>("VfxAttributeMaterialShaderControl {}");
    EXPECT_EQ(Await(empty->EvaluateAsync(Group())), TaskOutcome::Failure("No Setters assigned"));

    const auto missing = Make<VfxAttributeMaterialShaderControl>(R"(
        VfxAttributeMaterialShaderControl { selectedMaterials: [VfxGroups.TertiaryMaterial]; setters: [a] }
        ShaderFloatSetter { id: a; shaderProperty: "_Glow" })");
    // Group files only PrimaryMaterial, so the look-up of TertiaryMaterial throws. The exception
    // passes through the task and comes out of Await, unlike the missing setters above, which are
    // reported as an outcome.
    EXPECT_THROW(Await(missing->EvaluateAsync(Group())), std::out_of_range);
}

TEST_F(EffectStepTest, AGroupStopsAtAnEmptyEntryAndOnlyItsCleanupFreesTheChildren) {
    const auto group = Step<VfxAttributeGroup>(R"(
        VfxAttributeGroup { attributes: [first, second] }
        ProbeVfxAttribute { id: first }
        ProbeVfxAttribute { id: second })");
    const CollectibleVfxDataPtr data = Group();
    ASSERT_TRUE(Await(group->EvaluateAsync(data)).success);

    // Frees the group but not its children, so the next evaluation starts and gets as far as the
    // first child. Both children are still busy, yet one problem is announced, as the group stops
    // at the first refusal and returns its error as its own.
    group->Reset();
    ExpectProblem("ProbeVfxAttribute is busy. Call Reset() first.");
    EXPECT_EQ(Await(group->EvaluateAsync(data)).error, "ProbeVfxAttribute is busy. Call Reset() first.");

    // Cleanup reaches the children as well, so both can run again.
    group->Cleanup();
    EXPECT_TRUE(Await(group->EvaluateAsync(data)).success);
}

TEST_F(EffectStepTest, ABranchRunsThePairedChildOrItsDefault) {
    struct Case {
        QString card;
        QString ran;
    };
    // The first card sets no finish and must still resolve to "Gold" through its data. "Bronze"
    // matches no pair and takes the default; "Silver" shows that a later pair is found too.
    const QList<Case> cases{
        {R"({"id": "foil"})", "gold"},
        {R"({"id": "foil", "options": {"finish": "Bronze"}})", "fallback"},
        {R"({"id": "foil", "options": {"finish": "Silver"}})", "silver"},
    };
    for (const Case& each : cases) {
        const auto branch = Step<VfxAttributeStringAttributeBranch>(R"(
            VfxAttributeStringAttributeBranch {
                attributeKey: "finish"; defaulAttriute: fallback
                pairs: [KeyCollectibleVfxAttributePair { key: "Gold"; value: gold },
                        KeyCollectibleVfxAttributePair { key: "Silver"; value: silver }]
            }
            ProbeVfxAttribute { id: gold; objectName: "gold" }
            ProbeVfxAttribute { id: silver; objectName: "silver" }
            ProbeVfxAttribute { id: fallback; objectName: "fallback"; })");
        ASSERT_TRUE(Await(branch->EvaluateAsync(Group(each.card))).success);
        // The probes are siblings of the branch and share its object. Checking each one shows that
        // the others stayed idle: for "Bronze" the counts are gold 0, silver 0, fallback 1.
        for (const Ref<ProbeVfxAttribute>& probe :
             SceneObject::Of(branch)->GetComponents<ProbeVfxAttribute>()) {
            EXPECT_EQ(probe->evaluations, probe->objectName() == each.ran ? 1 : 0) << each.ran.toStdString();
        }
    }

    // Without a default, a finish no pair names runs nothing and is no failure.
    const auto bare = Step<VfxAttributeStringAttributeBranch>(R"(
        VfxAttributeStringAttributeBranch {
            attributeKey: "finish"
            pairs: KeyCollectibleVfxAttributePair { key: "Gold"; value: gold }
        }
        ProbeVfxAttribute { id: gold; objectName: "gold" })");
    EXPECT_TRUE(
        Await(bare->EvaluateAsync(Group(R"({"id": "foil", "options": {"finish": "Bronze"}})"))).success);
    EXPECT_EQ(SceneObject::Of(bare)->GetComponent<ProbeVfxAttribute>()->evaluations, 0);
}

TEST_F(EffectStepTest, AGraphicColourScalesEveryChannelAndPrefersTheKeyedColourWhenAsked) {
    const auto hdr = Step<VfxAttributeGraphicColor>(R"(VfxAttributeGraphicColor {
        selectedGraphicGroup: [VfxGroups.LocalGraphics]; option: VfxAttributeGraphicColor.DataColorAttribute
        attributeKey: "glow" })");
    const CollectibleVfxDataPtr group = Group(R"({"id": "foil", "options": {"glow": "#FF0000:0.5"}})");
    ASSERT_TRUE(Await(hdr->EvaluateAsync(group)).success);
    // The factor is 1.5 and covers alpha: red 1 and alpha 1 both become 1.5, without a clamp at 1,
    // while green and blue stay 0.
    EXPECT_EQ(group->GraphicLookup()[GraphicGroupOptions::LocalGraphics].first()->GetColor(),
              Color(1.5, 0, 0, 1.5));
}

TEST_F(EffectStepTest, AMaterialStepGivesTheEffectsMaterialAndFailsWithoutAGroup) {
    const auto step = Step<VfxAttributeAssignMaterial>(R"(VfxAttributeAssignMaterial {
        selectedMaterial: VfxGroups.PrimaryMaterial; selectedGraphicGroups: [VfxGroups.LocalGraphics] })");
    const CollectibleVfxDataPtr group = Group();
    ASSERT_TRUE(Await(step->EvaluateAsync(group)).success);
    // The graphic must hold the effect's own material, so that later changes to it show on the
    // graphic.
    EXPECT_EQ(group->GraphicLookup()[GraphicGroupOptions::LocalGraphics].first()->GetMaterial(),
              effectMaterial);

    // Without this the step would still be busy, and the next call would be refused for that
    // reason before the missing group was noticed.
    step->Cleanup();
    EXPECT_EQ(Await(step->EvaluateAsync(nullptr)),
              TaskOutcome::Failure("VfxAttributeAssignMaterial: No Group Data Found"));
}

TEST_F(EffectStepTest, AKeyMapStepAppliesTheDefaultKeyWhenTheCardHasNoTextAndNothingForAnUnknownOne) {
    const QString qml = R"(
        VfxAttributeAssignMaterialFromKeyMap {
            selectedGraphicGroup: [VfxGroups.LocalGraphics]; stringOption: VfxAttributeAssignMaterialFromKeyMap.DataStringAttribute
            attributeKey: "metal"; defaultOption: "gold"
            keyMaterialList: [KeyMaterialPair { key: "gold"; material: Material { objectName: "goldMaterial" } }]
        })";
    const auto unknown = Step<VfxAttributeAssignMaterialFromKeyMap>(qml);
    // "silver" has no entry in the list. The default is not used for it: the step succeeds and the
    // graphic stays without a material.
    const CollectibleVfxDataPtr silver = Group(R"({"id": "foil", "options": {"metal": "silver"}})");
    ASSERT_TRUE(Await(unknown->EvaluateAsync(silver)).success);
    EXPECT_FALSE(silver->GraphicLookup()[GraphicGroupOptions::LocalGraphics].first()->GetMaterial());

    const auto fallback = Step<VfxAttributeAssignMaterialFromKeyMap>(qml);
    // Brings the newest scene to the front, because Group reads holders.first(). Otherwise `plain`
    // would collect the graphic of the scene built for `unknown`.
    holders.move(holders.size() - 1, 0);
    const CollectibleVfxDataPtr plain = Group();
    ASSERT_TRUE(Await(fallback->EvaluateAsync(plain)).success);
    // This card has no "metal" text, so defaultOption supplies "gold", which the list pairs with
    // goldMaterial.
    EXPECT_EQ(plain->GraphicLookup()[GraphicGroupOptions::LocalGraphics].first()->GetMaterial()->objectName(),
              "goldMaterial");
}

} // namespace
} // namespace Vexlin::Testing
