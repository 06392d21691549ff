/*
 * Drives a pages controller, a probe list and a view pool with hand-fed answers, so that each test
 * decides when data arrives and in what order. The fixture builds one list in a scene, and its
 * source passes the controller's page requests on to a fake server. A typical test asks for a
 * range or raises an index, lets the server answer a page, steps frames so that the answer can
 * travel, and then checks the counts or the delivered models. The last two tests leave the
 * controller out and check the list's empty mark and the pool's reuse of views.
 */
#include "ui/lists/PagesController.h"

#include "tests/support/engine/ToolkitTest.h"
#include "tests/ui/lists/ProbeListView.h"

namespace Vexlin::Testing {
namespace {

class PagesControllerTest : public ToolkitTest {
protected:
    PagesControllerTest() {
        // The view is 1000 high and a cell 100, so ten cells fill it, the same ten as the range 0
        // to 9 that the tests fetch.
        Show(R"(Item { objectName: "list"; anchors.fill: parent
                ProbeListView { scrollView: view; content: view; noItemsMark: empty }
                AutoScrollView { id: view; width: 1000; height: 1000
                    cellTemplate: Component { AutoScrollCell { width: 1000; height: 100 } }
                    Item {} }
                Item { id: empty; objectName: "empty"; visible: false } })");
        list = Named("list")->GetComponent<ProbeListView>();
    }

    // Copies each request into a PagedRequest of its own before the fake server gets it, because
    // the controller hands over only the interface. The token has to go along with the page
    // numbers, or the server could not tell that a fetch was cancelled. The lambda holds the
    // fixture itself, so a controller must not outlive it; the tests keep theirs as locals.
    AutoScrollPagesController<Model>::PageSource Source() {
        return {Lifetime::Forever(), [this](std::shared_ptr<IPagedRequest> request) {
                    auto copy = std::make_shared<PagedRequest>();
                    copy->Page = request->GetPage();
                    copy->PageCount = request->GetPageCount();
                    copy->SetCancellationToken(request->GetCancellationToken());
                    return *server.Source()(copy);
                }};
    }

    ListSource server;
    Ref<ProbeListView> list;
};

TEST_F(PagesControllerTest, PagesGrowTheListAsTheyArriveAndTheTotalStaysOpenUntilTheOwnerSetsIt) {
    AutoScrollPagesController<Model> controller;
    controller.Initialize(150, Source(), list.Get());
    EXPECT_FALSE(controller.TotalCount());
    EXPECT_EQ(controller.KnownCount(), 0);

    list->ShowLoading();
    const Task<std::optional<int>> fetched = controller.FetchData(IndexRange{0, 9});
    ASSERT_EQ(server.Pages(), QList<int>{1});
    // The page size is 150 but only 40 models come back. The 40 becomes the known count, while the
    // total stays empty.
    server.Answer(1, MakeModels(0, 40));
    EXPECT_EQ(Await(fetched), 40);
    StepFrames();
    EXPECT_FALSE(controller.TotalCount()) << "a short page does not fix the total of a pages controller";
    EXPECT_EQ(controller.KnownCount(), 40);
    list->Show(*controller.KnownCount());
    StepFrames();
    ASSERT_FALSE(list->shown.isEmpty());
    EXPECT_EQ(list->shown.last().second, QString::number(list->shown.last().first));
    EXPECT_EQ(server.Pages(), QList<int>{1});

    // An owner's total overrules what has been loaded: the known count falls from 40 to 0.
    controller.SetTotalCount(0);
    EXPECT_EQ(controller.TotalCount(), 0);
    EXPECT_EQ(controller.KnownCount(), 0);
}

TEST_F(PagesControllerTest, AnAnswerForAnIndexAskedAgainMeanwhileIsDropped) {
    server.honoursCancellation = false;
    AutoScrollPagesController<Model> controller;
    controller.Initialize(150, Source(), list.Get());
    CancellationSource first;
    CancellationSource second;
    // Index 3 is asked for twice, so two requests for page 1 are waiting. The first answer would
    // put "103" at that index and the second puts "3" there.
    list->CellNeedsUpdate.Raise(3, first.Token());
    first.Cancel();
    list->CellNeedsUpdate.Raise(3, second.Token());
    server.Answer(1, MakeModels(100, 150));
    server.Answer(1, MakeModels(0, 150));
    StepFrames();
    QList<std::pair<int, Model>> delivered;
    // The handler is added only after both answers, so the single delivery counted comes from the
    // request below, and its text tells which answer was kept.
    controller.CellDataUpdated.Add(Lifetime::Forever(),
                                   [&](int index, const Model& data) { delivered.append({index, data}); });
    list->CellNeedsUpdate.Raise(3, {});
    StepFrames();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(Text(delivered[0].second), "3");
}

TEST_F(PagesControllerTest, AFetchCancelledWhileItRunsAnswersNothingAndANegativePageSizeIsRefused) {
    AutoScrollPagesController<Model> controller;
    controller.Initialize(150, Source(), list.Get());
    CancellationSource fetch;
    const Task<std::optional<int>> fetched = controller.FetchData(IndexRange{0, 9}, fetch.Token());
    fetch.Cancel();
    // An optional holding 0 would count as true here, so this demands no value at all rather than
    // a count of zero.
    EXPECT_FALSE(Await(fetched));

    ExpectProblem("PagedRequest initialized with invalid parameter PageCount=-5");
    const PagesRequest request(-5);
    EXPECT_EQ(request.GetPageCount(), 0);
}

TEST_F(PagesControllerTest, ASingleCallListIsOnePageAndItsSourceGetsOnlyTheToken) {
    AutoScrollPagesController<Model> controller;
    int calls = 0;
    controller.Initialize({Lifetime::Forever(),
                           [&calls](CancellationToken) {
                               ++calls;
                               return Task<std::optional<Models>>::Completed(MakeModels(0, 500));
                           }},
                          list.Get());
    // The range 400 to 410 is answered by the one call with all 500 models, and index 450, outside
    // that range, is cached as well.
    EXPECT_EQ(Await(controller.FetchData(IndexRange{400, 410})), 500);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text(controller.TryGetCachedData(450)), "450");
}

TEST_F(PagesControllerTest, TheListShowsItsStates) {
    const Ref<SceneObject> empty = Named("empty");
    list->ShowLoading();
    EXPECT_TRUE(empty->IsActive());
    list->Show(3);
    EXPECT_FALSE(empty->IsActive());
    list->Show(0);
    EXPECT_TRUE(empty->IsActive());
}

TEST_F(PagesControllerTest, APoolSwitchesViewsOffBeyondItsCountAndReusesThemFromTheFront) {
    Show(R"(Item { objectName: "pool"; ProbePool { viewContainer: box; viewTemplate: Component { Item {} } }
                   Item { id: box; objectName: "box" } })");
    const Ref<ProbePool> pool = Named("pool")->GetComponent<ProbePool>();
    pool->Show(5);
    EXPECT_EQ(pool->created, 5);
    const Ref<SceneObject> fourth = pool->GetView(3);
    ASSERT_TRUE(fourth);

    // Going from five views to three hides those at 3 and 4 in that order, so the first one hidden
    // is the fourth view.
    pool->Show(3);
    EXPECT_EQ(pool->created, 5) << "none made";
    EXPECT_EQ(pool->hidden.size(), 2);
    EXPECT_EQ(pool->hidden.first(), fourth);
    EXPECT_EQ(pool->ViewCount(), 3);
    EXPECT_FALSE(pool->GetView(3)) << "a view out of use is none";
    EXPECT_FALSE(pool->GetView(-1));

    // Seven views need four more than the three in use: the two hidden ones come back at their old
    // places and two are made, which brings the total made from 5 to 7.
    pool->Show(7);
    EXPECT_EQ(pool->created, 7) << "two more at the end";
    EXPECT_EQ(pool->GetView(3), fourth);
    EXPECT_EQ(Named("box")->Item()->childItems().size(), 7);
}

} // namespace
} // namespace Vexlin::Testing
