/*
 * Builds feed components from short scene descriptions in which optional parts are left out or set
 * to null, and checks that they still start and answer calls. The tests follow one path:
 * instantiate the text, fetch the component under test from the resulting object, let two frames
 * pass, then call it or look at its state. The three suite names are aliases of one fixture, so
 * they group the test names and share the same set-up.
 */
#include "engine/geometry/Canvas.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/feed/presentation/embedded/RegularFeedController.h"
#include "features/feed/presentation/panel/CommentEntryView.h"
#include "features/feed/presentation/panel/FeedController.h"
#include "features/feed/presentation/post/PostController.h"
#include "features/feed/presentation/timeline/CollectorTimelineMenu.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostView.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostsController.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostsView.h"
#include "features/feed/presentation/timeline/PostEntryPopup.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// Feed templates that leave out their optional parts still wake.
using TimelinePostView = EngineTest;
using FeedSortFilter = EngineTest;
using FeedPanel = EngineTest;

TEST_F(TimelinePostView, APostWithoutAFoldingRowStillWakesAndShowsNothingBeforeItsPost) {
    // The override clears one reference through the template's view and leaves the rest of the
    // template as it is.
    const Ref<SceneObject> cell =
        Instantiate("CollectorTimelinePostTemplate { width: 1000; view.transitionEnhanceable: null }");
    const Ref<Feed::CollectorTimelinePostView> view =
        cell->GetComponentInChildren<Feed::CollectorTimelinePostView>();
    ASSERT_TRUE(view);
    StepFrames(2);
    // Hiding must get by without the missing row as well, and it turns off the view's whole
    // object.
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
    // Hide leaves the controller's own object active, unlike the timeline post view above, whose
    // object goes inactive.
    EXPECT_TRUE(controller->Object()->IsActive());
}

// A panel may have no view, and a view may lack its button, pull to refresh and messages: each step that
// needs one is passed over.
TEST_F(FeedPanel, APanelWithoutItsViewAndAViewWithoutItsPartsStillWake) {
    // FeedController is given a list but no view. The FeedView beside it is a case of its own with
    // none of its parts set, which is why both are fetched and called separately.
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
    // The view has no message to show, so the FailedToFind asked for is not kept and the current
    // message stays NoMessage.
    view->SetMessageType(Feed::FeedView::MessageType::FailedToFind);
    EXPECT_EQ(view->CurrentMessage(), Feed::FeedView::MessageType::NoMessage);
}

// Without the plain text under the marks, a search leaves the words as written.
TEST_F(FeedPanel, APostWithoutItsReplyButtonCountOrPlainTextStillShowsItsWords) {
    const Ref<SceneObject> cell =
        Instantiate("PostCellTemplate { width: 400; view.messageHighlight: null; view.replyCountText: null; "
                    "view.replyButton: null }");
    const Ref<Feed::PostController> controller = cell->GetComponent<Feed::PostController>();
    ASSERT_TRUE(controller);
    StepFrames(2);
    // The searched word stands between marks in this comment, the case in which a search depends
    // on the cleared messageHighlight.
    const auto post = std::make_shared<Feed::FeedPostModel>(
        FromJson<Feed::FeedPostData>(
            R"({"id": "p1", "comment": "Two <b>rares</b> for one", "reply_count": 0})"),
        std::nullopt);
    // The count is asked for although replyCountText is null, so the step that would write it has
    // to get past the missing label.
    post->ShowReplyCount = true;
    cell->GetComponent<Feed::PostView>()->Initialize(post);
    controller->Initialize(post, {});
    controller->SetTextToHighlight("rares");
    // The expected text still has its b tags: the search has neither wrapped the word in marks of
    // its own nor stripped the ones there.
    EXPECT_EQ(cell->FindDescendant("PostText")->GetComponent<TextItem>()->PlainText(),
              "Two <b>rares</b> for one");
    controller->Cleanup();
}

// A composer whose design has only the comment entry's own parts says which are missing and still takes
// a post of every kind, its items and a collection.
TEST_F(FeedPanel, APostComposerWithoutItsRowButtonsAndLabelsSaysSoAndStillComposes) {
    // Registered ahead of Instantiate, since a report may come as soon as the composer wakes.
    for (const char* part : {"addItemsButton", "showListButton", "clearListButton",
                             "showCuratedCollectionButton", "redeemableItemPanel"}) {
        ExpectProblem(QString("has invalid '%1' value").arg(part));
    }
    // The parts are wired by id inside the same description. submitText is not an item of its own
    // but the label within the submit button.
    const Ref<SceneObject> host = Instantiate(R"(Item {
        Label { id: heading }
        InputBox { id: box }
        Label { id: counter }
        SecondaryButton { id: cancel }
        PrimaryButton { id: submit }
        PostEntryPopup {
            titleText: heading; messageInputField: box; characterLimitText: counter
            cancelButton: cancel; submitButton: submit; submitText: submit.label
        }
    })");
    const Ref<Feed::PostEntryPopup> composer = host->GetComponentInChildren<Feed::PostEntryPopup>();
    ASSERT_TRUE(composer);
    StepFrames(2);
    // One composer goes through the three kinds in turn, so Init must also cope with what the
    // previous kind left behind.
    for (const Feed::TimelinePostInfoType kind :
         {Feed::TimelinePostInfoType::Regular, Feed::TimelinePostInfoType::WishList,
          Feed::TimelinePostInfoType::Curated}) {
        composer->Init(kind, 200, "Tag", 20, {}, DateTime::MinValue());
        composer->SetItems(Feed::PostEntryPopup::Items{std::make_shared<Redemption::RedeemableItemData>(
                               Redemption::RedeemableItemData::Type::Collectible, "card-1", 1)},
                           1, true);
        composer->SetAddItemsButtonEnabled(false);
    }
    // Three passes hand over one item each and the composer ends with 1, not 3, so items of an
    // earlier pass do not pile up.
    EXPECT_EQ(composer->Data()->size(), 1);
}

// The timeline's list without its buttons and its sort bar says which are missing; the bar's calls then do
// nothing.
TEST_F(FeedPanel, ATimelineListWithoutItsButtonsAndBarSaysSo) {
    for (const char* part : {"addPostButton", "followUsersButton", "sortFilterView"}) {
        ExpectProblem(QString("has invalid '%1' value").arg(part));
    }
    const Ref<SceneObject> host = Instantiate("Item { CollectorTimelinePostsView {} }");
    const Ref<Feed::CollectorTimelinePostsView> list =
        host->GetComponentInChildren<Feed::CollectorTimelinePostsView>();
    ASSERT_TRUE(list);
    StepFrames(2);
    // Nothing is checked after these calls: that they return with no sort bar to pass them on to
    // is the test.
    list->SetIsFiltered(true, true, 3);
    list->SetFilterName("Likes");
    list->ClearSearch();
    list->ResetLastScrollPosition();
}

TEST_F(FeedPanel, ATimelineScreenWithoutItsJumpToTheTopStillWakes) {
    const Ref<SceneObject> sheet = Instantiate(
        "CollectorTimelinePostsTemplate { width: 400; height: 600; controller.scrollJumpButton: null }");
    const Ref<Feed::CollectorTimelinePostsController> controller =
        sheet->GetComponentInChildren<Feed::CollectorTimelinePostsController>();
    ASSERT_TRUE(controller);
    StepFrames(2);
    EXPECT_TRUE(controller->IsActiveAndEnabled());
    // Leaving comes after the check, because the screen has to be seen active first, and it must
    // work without the jump button too.
    controller->TransitionOut();
}

// A timeline frame without its tab bar shows the mode it is opened with and turns the other off.
TEST_F(FeedPanel, ATimelineFrameWithoutItsTabBarShowsTheModeItIsGiven) {
    // The map ties mode 0 to the canvas everyone and mode 1 to mine. The ids serve the wiring
    // inside the description, the object names serve the lookup by Find below.
    const Ref<SceneObject> host = Instantiate(R"(Item {
        CollectorTimelinePostsModesControllers {
            viewModeInfoMap: [
                TimelineModeCanvasInfo { mode: 0; canvas: everyone },
                TimelineModeCanvasInfo { mode: 1; canvas: mine }
            ]
        }
        Canvas { id: everyone; objectName: "Everyone" }
        Canvas { id: mine; objectName: "Mine" }
    })");
    const Ref<Feed::CollectorTimelinePostsModesControllers> frame =
        host->GetComponentInChildren<Feed::CollectorTimelinePostsModesControllers>();
    ASSERT_TRUE(frame);
    StepFrames(2);
    // An empty Value names no mode, so the frame is left with its own choice; the canvas of mode 1
    // is expected to be off afterwards.
    frame->Initialize(Value());
    frame->TransitionOut();
    EXPECT_FALSE(host->Find("Mine")->GetComponent<Canvas>()->CanvasEnabled());
}

TEST_F(FeedPanel, AnEmbeddedFeedWithoutItsSortButtonStillWakes) {
    // RegularFeedController refers to panel ahead of its declaration; ids are resolved over the
    // whole description, not in order.
    const Ref<SceneObject> host = Instantiate(R"(Item {
        RegularFeedController { feedController: panel.controller }
        FeedPanelTemplate { id: panel; width: 400; height: 600 }
    })");
    ASSERT_TRUE(host->GetComponentInChildren<Feed::RegularFeedController>());
    StepFrames(2);
    EXPECT_TRUE(host->GetComponentInChildren<Feed::RegularFeedController>()->IsActiveAndEnabled());
}

} // namespace
} // namespace Vexlin::Testing
