/*
 * Exercises the paged cache against a source that the test answers by hand. A test asks for an
 * item, checks which pages were requested, answers them and then awaits the item; awaiting a
 * pulled item before its answer would leave nobody to complete it. Indices start at 0 and pages at
 * 1, so with 150 items a page, index 300 is the first of page 3. A total of -1 means unknown, and
 * a null model, shown as "-", means there is no item to give.
 */
#include "ui/lists/PagedData.h"

#include "tests/support/engine/EngineTest.h"
#include "tests/ui/lists/FakePageSource.h"

namespace Vexlin::Testing {
namespace {

struct PagedLists : EngineTest {
    /// Every event of the cache, in order.
    template <class TModelData>
    void Record(TModelData& data) {
        data.TotalCountSet.Add(Lifetime::Forever(),
                               [this](int total) { events.append(QString("total %1").arg(total)); });
        data.PageFetched.Add(Lifetime::Forever(), [this](int page, int size) {
            // The second number is the page size, not the number of models received: a page of 150
            // answered with 40 models is noted as "page 1/150".
            events.append(QString("page %1/%2").arg(page).arg(size));
        });
        data.DataUpdated.Add(Lifetime::Forever(),
                             [this](bool list) { events.append(list ? "updated" : "updated without list"); });
    }

    // A test may clear this midway, so that a later comparison sees just the events of its last
    // steps.
    QStringList events;
};

TEST_F(PagedLists, CallersOfOnePageShareOnePullAndAShortPageFixesTheTotal) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    Record(data);
    EXPECT_EQ(data.GetTotalDataCount(), -1);
    // While the total is unknown no index can be ruled out, so even 5000 counts as within bounds.
    EXPECT_TRUE(data.IsIndexWithinDataBounds(5000));
    EXPECT_FALSE(data.HasDataAtIndex(0));

    // Both items are asked for before the answer, so the second request has to join the pull that
    // the first one started.
    const Task<Model> third = data.GetData(3);
    const Task<Model> seventh = data.GetData(7);
    ASSERT_EQ(server.Pages(), QList<int>{1});
    EXPECT_EQ(server.calls[0].request->PageCount, 150);
    // Index 149 is the last one page 1 can hold. The open request covers the whole page, not just
    // the indices 3 and 7 that were asked for.
    EXPECT_TRUE(data.IsThereAnActiveRequestContainingIndex(149));

    // 40 models on a page of 150 mean the list ends there, so the total becomes 40.
    server.Answer(1, MakeModels(0, 40));
    EXPECT_EQ(Text(Await(third)), "3");
    EXPECT_EQ(Text(Await(seventh)), "7");
    EXPECT_EQ(events, (QStringList{"updated", "total 40", "page 1/150"}));
    EXPECT_EQ(data.GetCurrentDataCount(), 40);
    EXPECT_EQ(server.Pages(), QList<int>{1}) << "a short page starts no forward prefetch";
    // Index 45 would lie on page 1, but it is past the total of 40 and so has no item.
    EXPECT_EQ(Text(Await(data.GetData(45))), "-");
}

TEST_F(PagedLists, AMutableTotalStaysUnknownAfterAShortPage) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    // This has to be set before the answer arrives, since the short page would otherwise fix the
    // total at 40.
    data.SetIsTotalCountMutable(true);
    const Task<Model> first = data.GetData(0);
    server.Answer(1, MakeModels(0, 40));
    Await(first);
    EXPECT_EQ(data.GetTotalDataCount(), -1);
}

TEST_F(PagedLists, ShowingAnItemPrefetchesHalfAPageAheadOnceAndBehind) {
    // 400 items, pages of 150, 12 visible: half-window 69.
    CountSource server;
    PagedListDataWithCount<PagedRequest, Model> data(server.Source(), Template(150));
    // A page holds 138 items more than the 12 visible ones, and half of that is the 69 used below.
    data.SetVisibleItemCount(12);
    const Task<Model> first = data.GetData(0);
    server.Answer(1, ModelsWithCount<Model>{MakeModels(0, 150), 400});
    Await(first);
    EXPECT_EQ(data.GetTotalDataCount(), 400);
    EXPECT_EQ(server.Pages(), QList<int>{1}) << "index 69 is still on page 1";

    // 80 + 69 is 149, the last index of page 1, so nothing new is requested. One index further the
    // sum is 150, the first of page 2.
    Await(data.GetData(80));
    EXPECT_EQ(server.Pages(), QList<int>{1});
    Await(data.GetData(81));
    // This await ends although page 2 is still unanswered: item 90 is on page 1, and a prefetch
    // does not hold up the item that set it off.
    Await(data.GetData(90));
    EXPECT_EQ(server.Pages(), (QList<int>{1, 2})) << "81 + 69 lies on page 2, pulled once";

    server.Answer(2, ModelsWithCount<Model>{MakeModels(150, 150), 400});
    // The prefetch of page 2 has no task here to await, so frames are stepped to let its answer be
    // stored.
    StepFrames();
    // 399 is the last item, and 399 + 69 lies past the total of 400, so page 3 is pulled for the
    // item itself but no page 4 is asked for.
    const Task<Model> last = data.GetData(399);
    EXPECT_EQ(server.Pages(), (QList<int>{1, 2, 3}));
    server.Answer(3, ModelsWithCount<Model>{MakeModels(300, 100), 400});
    EXPECT_EQ(Text(Await(last)), "399");
    EXPECT_EQ(Text(Await(data.GetData(400))), "-") << "beyond the total nothing is fetched";
    EXPECT_EQ(server.Pages().size(), 3);
}

TEST_F(PagedLists, AnItemAtHandIsGivenAtOnceWithItsPrefetchAndOneToPullIsLeftToGetData) {
    // 400 items, pages of 150, 12 visible: half-window 69.
    CountSource server;
    PagedListDataWithCount<PagedRequest, Model> data(server.Source(), Template(150));
    data.SetVisibleItemCount(12);
    // An empty optional means the item must first be pulled. An optional that holds null is a
    // final answer: there is no such item.
    EXPECT_FALSE(data.GetDataAtOnce(3)) << "its page must come";
    EXPECT_TRUE(server.calls.isEmpty()) << "and is not asked for";
    const Task<Model> first = data.GetData(0);
    server.Answer(1, ModelsWithCount<Model>{MakeModels(0, 150), 400});
    Await(first);

    EXPECT_EQ(Text(data.GetDataAtOnce(80).value()), "80");
    EXPECT_EQ(server.Pages(), QList<int>{1});
    CancellationSource cell;
    // Item 81 is there already, so the token passed here matters just for the prefetch it sets
    // off, and cancelling it below ends that request.
    EXPECT_EQ(Text(data.GetDataAtOnce(81, cell.Token()).value()), "81");
    ASSERT_EQ(server.Pages(), (QList<int>{1, 2})) << "81 + 69 lies on page 2";
    cell.Cancel();
    EXPECT_TRUE(server.calls[1].request->GetCancellationToken().IsCancelled())
        << "the prefetch's one caller left";
    EXPECT_EQ(Text(data.GetDataAtOnce(400).value()), "-") << "beyond the total";
    EXPECT_EQ(Text(PagedListData<PagedRequest, Model>().GetDataAtOnce(0).value()), "-")
        << "local data never waits";
}

// At hand is exactly what `GetData` gives without a pull, and it is the same answer.
TEST_F(PagedLists, AnItemIsAtHandExactlyWhenGetDataNeedsNoPull) {
    CountSource server;
    PagedListDataWithCount<PagedRequest, Model> data(server.Source(), Template(150));
    data.SetVisibleItemCount(150); // no prefetch beyond the item's own page
    // Asks both ways for one index, GetDataAtOnce first, because GetData may start a pull and
    // change the number of calls. Returns "waits" when a pull is needed, the item's text when it
    // is there, and "?" if the task ended without success.
    const auto atHand = [&](auto& list, int index) {
        const qsizetype asked = server.calls.size();
        const std::optional<Model> atOnce = list.GetDataAtOnce(index);
        EXPECT_EQ(server.calls.size(), asked) << index << ": nothing is asked for it";
        const Task<Model> got = list.GetData(index);
        // The two must agree: the task is still running exactly when nothing could be given at
        // once.
        EXPECT_EQ(got.IsRunning(), !atOnce) << index;
        return !atOnce ? QString("waits") : got.IsSucceeded() ? Text(got.Result()) : QString("?");
    };
    const struct {
        const char* state;
        int index;
        QString answer;
        QList<int> pages;
    } before[] = {
        {"nothing pulled", 3, "waits", {1}},
        {"its page being pulled", 5, "waits", {1}},
    };
    // The rows depend on their order: index 3 starts the pull of page 1, and index 5 then joins
    // it, so the pages stay {1}.
    for (const auto& row : before) {
        EXPECT_EQ(atHand(data, row.index), row.answer) << row.state;
        EXPECT_EQ(server.Pages(), row.pages) << row.state;
    }
    server.Answer(1, ModelsWithCount<Model>{MakeModels(0, 150), 400});
    StepFrames();
    EXPECT_EQ(atHand(data, 5), "5");
    EXPECT_EQ(atHand(data, 149), "149");
    // This starts the pull of page 2, which is left unanswered for the rest of the test.
    EXPECT_EQ(atHand(data, 150), "waits");
    EXPECT_EQ(atHand(data, 400), "-") << "beyond the total";
    EXPECT_EQ(server.Pages(), (QList<int>{1, 2}));

    // The window 150 to 160 lies on page 2, and a percentage of 1 keeps no further page, so the
    // 150 models of page 1 are dropped.
    EXPECT_EQ(data.Clear(IndexRange{150, 160}, 1), 150);
    EXPECT_EQ(atHand(data, 5), "waits") << "its page was given back";
    EXPECT_EQ(server.Pages(), (QList<int>{1, 2, 1}));
    // A total of 0 answers index 0 at once, even though the pull of page 1 started just above is
    // still open.
    data.SetTotalCount(0);
    EXPECT_EQ(atHand(data, 0), "-") << "a list known to be empty";

    PagedListData<PagedRequest, Model> local(MakeModels(0, 3));
    EXPECT_EQ(atHand(local, 2), "2");
    EXPECT_EQ(atHand(local, 3), "-") << "local data never waits";
}

TEST_F(PagedLists, APullEndsEarlyOnlyWhenEveryCallerHasGivenUp) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    data.SetVisibleItemCount(148); // prefetches stay on the page being shown
    CancellationSource one;
    CancellationSource two;
    const Task<Model> first = data.GetData(150, one.Token());
    const Task<Model> second = data.GetData(151, two.Token());
    ASSERT_EQ(server.Pages(), QList<int>{2});
    // This is the token of the shared request, separate from the tokens of the two callers, so it
    // shows when the pull itself is given up.
    const CancellationToken pageToken = server.calls[0].request->GetCancellationToken();

    one.Cancel();
    EXPECT_FALSE(pageToken.IsCancelled());
    two.Cancel();
    EXPECT_TRUE(pageToken.IsCancelled());
    // A caller that gives up gets a null model from a task that still completes, so awaiting it is
    // allowed.
    EXPECT_EQ(Text(Await(first)), "-");
    EXPECT_EQ(Text(Await(second)), "-");

    // The abandoned pull can no longer be joined, so page 2 is requested afresh. The first call
    // was completed by its cancellation, so Answer(2) reaches the new one.
    const Task<Model> third = data.GetData(152);
    ASSERT_EQ(server.Pages(), (QList<int>{2, 2}));
    server.Answer(2, MakeModels(150, 150));
    EXPECT_EQ(Text(Await(third)), "152");

    // A caller that cannot cancel keeps the pull going.
    CancellationSource four;
    const Task<Model> patient = data.GetData(300);
    const Task<Model> impatient = data.GetData(301, four.Token());
    four.Cancel();
    EXPECT_FALSE(server.calls.last().request->GetCancellationToken().IsCancelled());
    server.Answer(3, MakeModels(300, 150));
    EXPECT_EQ(Text(Await(patient)), "300");
    EXPECT_EQ(Text(Await(data.GetData(301, CancellationSource().Token()))), "301");
    // What the impatient caller receives is left open; its task just has to end.
    Await(impatient);

    CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(Text(Await(data.GetData(5000, cancelled.Token()))), "-");
    EXPECT_EQ(server.Pages().size(), 3) << "a cancelled caller sends nothing";
}

TEST_F(PagedLists, ALateAnswerOfAnAbandonedPullNeitherEvictsTheNewOneNorIsStored) {
    ListSource server;
    // Without this the cancelled request would end at once, and no late answer could arrive.
    server.honoursCancellation = false;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    CancellationSource abandoned;
    const Task<Model> old = data.GetData(0, abandoned.Token());
    abandoned.Cancel();
    const Task<Model> current = data.GetData(1);
    ASSERT_EQ(server.Pages(), (QList<int>{1, 1}));

    // This goes to the older call. Its models start at 1000, so if they were stored, index 1 would
    // read "1001" instead of "1".
    server.Answer(1, MakeModels(1000, 150));
    EXPECT_EQ(Text(Await(old)), "-");
    EXPECT_FALSE(data.HasDataAtIndex(1));
    EXPECT_TRUE(data.IsThereAnActiveRequestContainingIndex(1));
    // The late answer must not have removed the newer pull from the list of active ones, or this
    // call would send a third request.
    const Task<Model> waiting = data.GetData(2);
    EXPECT_EQ(server.Pages().size(), 2) << "the newer pull still serves page 1";

    server.Answer(1, MakeModels(0, 150));
    EXPECT_EQ(Text(Await(current)), "1");
    EXPECT_EQ(Text(Await(waiting)), "2");
}

TEST_F(PagedLists, AFailedPageKeepsWhatWasKnownAndCountsAsNotPulled) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    data.SetIsCachingEnabled(false);
    Record(data);
    const Task<Model> first = data.GetData(0);
    server.Answer(1, MakeModels(0, 150));
    Await(first);
    const Task<Model> second = data.GetData(150);
    server.Answer(2, MakeModels(150, 150));
    Await(second);
    // The stamp is kept to be compared after the failed refresh. ASSERT stops here if there is
    // none, since two missing stamps would also compare equal.
    const std::optional<double> stamp = data.GetDataUpdateTime(IndexRange{0, 10});
    ASSERT_TRUE(stamp);
    events.clear();

    ExpectProblem("Null result received when pulling page!");
    const Task<Model> third = data.GetData(300);
    // An answer without a value stands for a failed fetch, which is different from an empty page.
    server.Answer(3, std::nullopt);
    EXPECT_EQ(Text(Await(third)), "-");
    // A failed page still raises both events, with false in the update, so listeners learn that
    // the pull has ended.
    EXPECT_EQ(events, (QStringList{"updated without list", "page 3/150"}));
    EXPECT_EQ(data.GetTotalDataCount(), -1) << "one failure does not cut the list at its start";
    EXPECT_EQ(data.GetCurrentDataCount(), 300);

    // A failed refresh answers nothing and leaves the time stamps as they were.
    StepTime(1s);
    ExpectProblem("Null result received when pulling page!");
    // A second has passed since the pages were stored, so a stamp renewed by this refresh would
    // differ from the old one.
    const Task<std::optional<int>> refresh = data.RefreshData(IndexRange{0, 10});
    server.Answer(1, std::nullopt);
    EXPECT_FALSE(Await(refresh));
    EXPECT_EQ(data.GetDataUpdateTime(IndexRange{0, 10}), stamp);
    EXPECT_TRUE(data.HasDataAtIndex(5)) << "the page stays actual with its models";
}

TEST_F(PagedLists, ASourceWhoseOwnerHasGoneIsNotAskedAgainAndItsPagesFail) {
    ListSource server;
    // The source is bound to the life of this object, which stands for the screen that owns the
    // list.
    auto screen = std::make_unique<QObject>();
    PagedListData<PagedRequest, Model> data(server.Source(screen.get()), Template(150));
    const Task<Model> first = data.GetData(0);
    server.Answer(1, MakeModels(0, 150));
    EXPECT_EQ(Text(Await(first)), "0");

    screen.reset();
    ExpectProblem("Null result received when pulling page!");
    // The owner is gone, so the pull of page 2 fails without a request, while page 1 stays
    // readable from the cache.
    EXPECT_EQ(Text(Await(data.GetData(150))), "-");
    EXPECT_EQ(server.Pages(), QList<int>{1}) << "the screen that asked for the list is not reached";
    EXPECT_TRUE(data.HasDataAtIndex(5));
}

TEST_F(PagedLists, AFailedFirstPageStillEndsTheWaitOfAnUnknownList) {
    ExpectProblem("Null result received when pulling page!");
    CountSource server;
    PagedListDataWithCount<PagedRequest, Model> data(server.Source(), Template(150));
    Record(data);
    const Task<Model> first = data.GetData(0);
    server.Answer(1, std::nullopt);
    EXPECT_EQ(Text(Await(first)), "-");
    // With nothing known yet, a failed first page sets the total to 0, which tells a waiting list
    // that nothing will come. A later page that fails, as in the test with page 3, leaves the
    // total at -1.
    EXPECT_EQ(events, (QStringList{"updated without list", "total 0", "page 1/150"}));

    // With a known total a failure changes nothing.
    data.SetTotalCount(-1);
    // The total was put back to unknown just before, since with a total of 0 index 0 would be
    // answered with null and no pull.
    const Task<Model> again = data.GetData(0);
    server.Answer(1, ModelsWithCount<Model>{MakeModels(0, 150), 1000});
    Await(again);
    ExpectProblem("Null result received when pulling page!");
    // 600 / 150 is 4, so this item is the first of page 5.
    const Task<Model> later = data.GetData(600);
    server.Answer(5, std::nullopt);
    Await(later);
    EXPECT_EQ(data.GetTotalDataCount(), 1000);
}

TEST_F(PagedLists, AShortPageTrimsWhatAnEarlierLongerListLeft) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    data.SetIsTotalCountMutable(true);
    data.SetCache(MakeModels(0, 300), 150);
    // The window starts on the first index of page 2, and its margin reaches back into page 1, so
    // both pages are asked for.
    const Task<std::optional<int>> refresh = data.RefreshData(IndexRange{150, 160});
    ASSERT_EQ(server.Pages(), (QList<int>{1, 2}));
    server.Answer(1, MakeModels(0, 150));
    // 10 models on page 2 end the list at 150 + 10 = 160, so the old models at 160 to 299 have to
    // go. The mutable total does not prevent this trimming.
    server.Answer(2, MakeModels(150, 10));
    EXPECT_EQ(Await(refresh), 160);
    EXPECT_FALSE(data.HasDataAtIndex(160));
    EXPECT_EQ(data.Count(), 160);
}

TEST_F(PagedLists, ARefreshPullsTheWindowAndLeavesOnlyItsPagesActual) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150));
    data.SetVisibleItemCount(12);
    data.SetIsCachingEnabled(false);
    data.SetCache(MakeModels(0, 450), 150);

    const Task<std::optional<int>> refresh = data.RefreshData(IndexRange{0, 10});
    ASSERT_EQ(server.Pages(), QList<int>{1}) << "0 - 69 and 10 + 69 both lie on page 1";
    server.Answer(1, MakeModels(0, 150));
    // The 450 still includes the models of pages 2 and 3, although the checks below show that
    // their indices no longer count as having data.
    EXPECT_EQ(Await(refresh), 450);
    EXPECT_TRUE(data.HasDataAtIndex(149));
    EXPECT_FALSE(data.HasDataAtIndex(150)) << "with caching off the other pages are no longer actual";
    EXPECT_FALSE(data.GetDataUpdateTime(IndexRange{100, 200})) << "page 2 has no time stamp";
    EXPECT_TRUE(data.GetDataUpdateTime(IndexRange{0, 10}));

    const Task<std::optional<int>> top = data.RefreshData(std::nullopt);
    EXPECT_EQ(Await(top), 450) << "index 0 is present, so nothing is pulled";
    EXPECT_EQ(server.Pages().size(), 1);
}

TEST_F(PagedLists, ACacheOfLocalDataNeverAsks) {
    PagedListData<PagedRequest, Model> data(MakeModels(0, 3));
    EXPECT_EQ(data.GetTotalDataCount(), 3);
    EXPECT_EQ(Text(Await(data.GetData(2))), "2");
    EXPECT_EQ(Text(Await(data.GetData(3))), "-");
    // There is no source to refresh from, so the answer is an empty optional, not the count of 3.
    EXPECT_FALSE(Await(data.RefreshData(IndexRange{0, 2})));
    data.SetIsCachingEnabled(false);
    EXPECT_FALSE(data.HasDataAtIndex(0)) << "no page of a given list is actual";
}

TEST_F(PagedLists, APageSizeOfZeroMakesOnePage) {
    ListSource server;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(0));
    // Index 500 would be on page 4 with 150 items a page; with a size of 0 it falls on page 1.
    const Task<Model> item = data.GetData(500);
    ASSERT_EQ(server.Pages(), QList<int>{1});
    server.Answer(1, MakeModels(0, 600));
    EXPECT_EQ(Text(Await(item)), "500");
    EXPECT_EQ(data.GetTotalDataCount(), -1) << "the one page counts as full";
}

TEST_F(PagedLists, CancellingTheCacheFailsItsWaitersAndStoresNothing) {
    ListSource server;
    CancellationSource cache;
    PagedListData<PagedRequest, Model> data(server.Source(), Template(150), cache);
    const Task<Model> first = data.GetData(0);
    cache.Cancel();
    StepFrames();
    // Cancelling the cache cancels the task itself, unlike a single caller giving up, whose task
    // completes with a null model.
    EXPECT_TRUE(first.IsCancelled());
    // Answer needs an open call, so the request is still pending here, and its models must not
    // reach the cancelled cache.
    server.Answer(1, MakeModels(0, 150));
    EXPECT_EQ(data.Count(), 0);
}

TEST_F(PagedLists, TotalsAndEditsInPlace) {
    PagedListData<PagedRequest, Model> data(MakeModels(0, 4));
    Record(data);
    data.SetTotalCount(4);
    EXPECT_TRUE(events.isEmpty()) << "the same total raises nothing";

    // The indices are places in the finished list, whatever order they are given in: "X" goes to 2
    // first, then "Y" to 3, which pushes the old "2" and "3" to 4 and 5.
    EXPECT_TRUE(data.InsertItemsIntoCache(
        {{3, std::make_shared<QString>("Y")}, {2, std::make_shared<QString>("X")}}));
    QStringList texts;
    for (const Model& model : data.GetAllData()) {
        texts.append(Text(model));
    }
    EXPECT_EQ(texts, (QStringList{"0", "1", "X", "Y", "2", "3"}));
    EXPECT_EQ(data.GetTotalDataCount(), 6);
    EXPECT_FALSE(data.InsertItemsIntoCache({{-1, std::make_shared<QString>("Z")}}));

    // Both indices refer to the list before the removal: 4 is "2" and 0 is "0". Removing 0 first
    // and then 4 would take "3" instead.
    EXPECT_TRUE(data.RemoveItemsFromCache({4, 0}));
    texts.clear();
    for (const Model& model : data.GetAllData()) {
        texts.append(Text(model));
    }
    EXPECT_EQ(texts, (QStringList{"1", "X", "Y", "3"}));
    EXPECT_EQ(data.GetTotalDataCount(), 4);
    // Four items are left, so index 5 is refused with false. The null replacement below is refused
    // in the same way.
    EXPECT_FALSE(data.RemoveItemFromCache(5));
    EXPECT_FALSE(data.ReplaceItemInCache(1, nullptr));
    EXPECT_TRUE(data.ReplaceItemInCache(1, std::make_shared<QString>("W")));
    EXPECT_EQ(Text(data.TryGetCachedData(1)), "W");
    EXPECT_TRUE(events.isEmpty()) << "edits raise no event";

    data.SetTotalCount(-1);
    EXPECT_EQ(events, QStringList{"total -1"});
    data.SetTotalCount(0);
    // The four models are still cached, but the total of 0 decides, so index 0 is out of bounds.
    EXPECT_FALSE(data.IsIndexWithinDataBounds(0));
    EXPECT_EQ(Text(Await(data.GetData(0))), "-");

    data.SetIsCachingEnabled(false);
    data.Clear();
    data.UpdateDataAtIndex(std::make_shared<QString>("A"), 0);
    EXPECT_FALSE(data.HasDataAtIndex(0)) << "with caching off a page without a time stamp has nothing";
    EXPECT_EQ(Text(data.TryGetCachedData(0)), "-");
}

TEST_F(PagedLists, APartialClearKeepsPagesAroundTheVisibleOnes) {
    struct Case {
        float percentage;
        int kept;
    };
    // Pages are kept in steps, so 0.1 and 0.3 both keep 4. Values outside 0 to 1 act like the
    // nearer end: -1 keeps 5 as 0 does, and 3 keeps none as 1 does.
    for (const Case& test : {Case{-1, 5}, Case{0, 5}, Case{0.1F, 4}, Case{0.3F, 4}, Case{0.5F, 2},
                             Case{0.7F, 2}, Case{0.9F, 1}, Case{0.95F, 0}, Case{1, 0}, Case{3, 0}}) {
        EXPECT_EQ(PagesKeptAroundWindow(test.percentage), test.kept) << test.percentage;
    }

    PagedListData<PagedRequest, Model> data(Template(150));
    data.SetVisibleItemCount(12);
    data.SetCache(MakeModels(0, 1500), 150);
    // Ten pages are cached and the window lies on page 1. That page and the 5 after it stay, which
    // drops 4 pages or 600 models.
    EXPECT_EQ(data.Clear(IndexRange{0, 10}, 0), 600);
    EXPECT_EQ(data.Count(), 900);
    // Now no neighbour is kept, so 5 of the 6 remaining pages go and page 1 stays.
    EXPECT_EQ(data.Clear(IndexRange{0, 10}, 1), 750);
    EXPECT_TRUE(data.HasDataAtIndex(149));
    EXPECT_FALSE(data.HasDataAtIndex(150));
    // Without a window there is nothing to keep pages around, so the last 150 models go despite
    // the 0.5.
    EXPECT_EQ(data.Clear(std::nullopt, 0.5F), 150);
    EXPECT_EQ(data.Count(), 0);
}

} // namespace
} // namespace Vexlin::Testing
