#include "features/feed/presentation/panel/CommentEntryView.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostView.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// Feed templates that leave out their optional parts still wake.
using TimelinePostView = EngineTest;
using FeedSortFilter = EngineTest;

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

TEST_F(FeedSortFilter, AControllerWithoutItsButtonStillWakesAndIsShownAndHiddenByItsOwner) {
    const Ref<SceneObject> host = Instantiate("Item { FeedSortFilterController {} }");
    const Ref<Feed::FeedSortFilterController> controller =
        host->GetComponentInChildren<Feed::FeedSortFilterController>();
    ASSERT_TRUE(controller);
    StepFrames(2);
    controller->Show();
    controller->Hide();
    EXPECT_TRUE(controller->Object()->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
