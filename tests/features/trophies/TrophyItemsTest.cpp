/*
 * Creates trophies through the factory and through a generator field, then checks which parts the
 * resulting objects have and which values the field refuses. The fixture puts the factory template
 * and an empty slot into one scene, and the tests build their trophies under that slot. Frames are
 * stepped between asking for a trophy and looking at it, as its parts are loaded over frames.
 */
#include "features/trophies/presentation/TrophyItems.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Trophies {
namespace {

class TrophyItemsTest : public Testing::ToolkitTest {
protected:
    // The factory is reached through Instance, so the scene holding its template has to be shown
    // first. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        Show(
            R"(Item { anchors.fill: parent; TrophyFactoryTemplate {} Item { id: slot; objectName: "Slot"; width: 360; height: 440 } })");
        factory = TrophyFactory::Instance();
        ASSERT_TRUE(factory);
    }

    // The id follows from the name, so Champion becomes t-Champion. Two calls with one name give
    // separate models with equal ids.
    static std::shared_ptr<TrophyModel> Trophy(const QString& name) {
        TrophyDefinition definition;
        definition.Id = "t-" + name;
        definition.DisplayName = name;
        return std::make_shared<TrophyModel>(definition);
    }

    Ref<TrophyFactory> factory;
};

TEST_F(TrophyItemsTest, ATrophyShowsItsPictureOnItsFaceAndItsThumbnailInAList) {
    auto full = std::make_shared<TrophyCreationData>();
    // The size decides the face: Normal brings the picture, while the default creation data used
    // further down brings the thumbnail.
    full->Size = Templates::TemplateSize::Normal;
    const Ref<TrophyController> trophy = factory->Create(Trophy("First pack"), full, Named("Slot"));
    ASSERT_TRUE(trophy);
    StepFrames(3);
    EXPECT_TRUE(trophy->FinishedLoading());
    // The picture carries the name on its plate; a screen that shows the trophy large names it itself.
    EXPECT_TRUE(trophy->Object()->FindDescendant("TrophyPicture"));
    EXPECT_FALSE(trophy->Object()->FindDescendant("TrophyName"));
    EXPECT_FALSE(trophy->GetView()->GetSubView("back"));
    factory->Destroy(trophy);

    const Ref<TrophyController> small =
        factory->Create(Trophy("Collector"), std::make_shared<TrophyCreationData>(), Named("Slot"));
    StepFrames(3);
    EXPECT_TRUE(small->Object()->FindDescendant("TrophyThumbnail"));
    EXPECT_FALSE(small->Object()->FindDescendant("TrophyName"));
}

TEST_F(TrophyItemsTest, TheGeneratorFieldShowsOnlyTrophies) {
    const Ref<SceneObject> holder =
        Instantiate("Item { width: 360; height: 440; TrophyGeneratorPropertyField {} }", Named("Slot"));
    const auto field = holder->GetComponent<TrophyGeneratorPropertyField>();
    // A refusal is complete at once and its result is read without stepping a frame; the accepted
    // trophy below gets two frames first.
    const TaskOutcome refused = field->SetValue(Value("not a trophy")).Result();
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.error, "Cannot generate trophy, value is not a TrophyModel!");
    EXPECT_FALSE(field->Trophy());

    const Task<TaskOutcome> shown = field->SetValue(Value(Trophy("Champion")));
    StepFrames(2);
    EXPECT_TRUE(shown.Result().success);
    ASSERT_TRUE(field->Trophy());
    EXPECT_TRUE(field->Trophy()->Object()->IsChildOf(holder));
    field->Cleanup();
    EXPECT_FALSE(field->Trophy());
    // Cleaning up a field that is already empty must do no harm.
    field->Cleanup();

    // A trophy celebration step shows the trophy it celebrates.
    const TrophyModelPtr celebrated = Trophy("Champion");
    const Task<TaskOutcome> step = field->SetValue(
        Value(std::make_shared<Redemption::TrophyRedemptionSequenceData>("Trophy", QString(), celebrated)));
    StepFrames(2);
    EXPECT_TRUE(step.Result().success);
    ASSERT_TRUE(field->Trophy());
    // Compares with the very model put into the step, so a second model with the same name would
    // not pass.
    EXPECT_EQ(field->Trophy()->GetModel(), celebrated);
    // A celebration step without a trophy is refused with the same error as a plain string.
    const TaskOutcome empty = field
                                  ->SetValue(Value(std::make_shared<Redemption::TrophyRedemptionSequenceData>(
                                      "Trophy", QString(), nullptr)))
                                  .Result();
    EXPECT_EQ(empty.error, "Cannot generate trophy, value is not a TrophyModel!");
    field->Cleanup();
}

} // namespace
} // namespace Vexlin::Trophies
