/*
 * Ties paged caches to scroll views and checks which models reach the owner. A cell that the view
 * adds makes the binding ask its cache for the model, and the binding raises its own CellAdded
 * once the model is there; a cell removed before that gives its fetch up. Listen records these
 * deliveries. Some tests let the view create and recycle cells by scrolling, others raise the
 * view's signals by hand to fix the exact order.
 */
#include "ui/lists/PagedScroll.h"

#include "tests/support/engine/ToolkitTest.h"
#include "tests/ui/lists/FakePageSource.h"

namespace Vexlin::Testing {
namespace {

using AutoBinding = SimplePagedAutoScroll<PagedRequest, Model, AutoScrollCell>;
using RecycleBinding = SimplePagedRecycleScroll<PagedRequest, Model, RecycleScrollCell>;
using ListData = PagedListData<PagedRequest, Model>;

class PagedScrollTest : public ToolkitTest {
protected:
    /// A list 1000 high of cells 100 high: ten visible.
    Ref<AutoScrollView> ShowGrid() {
        Show(R"(AutoScrollView { objectName: "view"; width: 1000; height: 1000
                cellTemplate: Component { AutoScrollCell { width: 1000; height: 100 } }
                Item {} })");
        return Named<AutoScrollView>("view");
    }

    // The row template sets no height; Listen gives each row its 100 once its model is delivered.
    Ref<RecycleScrollView> ShowList() {
        Show(R"(RecycleScrollView { objectName: "list"; width: 1000; height: 1000; cellWindow: window
                cellTemplate: Component { RecycleScrollCell { anchors.left: parent.left; anchors.right: parent.right } }
                Item { Item { id: window } } })");
        return Named<RecycleScrollView>("list");
    }

    /// Notes every model that reached the owner, and gives recycled rows their height.
    template <class TBinding>
    void Listen(TBinding& binding) {
        binding.CellAdded.Add(Lifetime::Forever(), [this](const auto& cell, const Model& model, int index) {
            delivered.append({index, Text(model)});
            // The handler allows for a delivery without a cell; the model is noted either way.
            if (cell) {
                cell->Item()->setHeight(100);
            }
        });
        binding.DataUpdated.Add(Lifetime::Forever(), [this](bool list) { updates.append(list); });
    }

    bool DeliveredAtOrAfter(int index) const {
        return std::ranges::any_of(delivered, [index](const auto& entry) { return entry.first >= index; });
    }

    // Holds index and text as pairs, so a model delivered to the wrong index shows up as a
    // mismatch.
    QList<std::pair<int, QString>> delivered;
    QList<bool> updates;
};

TEST_F(PagedScrollTest, ACountedListLaysTheViewOutForItsTotalAndDropsWhatARecycledCellWasWaitingFor) {
    CountSource server;
    const Ref<AutoScrollView> view = ShowGrid();
    AutoBinding binding;
    Listen(binding);
    // The task stays open until the first page has answered, and then yields the total.
    const Task<int> started = binding.Initialize(server.Source(), Template(150), view, false);
    ASSERT_EQ(server.Pages(), QList<int>{1});
    binding.GetPagedData()->SetVisibleItemCount(12);
    server.Answer(1, ModelsWithCount<Model>{MakeModels(0, 150), 400});
    EXPECT_EQ(Await(started), 400);
    StepFrames();
    // The view has room for 400 items although just 150 models have been pulled, because the total
    // comes from the server's count.
    EXPECT_EQ(view->ItemCount(), 400);
    EXPECT_EQ(updates, QList<bool>{true});
    // ASSERT, because calling first() on an empty list is not allowed.
    ASSERT_FALSE(delivered.isEmpty());
    EXPECT_EQ(delivered.first(), std::pair(0, QString("0")));
    EXPECT_EQ(server.Pages(), QList<int>{1}) << "every visible cell is served from the one page";

    // The cells at 300 wait for page 3; jumping back releases them before it answers.
    view->ScrollToIndex(300);
    StepFrames();
    ASSERT_TRUE(server.Pages().contains(3));
    const CancellationToken pageThree = server.calls.last().request->GetCancellationToken();
    view->ScrollToIndex(0);
    StepFrames(2);
    EXPECT_TRUE(pageThree.IsCancelled()) << "no cell waits for page 3 any more";
    EXPECT_FALSE(DeliveredAtOrAfter(300));
}

TEST_F(PagedScrollTest, ARecycledListAddsRowsWhileTheCacheServesThemAndEndsWithTheList) {
    ListSource server;
    const Ref<RecycleScrollView> list = ShowList();
    RecycleBinding binding;
    Listen(binding);
    binding.Initialize(server.Source(), Template(150), list);
    binding.Initialize(server.Source(), Template(150), list); // again on the same view: still one listener
    // The view starts after the binding is listening, so the first request for a row is not
    // missed.
    list->Init(false, false, true);
    StepFrames();
    ASSERT_EQ(server.Pages(), QList<int>{1});
    EXPECT_TRUE(list->GetVisibleCells().isEmpty()) << "no row before its model";

    server.Answer(1, MakeModels(0, 15));
    StepFrames(3);
    // Ten rows of 100 fill the view, so the content is moved by 600 to bring the rows after them
    // into reach.
    list->Content()->SetAnchoredPosition(Axis::Vertical, 600);
    StepFrames(5);
    EXPECT_EQ(binding.GetTotalDataCount(), 15);
    EXPECT_EQ(list->CellCount(), 15) << "the short page ends the list";
    EXPECT_EQ(server.Pages(), QList<int>{1});
    // One delivery for each row also shows that the repeated Initialize added no second listener,
    // which would have delivered the rows twice.
    EXPECT_EQ(delivered.size(), list->CellCount());
}

TEST_F(PagedScrollTest, AFetchOfAReleasedCellNeitherDeliversNorTakesTheNewCellsSource) {
    ListSource server;
    // Cancelled requests stay open here, so the first fetch can be answered after its cell was
    // released.
    server.honoursCancellation = false;
    const Ref<AutoScrollView> view = ShowGrid();
    view->Init(0);
    AutoBinding binding;
    Listen(binding);
    binding.Initialize(server.Source(), Template(150), view);
    const Ref<AutoScrollCell> cell = view->Cells().first();

    // The same cell is added, released and added again at one index, which leaves an abandoned
    // fetch and a live one for page 1.
    view->CellAdded.Raise(cell, 0);
    view->CellRemoved.Raise(cell, 0);
    view->CellAdded.Raise(cell, 0);
    ASSERT_EQ(server.Pages(), (QList<int>{1, 1}));
    // This answers the older, abandoned call; its models start at 1000, so they could not be
    // mistaken for the right ones.
    server.Answer(1, MakeModels(1000, 150));
    StepFrames();
    EXPECT_TRUE(delivered.isEmpty()) << "the first fetch was given up";

    // The first fetch ending must not have removed the second's source: releasing the cell still cancels it.
    view->CellRemoved.Raise(cell, 0);
    server.Answer(1, MakeModels(0, 150));
    StepFrames();
    EXPECT_TRUE(delivered.isEmpty());

    // Both earlier answers came after their cell had been released, so page 1 is not in the cache
    // and must be pulled a third time.
    view->CellAdded.Raise(cell, 1);
    ASSERT_EQ(server.Pages().size(), 3) << "an abandoned page was not stored";
    server.Answer(1, MakeModels(0, 150));
    StepFrames();
    EXPECT_EQ(delivered, (QList<std::pair<int, QString>>{{1, "1"}}));
}

TEST_F(PagedScrollTest, KnownFirstModelsFixTheTotalOnlyWhenTheyEndShortOfAPage) {
    struct Case {
        int pageCount;
        int models;
        int total;
    };
    // With pages of 20, 40 models fill two pages and more may follow, while 45 end 5 into the
    // third and so fix the total. An empty list settles nothing. With a page size of 0, any models
    // given are taken as the whole list.
    for (const Case& test :
         {Case{20, 40, -1}, Case{20, 45, 45}, Case{20, 0, -1}, Case{0, 5, 5}, Case{0, 0, -1}}) {
        const Ref<RecycleScrollView> list = ShowList();
        ListSource server;
        RecycleBinding binding;
        binding.Initialize(server.Source(), Template(test.pageCount), list, MakeModels(0, test.models));
        EXPECT_EQ(binding.GetTotalDataCount(), test.total) << test.pageCount << " " << test.models;
    }
    // A binding that was never initialized reports -1 for both counts, and setting a total on it
    // just has to return.
    RecycleBinding unbound;
    EXPECT_EQ(unbound.GetTotalDataCount(), -1);
    EXPECT_EQ(unbound.GetCurrentDataCount(), -1);
    unbound.SetTotalDataCount(3);
}

TEST_F(PagedScrollTest, ABindingThatGoesWhileACellWaitsLeavesTheAnswerUndelivered) {
    ListSource server;
    const Ref<AutoScrollView> view = ShowGrid();
    view->Init(0);
    // Held by pointer so that the test can destroy it while a cell is still waiting.
    auto binding = std::make_unique<AutoBinding>();
    Listen(*binding);
    // The test shares ownership of the cache, so it outlives the binding and can still take in the
    // answer.
    const auto data = std::make_shared<ListData>(server.Source(), Template(150));
    binding->Initialize(data, view);
    view->CellAdded.Raise(view->Cells().first(), 0);
    binding.reset();
    server.Answer(1, MakeModels(0, 150));
    StepFrames();
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_TRUE(data->HasDataAtIndex(0)) << "the cache it shared still stores the page";
}

TEST_F(PagedScrollTest, ACountedCarouselIsLaidOutForItsTotal) {
    CountSource server;
    Show(R"(SnapScrollView { objectName: "carousel"; width: 1000; height: 600; spacing: 50
            cellTemplate: Component { SnapScrollCell { width: 300; height: 600 } } })");
    const Ref<SnapScrollView> carousel = Named<SnapScrollView>("carousel");
    SimplePagedSnapScroll<PagedRequest, Model, SnapScrollCell> binding;
    Listen(binding);
    const Task<int> started = binding.Initialize(server.Source(), Template(20), carousel);
    // The answer carries 20 models but a count of 7. The count decides, so the carousel is laid
    // out for 7 items.
    server.Answer(1, ModelsWithCount<Model>{MakeModels(0, 20), 7});
    EXPECT_EQ(Await(started), 7);
    StepFrames(2);
    EXPECT_EQ(carousel->ItemCount(), 7);
    EXPECT_FALSE(delivered.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
