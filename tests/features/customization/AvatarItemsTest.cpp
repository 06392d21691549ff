/*
 * Builds avatars through the factory that the scene's template provides and puts them into a slot
 * item. A real definition, the empty definition and a null customization are tried in turn,
 * covering the built view, loading and refusal.
 */
#include "features/customization/presentation/AvatarItems.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Customization {
namespace {

class AvatarItemsTest : public Testing::ToolkitTest {
protected:
    void SetUp() override {
        // The scene comes first because it holds the factory template; Instance() is asked for
        // only once that is in place. The slot gives created avatars a parent with a real size.
        Show(
            R"(Item { anchors.fill: parent; AvatarFactoryTemplate {} Item { id: slot; objectName: "Slot"; width: 320; height: 320 } })");
        factory = AvatarFactory::Instance();
        ASSERT_TRUE(factory);
    }

    Ref<AvatarFactory> factory;
};

TEST_F(AvatarItemsTest, AnAvatarIsBuiltFromItsDefinitionAndTheEmptyOneLoadsAtOnce) {
    CustomizationDefinitionData data{
        .Id = "ab", .Name = "Abbey", .CustomizationType = "avatar", .Data = "{}"};
    auto avatar =
        std::make_shared<AvatarCustomizationDefinition>(std::make_shared<CustomizationDefinitionData>(data));
    auto full = std::make_shared<AvatarCreationData>();
    full->Size = Templates::TemplateSize::Normal;
    const Ref<AvatarController> item = factory->Create(avatar, full, Named("Slot"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->GetView()->GetSubView("front"));
    factory->Destroy(item);

    // Empty() hands out a pointer to const while Create takes a mutable one, hence the cast.
    const Ref<AvatarController> empty = factory->Create(
        std::const_pointer_cast<AvatarCustomizationDefinition>(AvatarCustomizationDefinition::Empty()),
        std::make_shared<AvatarCreationData>(), Named("Slot"));
    EXPECT_TRUE(empty->Object()->FindDescendant("AvatarThumbnail"));
    StepFrames();
    EXPECT_TRUE(empty->LoadedSuccessfully());

    // The expected message is registered before the call that logs it. The null below is typed so
    // that it selects the overload taking a ProfileCustomization.
    ExpectProblem("Failed to generate avatar, customization is null!");
    EXPECT_FALSE(factory->Create(std::shared_ptr<const ProfileCustomization>(), full, Named("Slot")));
}

} // namespace
} // namespace Vexlin::Customization
