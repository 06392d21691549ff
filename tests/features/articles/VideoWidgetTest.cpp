/*
 * Checks that a video widget still wakes and keeps its own height when its scene names neither an
 * element to size nor an aspect fitter.
 */
#include "features/articles/presentation/widgets/VideoWidgetController.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using VideoWidget = EngineTest;

TEST_F(VideoWidget, AWidgetWithoutAnElementToSizeStillWakesAndKeepsItsSize) {
    const Ref<SceneObject> widget = Instantiate(R"(Item {
        width: 400; height: 300
        VideoPanelTemplate { id: player; anchors.fill: parent }
        Image { id: playMark; width: 2; height: 2 }
        Image { id: pauseMark; y: 200; width: 2; height: 2 }
        VideoWidgetController {
            videoPanel: player.panel
            playMarker: playMark
            pauseMarker: pauseMark
            aspectMode: VideoWidgetController.AdjustPreferredHeight
        }
    })");
    ASSERT_TRUE(widget->GetComponentInChildren<Articles::VideoWidgetController>());
    // The height is read only after frames have passed, so a resize made on waking or in the
    // layout would show.
    StepFrames(2);
    EXPECT_EQ(widget->Item()->height(), 300);
}

} // namespace
} // namespace Vexlin::Testing
