/*
 * Checks which texture the setter puts into a shader property, and with which wrap modes, when the
 * mask is present or missing. WithMask supplies the effect data, Both the targets, and the
 * material shows the result after Apply. A missing mask only warns, while missing group data or
 * targets make Apply fail.
 */
#include "cards/effects/setters/ShaderTextureSetter.h"
#include "tests/cards/effects/EffectFixture.h"

namespace Vexlin::Testing {
namespace {

class TextureSetterTest : public EffectFixture {
protected:
    /// Effect data made in the app, whose primary mask already holds a texture.
    CollectibleVfxDataPtr WithMask(const TexturePtr& mask, ValueMap attributes = {}) {
        const auto definition = std::make_shared<const CollectibleVfxDefinitionModel>(
            "masked", 1, QList<VfxDataColorPair>{}, QList<VfxDataTexture2DPair>{}, std::move(attributes));
        auto data = std::make_shared<VfxDataModel>(
            0, definition, QList<VfxDataTexture2DPair>{{VfxImageDataKey::Primary, mask}});
        return std::make_shared<CollectibleVfxData>(nullptr, nullptr, nullptr, data);
    }

    static TexturePtr Picture() {
        QImage image(4, 4, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        return Texture::FromImage(image);
    }
};

TEST_F(TextureSetterTest, AMaskThatHoldsATextureIsWrittenWithItsWrapModesAndTellsNoListener) {
    const auto setter = Make<ShaderTextureSetter>(R"(ShaderTextureSetter {
        shaderProperty: "_Mask"; textureOption: ShaderTextureSetter.DataMask
        defaultWrapUOption: ShaderTextureSetter.Clamp; useAttributeKeyForWrap: true; attributeWrapVKey: "wrap_v"
    })");
    int heard = 0;
    setter->OnTextureStored.Add(setter.Get(), [&](const TexturePtr&) { ++heard; });
    const TexturePtr mask = Picture();
    ASSERT_TRUE(Apply(setter, Both(), WithMask(mask, {{"wrap_v", "Mirror"}})).success);
    EXPECT_EQ(material->GetTexture("_Mask"), mask);
    // No attribute key is given for U, so it takes the setter's Clamp; V is read from the
    // attribute wrap_v, which says Mirror. The modes are set on the texture itself, so whoever
    // shares it gets them too.
    EXPECT_EQ(mask->WrapModeU(), TextureWrapMode::Clamp);
    EXPECT_EQ(mask->WrapModeV(), TextureWrapMode::Mirror);
    EXPECT_EQ(heard, 0);
}

TEST_F(TextureSetterTest, AMissingMaskFallsBackToTheSettersOwnTextureWithAWarning) {
    const auto setter = Make<ShaderTextureSetter>(R"(ShaderTextureSetter {
        shaderProperty: "_Mask"; textureOption: ShaderTextureSetter.DataMask; dataKey: 1
    })");
    const TexturePtr own = Picture();
    setter->SetValue(own);
    // The data holds only the primary mask, so data key 1 finds none and the setter's own texture
    // steps in.
    ExpectProblem("ShaderTextureSetter failed to get mask texture for ''");
    ASSERT_TRUE(Apply(setter, Both(), WithMask(Picture())).success);
    EXPECT_EQ(material->GetTexture("_Mask"), own);

    setter->SetValue(nullptr);
    ExpectProblem("ShaderTextureSetter failed to get mask texture for ''");
    // New targets are needed, since the earlier material already holds _Mask. With neither a mask
    // nor a texture of its own the setter still succeeds, but leaves the property unwritten.
    const ShaderSetterDataPtr untouched = Both();
    ASSERT_TRUE(Apply(setter, untouched, WithMask(Picture())).success);
    EXPECT_FALSE(material->Contains("_Mask"));
}

TEST_F(TextureSetterTest, WithoutItsTargetsOrGroupDataTheSetterFails) {
    const auto setter = Make<ShaderTextureSetter>("ShaderTextureSetter { shaderProperty: \"_Mask\" }");
    EXPECT_EQ(Apply(setter, Both(), nullptr).error, "No Group Data Found for Texture Setter");
    EXPECT_TRUE(Apply(setter, Targets({}), Foil()).error.startsWith("Failed to apply texture, groupData = "));
    // Neither Apply above succeeded, and the update reports false even though it is given both
    // targets and data.
    EXPECT_FALSE(setter->SetterUpdate(*Both(), Foil()));
}

} // namespace
} // namespace Vexlin::Testing
