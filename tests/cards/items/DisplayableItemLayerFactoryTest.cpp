#include "cards/items/DisplayableItemLayerController.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace DisplayableItems;
using DisplayableItemLayerFactoryTest = ToolkitTest;

// The factory wakes with the boot scene, before the first frame, which must not wait for the looks' files: a
// broken look is reported once the first frames have gone, and a layer asked for sooner reads its own look.
TEST_F(DisplayableItemLayerFactoryTest, ReadsTheLooksAfterTheFirstFramesOrWhenALayerIsAskedSooner) {
    root = Instantiate(QString(R"(
        Canvas {
            DisplayableItemLayerFactory {
                appTemplateGroups: [LayerAppTemplateGroup {
                    app: "%1"
                    templateGroup: DisplayableItemLayerTemplateGroup {
                        countLayerTemplates: [LayerTemplatePair { key: "default"; value: "NoSuchLayerTemplate" }]
                        statusLayerTemplates: [LayerTemplatePair { key: "default"; value: "StatusLayerTemplate" }]
                    }
                }]
            }
        })")
                           .arg(GameConfig::AppString()));
    const Ref<DisplayableItemLayerFactory> factory = DisplayableItemLayerFactory::Instance();
    const Ref<DisplayableItemLayer> status = factory->Create(LayerType::Status, "default", root);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->GetComponent<DisplayableItemStatusLayer>());
    EXPECT_TRUE(factory->Makes(status, LayerType::Status, "default"));

    ExpectProblem("NoSuchLayerTemplate");
    StepFrames(3);
}

} // namespace
} // namespace Vexlin::Testing
