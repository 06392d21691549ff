/*
 * Builds packs through PackFactory in a real scene and checks which parts appear for which
 * creation data. The scene holds the factory's template and an empty slot, and each pack is
 * destroyed before the next one is put into that slot.
 */
#include "features/packs/presentation/PackItems.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Packs {
namespace {

class PackItemsTest : public Testing::ToolkitTest {
protected:
    void SetUp() override {
        // The factory comes from the PackFactoryTemplate in this scene, so Instance() may be asked
        // only after Show().
        Show(
            R"(Item { anchors.fill: parent; PackFactoryTemplate {} Item { id: slot; objectName: "Slot"; width: 360; height: 520 } })");
        factory = PackFactory::Instance();
        ASSERT_TRUE(factory);
    }

    static std::shared_ptr<PackDefinitionModel> Pack() {
        auto pack = std::make_shared<PackDefinitionModel>();
        pack->id = "pack-premier";
        pack->EnglishName = "Premier";
        return pack;
    }

    Ref<PackFactory> factory;
};

TEST_F(PackItemsTest, APackShowsItsWrapperInFrontAndItsBackOnlyWhenItMayTurn) {
    auto turning = std::make_shared<PackCreationData>();
    turning->Size = Templates::TemplateSize::Normal;
    turning->AllowRotation = true;
    const Ref<PackController> pack = factory->Create(Pack(), turning, Named("Slot"));
    ASSERT_TRUE(pack);
    // Gives the pack a few frames to load; its parts are looked up only after that.
    StepFrames(3);
    EXPECT_TRUE(pack->FinishedLoading());
    EXPECT_TRUE(pack->Object()->FindDescendant("PackWrapper"));
    EXPECT_TRUE(pack->GetView()->GetSubView("back"));
    Screenshot("packs/pack-front");
    factory->Destroy(pack);

    auto still = std::make_shared<PackCreationData>();
    still->Size = Templates::TemplateSize::Normal;
    // AllowRotation was left unset, so this pack can never show its back and none is built.
    const Ref<PackController> flat = factory->Create(Pack(), still, Named("Slot"));
    StepFrames(3);
    EXPECT_FALSE(flat->GetView()->GetSubView("back"));
    factory->Destroy(flat);

    // Default creation data picks the thumbnail, which is shown in place of the full wrapper.
    const Ref<PackController> small =
        factory->Create(Pack(), std::make_shared<PackCreationData>(), Named("Slot"));
    StepFrames(3);
    EXPECT_TRUE(small->Object()->FindDescendant("PackThumbnail"));
    EXPECT_FALSE(small->Object()->FindDescendant("PackWrapper"));
}

} // namespace
} // namespace Vexlin::Packs
