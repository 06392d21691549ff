#include "features/feed/presentation/panel/CommentEntryView.h"
#include "features/feed/presentation/panel/FeedController.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostView.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// Feed templates that leave out their optional parts still wake.
using TimelinePostView = EngineTest;
using FeedSortFilter = EngineTest;
using FeedPanel = EngineTest;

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

// A panel may have no view, and a view may lack its button, pull to refresh and messages: each step that
// needs one is passed over.
TEST_F(FeedPanel, APanelWithoutItsViewAndAViewWithoutItsPartsStillWake) {
    const Ref<SceneObject> host = Instantiate(R"(Item {
        FeedController { feedList: list }
        FeedList { id: list; scrollView: posts }
        RecycleListTemplate { id: posts; cellTemplate: PostCellTemplate {} }
        FeedView {}
    })");
    const Ref<Feed::FeedController> controller = host->GetComponentInChildren<Feed::FeedController>();
    const Ref<Feed::FeedView> view = host->GetComponentInChildren<Feed::FeedView>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(view);
    StepFrames(2);
    controller->TogglePostButtonVisibility(true);
    EXPECT_FALSE(controller->RequestFeed(false)) << "nothing to bind yet";
    view->TogglePostButtonVisibility(true);
    view->ToggleTradePostButtonInteractable(false);
    view->TogglePullToRefreshPanel(true);
    view->SetMessageType(Feed::FeedView::MessageType::FailedToFind);
    EXPECT_EQ(view->CurrentMessage(), Feed::FeedView::MessageType::NoMessage);
}

} // namespace
} // namespace Vexlin::Testing
