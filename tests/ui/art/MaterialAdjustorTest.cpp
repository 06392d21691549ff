/*
 * Checks which shader properties the adjustors write to a material, and when. Each test builds its
 * scene from text, fetches components from it, causes a write and reads the properties back. The
 * gradient and image adjustors are triggered directly with UpdateMaterial and their result is read
 * through InstancedMaterial. The animated property and the particle controller work from the frame
 * loop, so the tests step frames between changing an input and checking its effect.
 */
#include "ui/art/MaterialAdjustor.h"
#include "engine/controls/Image.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class MaterialAdjustorTest : public EngineTest {};

// The scene sets both color3 and color4, but with macColorCount 3 just _Color3 reaches the
// material, and the shader's own _Colorcount becomes 1.
TEST_F(MaterialAdjustorTest, AGradientAdjustorSetsOnlyTheColoursItCounts) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Image { id: art; objectName: "Art" }
        UiGradientMaterialAdjustor {
            graphics: [art]; assignedShader: "UiGradient"; macColorCount: 3; colorMasks: [UiGradientMaterialAdjustor.Green]
            blendMode: UiGradientMaterialAdjustor.Add; color3: "#ff0000"; color4: "#00ff00"
        }
        UiGradientMaterialAdjustor { objectName: "NoShader"; graphics: [art] } })");
    // Both adjustors sit on the same object and share the graphic. The lookup has to yield the one
    // with a shader, since the checks below need an instanced material.
    const Ref<UiGradientMaterialAdjustor> adjustor = root->GetComponent<UiGradientMaterialAdjustor>();
    adjustor->UpdateMaterial();
    const Ref<Material> material = adjustor->InstancedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(root->Find("Art")->GetComponent<Image>()->GetMaterial(), material);
    EXPECT_EQ(material->GetFloat("_Colorcount"), 1);
    EXPECT_EQ(material->GetColor("_Color3"), Color(1, 0, 0));
    // Contains tells a property that was never written from one written with some default colour,
    // which reading the colour could not.
    EXPECT_FALSE(material->Contains("_Color4"));
    EXPECT_EQ(material->GetVector("_ColorChannelMask"), QVector4D(0, 1, 0, 0));
    // Add sets both blend factors to 1, so source and destination are summed at full strength.
    EXPECT_EQ(material->GetFloat("_SrcBlend"), 1);
    EXPECT_EQ(material->GetFloat("_DstBlend"), 1);
    // A second update has to write into the existing instance. A new one would leave earlier
    // holders of the material with a stale copy.
    adjustor->UpdateMaterial();
    EXPECT_EQ(adjustor->InstancedMaterial(), material) << "made once";
}

// Choosing a greyscale mode replaces the stored weights themselves. Green stores (0, 1, 0, 1), and
// going back to None does not bring the earlier weights back.
TEST_F(MaterialAdjustorTest, AGreyscaleModeOverwritesTheWeightsForGood) {
    const Ref<UiImageBaseMaterialAdjustor> adjustor =
        Instantiate<UiImageBaseMaterialAdjustor>(R"(SceneObject {
        Image { id: art }
        UiImageBaseMaterialAdjustor {
            graphics: [art]; assignedShader: "UiImageBase"; greyscaleMode: UiImageBaseMaterialAdjustor.GreyscaleGreen
            invertModes: [UiImageBaseMaterialAdjustor.InvertAlpha]; setGreyScale: true
        } })");
    adjustor->UpdateMaterial();
    EXPECT_EQ(adjustor->InstancedMaterial()->GetVector("_GreyScaleWeights"), QVector4D(0, 1, 0, 1));
    EXPECT_EQ(adjustor->InstancedMaterial()->GetFloat("_InvertAlpha"), 1);
    EXPECT_EQ(adjustor->InstancedMaterial()->GetFloat("_InvertRed"), 0);
    adjustor->setProperty("greyscaleMode", int(UiImageBaseMaterialAdjustor::GreyscaleMode::None));
    adjustor->UpdateMaterial();
    EXPECT_EQ(adjustor->GreyscaleWeights(), QVector4D(0, 1, 0, 1));
}

TEST_F(MaterialAdjustorTest, AnAnimatedPropertyIsWrittenOnlyWhenItChanges) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        id: root
        property QtObject shared: Material { shader: "UiGradient"; property real _Add: 0.7 }
        AnimateMaterialProperty { property: "_Add"; materials: [root.shared] } })");
    const Ref<AnimateMaterialProperty> animated = root->GetComponent<AnimateMaterialProperty>();
    // The scene keeps the material in a plain QtObject property, so it is reached through the root
    // item's property and cast back to Material.
    auto* material = qobject_cast<Material*>(root->Item()->property("shared").value<QObject*>());
    StepFrames(2);
    EXPECT_FLOAT_EQ(material->GetFloat("_Add"), 0.7F) << "a value of 0 at the start is not applied";
    // Moving away from the starting value is what triggers the write, and one frame is enough for
    // it to reach the shared material.
    animated->setProperty("floatValue", 0.25);
    StepFrames(1);
    EXPECT_FLOAT_EQ(material->GetFloat("_Add"), 0.25F);
}

TEST_F(MaterialAdjustorTest, ParticlesFadeWithTheirCanvasGroupAndStopWhileItIsInvisible) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        CanvasGroup { id: group; alpha: 0.5 }
        SpaceObject {
            objectName: "Sparks"
            ParticleSystem { id: sparks; rate: 5; materials: Material { shader: "SoftDot"; property color _Color: "#80ff8000" } }
        }
        SpaceObject {
            objectName: "Glow"
            ParticleSystem { id: glow; rate: 5; materials: Material { shader: "SoftDot"; property color _Tint: "#ffffffff" } }
        }
        UiGroupParticleSystemController {
            canvasGroup: group
            particleGroups: [
                UiGroupParticleSystemGroup { particles: [sparks] },
                UiGroupParticleSystemGroup {
                    particles: [glow]; option: UiGroupParticleSystemGroup.Additive
                    overrideMaterialProperty: true; overrideMaterialPropertyName: "_Tint"
                }]
        } })");
    const Ref<CanvasGroup> group = root->GetComponent<CanvasGroup>();
    const Ref<ParticleSystem> sparks = root->Find("Sparks")->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> glow = root->Find("Glow")->GetComponent<ParticleSystem>();
    const Ref<Material> spark = sparks->GetMaterials().first();
    const Ref<Material> tint = glow->GetMaterials().first();
    // Taken before any frame runs, so it is the colour written in the scene and not one already
    // faded.
    const Color sparkBase = spark->GetColor("_Color");

    StepFrames(2);
    // The group already stands at 0.5 when the controller starts, yet the colour is not halved:
    // the controller acts on a change of alpha.
    EXPECT_EQ(spark->GetColor("_Color"), sparkBase) << "an alpha that never changes leaves the base colours";

    group->SetAlpha(0);
    StepFrames(1);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_FALSE(glow->IsPlaying());

    // Coming back from 0 shows that fades do not build on each other. Scaling the last faded
    // colour would stay at 0, while scaling the base alpha of 128/255 by 0.25 gives about 0.125.
    group->SetAlpha(0.25F);
    StepFrames(1);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_EQ(spark->GetColor("_Color"), sparkBase.WithAlpha(sparkBase.a * 0.25F))
        << "from the recorded base";
    EXPECT_EQ(tint->GetColor("_Tint"), Color(0.25F, 0.25F, 0.25F, 1))
        << "additive dims the colour, not the alpha";
}

} // namespace
} // namespace Vexlin::Testing
