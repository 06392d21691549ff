#include "ui/art/MaterialAdjustor.h"
#include "engine/controls/Image.h"
#include "engine/rendering/Material.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class MaterialAdjustorTest : public EngineTest {};

TEST_F(MaterialAdjustorTest, AGradientAdjustorSetsOnlyTheColoursItCounts) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Image { id: art; objectName: "Art" }
        UiGradientMaterialAdjustor {
            graphics: [art]; assignedShader: "UiGradient"; macColorCount: 3; colorMasks: [UiGradientMaterialAdjustor.Green]
            blendMode: UiGradientMaterialAdjustor.Add; color3: "#ff0000"; color4: "#00ff00"
        }
        UiGradientMaterialAdjustor { objectName: "NoShader"; graphics: [art] } })");
    const Ref<UiGradientMaterialAdjustor> adjustor = root->GetComponent<UiGradientMaterialAdjustor>();
    adjustor->UpdateMaterial();
    const Ref<Material> material = adjustor->InstancedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(root->Find("Art")->GetComponent<Image>()->GetMaterial(), material);
    EXPECT_EQ(material->GetFloat("_Colorcount"), 1);
    EXPECT_EQ(material->GetColor("_Color3"), Color(1, 0, 0));
    EXPECT_FALSE(material->Contains("_Color4"));
    EXPECT_EQ(material->GetVector("_ColorChannelMask"), QVector4D(0, 1, 0, 0));
    EXPECT_EQ(material->GetFloat("_SrcBlend"), 1);
    EXPECT_EQ(material->GetFloat("_DstBlend"), 1);
    adjustor->UpdateMaterial();
    EXPECT_EQ(adjustor->InstancedMaterial(), material) << "made once";
}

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
    auto* material = qobject_cast<Material*>(root->Item()->property("shared").value<QObject*>());
    StepFrames(2);
    EXPECT_FLOAT_EQ(material->GetFloat("_Add"), 0.7F) << "a value of 0 at the start is not applied";
    animated->setProperty("floatValue", 0.25);
    StepFrames(1);
    EXPECT_FLOAT_EQ(material->GetFloat("_Add"), 0.25F);
}

} // namespace
} // namespace Vexlin::Testing
