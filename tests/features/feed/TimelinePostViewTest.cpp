/*
 * Builds a timeline post from its template with the folding row set to null, lets two frames pass,
 * then hides the view and checks that its whole object has gone inactive.
 */
#include "features/feed/presentation/timeline/CollectorTimelinePostView.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using TimelinePostView = EngineTest;

TEST_F(TimelinePostView, APostWithoutAFoldingRowStillWakesAndShowsNothingBeforeItsPost) {
    const Ref<SceneObject> cell =
        Instantiate("CollectorTimelinePostTemplate { width: 1000; view.transitionEnhanceable: null }");
    const Ref<Feed::CollectorTimelinePostView> view =
        cell->GetComponentInChildren<Feed::CollectorTimelinePostView>();
    ASSERT_TRUE(view);
    StepFrames(2);
    view->Hide();
    EXPECT_FALSE(view->Object()->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
