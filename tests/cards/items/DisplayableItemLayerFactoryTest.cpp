#include "cards/items/DisplayableItemLayerController.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace DisplayableItems;

class DisplayableItemLayerFactoryTest : public ToolkitTest {
protected:
    /// A canvas with a layer factory whose looks for the running edition are `looks`, the body of a template
    /// group, and `beside` after the factory.
    Ref<DisplayableItemLayerFactory> MakeFactory(const QString& looks, const QString& beside = {}) {
        root = Instantiate(QString(R"(
            Canvas {
                DisplayableItemLayerFactory {
                    appTemplateGroups: [LayerAppTemplateGroup {
                        app: "%1"
                        templateGroup: DisplayableItemLayerTemplateGroup { %2 }
                    }]
                }
                %3
            })")
                               .arg(GameConfig::AppString(), looks, beside));
        return DisplayableItemLayerFactory::Instance();
    }
};

// The factory wakes with the boot scene, before the first frame, which must not wait for the looks' files: a
// broken look is reported once the first frames have gone, and a layer asked for sooner reads its own look.
TEST_F(DisplayableItemLayerFactoryTest, ReadsTheLooksAfterTheFirstFramesOrWhenALayerIsAskedSooner) {
    const Ref<DisplayableItemLayerFactory> factory = MakeFactory(R"(
        countLayerTemplates: [LayerTemplatePair { key: "default"; value: "NoSuchLayerTemplate" }]
        statusLayerTemplates: [LayerTemplatePair { key: "default"; value: "StatusLayerTemplate" }])");
    const Ref<DisplayableItemLayer> status = factory->Create(LayerType::Status, "default", root);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->GetComponent<DisplayableItemStatusLayer>());
    EXPECT_TRUE(factory->Makes(status, LayerType::Status, "default"));

    ExpectProblem("NoSuchLayerTemplate");
    StepFrames(3);
}

// Asked of every layer an item keeps, at each of its builds.
TEST_F(DisplayableItemLayerFactoryTest, TellsWhetherALayerIsMadeFromTheLookThatItsTypeAndKeyNameNow) {
    const QString looks = R"(
        countLayerTemplates: [
            LayerTemplatePair { key: "default"; value: "CountLayerTemplate" },
            LayerTemplatePair { key: "other"; value: "NeedLayerTemplate" }
        ])";
    // Beside the factory, the looks that its edition reads later, and a second factory of the same looks.
    const Ref<DisplayableItemLayerFactory> factory =
        MakeFactory(looks, QString(R"(
        DisplayableItemLayerTemplateGroup {
            objectName: "Later"
            countLayerTemplates: [LayerTemplatePair { key: "default"; value: "NeedLayerTemplate" }]
        }
        DisplayableItemLayerFactory {
            appTemplateGroups: [LayerAppTemplateGroup {
                app: "%1"
                templateGroup: DisplayableItemLayerTemplateGroup { %2 }
            }]
        })")
                               .arg(GameConfig::AppString(), looks));
    const Ref<DisplayableItemLayer> count = factory->Create(LayerType::Count, "default", root);
    ASSERT_TRUE(count);
    EXPECT_TRUE(factory->Makes(count, LayerType::Count, "default"));
    EXPECT_FALSE(factory->Makes(count, LayerType::Count, "other"));
    EXPECT_FALSE(factory->Makes(count, LayerType::Status, "default"));

    // Nor does it vouch for a layer that another factory handed out, from a look of the same name.
    Ref<DisplayableItemLayerFactory> another;
    for (DisplayableItemLayerFactory* found : root->Item()->findChildren<DisplayableItemLayerFactory*>()) {
        if (found != factory.Get()) {
            another = found;
        }
    }
    ASSERT_TRUE(another);
    const Ref<DisplayableItemLayer> theirs = another->Create(LayerType::Count, "default", root);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(another->Makes(theirs, LayerType::Count, "default"));
    EXPECT_FALSE(factory->Makes(theirs, LayerType::Count, "default"));

    // Given back, a layer is no longer the factory's to vouch for, though the look is the same.
    const Ref<DisplayableItemLayer> other = factory->Create(LayerType::Count, "default", root);
    ASSERT_TRUE(other);
    factory->DestroyLayer(other);
    EXPECT_FALSE(factory->Makes(other, LayerType::Count, "default"));

    // Once the key names another look, a layer made before is not made from it; one made after is.
    const auto later = root->Item()->findChild<DisplayableItemLayerTemplateGroup*>("Later");
    ASSERT_TRUE(later);
    factory->ConfigAddAppTemplate(GameConfig::App(), Ref<DisplayableItemLayerTemplateGroup>(later));
    factory->InitializeTemplates();
    EXPECT_FALSE(factory->Makes(count, LayerType::Count, "default"));
    const Ref<DisplayableItemLayer> need = factory->Create(LayerType::Count, "default", root);
    ASSERT_TRUE(need);
    EXPECT_NE(need, count);
    EXPECT_TRUE(factory->Makes(need, LayerType::Count, "default"));
}

// A list at rest makes spares ahead, so that an item in a busy frame takes one rather than making it.
TEST_F(DisplayableItemLayerFactoryTest, MakesSparesUpToTheNumberAskedForAndTheNextItemsTakeThemUp) {
    const Ref<DisplayableItemLayerFactory> factory = MakeFactory(R"(
        countLayerTemplates: [LayerTemplatePair { key: "default"; value: "CountLayerTemplate" }])");
    EXPECT_FALSE(factory->MakeSpare(LayerType::Count, "other", 1)) << "no look, no spare";
    EXPECT_FALSE(factory->MakeSpare(LayerType::Count, "default", 0));
    EXPECT_TRUE(factory->MakeSpare(LayerType::Count, "default", 2));
    EXPECT_TRUE(factory->MakeSpare(LayerType::Count, "default", 2));
    EXPECT_FALSE(factory->MakeSpare(LayerType::Count, "default", 2));
    EXPECT_EQ(factory->SpareCount(LayerType::Count, "default"), 2);
    const QList<Ref<DisplayableItemCountLayer>> spares =
        root->GetComponentsInChildren<DisplayableItemCountLayer>(Inactive::Include);
    ASSERT_EQ(spares.size(), 2);
    // It waits as the first take would leave it, so that a take in a busy frame does nothing for the first
    // time: placed by code rather than by QML's anchors, and its badge hidden until a build shows it in its
    // place, with the rectangle by which its attach places it made.
    for (const Ref<DisplayableItemCountLayer>& spare : spares) {
        EXPECT_FALSE(spare->Object()->IsActive()) << "a spare waits hidden";
        const Ref<RectTransform> rect = RectTransform::Of(spare.As<QObject>());
        EXPECT_TRUE(rect->IsPlacedByCode(Axis::Horizontal) && rect->IsPlacedByCode(Axis::Vertical));
        const QList<Ref<OrderedAttachPanelWidget>> widgets =
            spare->Object()->GetComponentsInChildren<OrderedAttachPanelWidget>(Inactive::Include);
        ASSERT_EQ(widgets.size(), 1);
        EXPECT_FALSE(widgets.first()->Object()->IsActive()) << "its badge waits hidden too";
        EXPECT_TRUE(
            widgets.first()->Object()->Item()->findChild<RectTransform*>({}, Qt::FindDirectChildrenOnly));
    }

    const Ref<SceneObject> item = Instantiate("Item { width: 100; height: 140 }", root);
    const Ref<DisplayableItemLayer> taken = factory->Create(LayerType::Count, "default", item);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(spares.contains(taken.As<DisplayableItemCountLayer>())) << "a spare is taken, none made";
    EXPECT_EQ(factory->SpareCount(LayerType::Count, "default"), 1);
    EXPECT_EQ(taken->Object()->Item()->parentItem(), item->Item());
    EXPECT_TRUE(taken->Object()->IsActiveInTree());
    EXPECT_TRUE(factory->Makes(taken, LayerType::Count, "default"));
    EXPECT_EQ(taken->Object()->Item()->size(), item->Item()->size()) << "it covers its item";

    // Given back, it waits with the other; the looks read anew let both go.
    factory->DestroyLayer(taken);
    EXPECT_EQ(factory->SpareCount(LayerType::Count, "default"), 2);
    factory->InitializeTemplates();
    EXPECT_EQ(factory->SpareCount(LayerType::Count, "default"), 0);
}

} // namespace
} // namespace Vexlin::Testing
