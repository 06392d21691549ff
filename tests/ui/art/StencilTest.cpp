/*
 * Checks that a stencil image gives its graphic a material copy carrying the stencil settings, and
 * that switching the holder off and on replaces that copy without leaving the old one behind.
 */
#include "engine/controls/Image.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ShaderProperties.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/art/SetStencil.h"

namespace Vexlin::Testing {
namespace {

using StencilTest = ToolkitTest;

TEST_F(StencilTest, AStencilImageKeepsOneOwnCopyWithItsSettings) {
    Show(R"(Item { objectName: "holder"
        Image { id: art; objectName: "art"; width: 100; height: 100 }
        SetStencilImage { graphic: art; ref: 2; compare: 3; pass: 0; alphaClip: false }
    })");
    StepFrames(3);
    const Ref<Image> art = Named<Image>("art");
    const Ref<Material> first = art->GetMaterial();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetInt(ShaderProperties::StencilReference), 2);
    EXPECT_EQ(first->GetInt(ShaderProperties::StencilComparison), 3);
    EXPECT_EQ(first->GetInt(ShaderProperties::AlphaClip), 0);

    Named("holder")->SetActive(false);
    Named("holder")->SetActive(true);
    StepFrames(3);
    EXPECT_TRUE(art->GetMaterial());
    // Enabling again makes a fresh copy, and the settings have to be written to it anew.
    EXPECT_NE(art->GetMaterial(), first);
    // The reference turns false once its material is destroyed, so a leaked copy would fail here.
    EXPECT_FALSE(first) << "the earlier copy is gone";
    EXPECT_EQ(art->GetMaterial()->GetInt(ShaderProperties::StencilReference), 2);
}

} // namespace
} // namespace Vexlin::Testing
