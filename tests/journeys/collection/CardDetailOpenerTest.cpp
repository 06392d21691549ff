/*
 * Runs CollectibleDetailsOpener against the sandbox in two ways: one test calls the fetch and the
 * ordering directly and compares ids, the other asks for the screen and takes "Mode" on the window
 * as the sign that it opened. SetUp signs in before each test. The second test passes one
 * CancellationSource from step to step, so its steps depend on their order.
 */
#include "features/collection/presentation/detail/CollectibleDetailsOpener.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using CollectibleDetail::CollectibleDetailsOpener;

struct CardDetailOpener : Journey {
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
    }

    static QStringList IdsOf(const QList<Collectibles::CollectibleModelPtr>& cards) {
        QStringList ids;
        for (const Collectibles::CollectibleModelPtr& card : cards) {
            ids.append(card->Id());
        }
        return ids;
    }
};

TEST_F(CardDetailOpener, FetchedCardsKeepTheOrderOfTheIdsFromTheStartCardRoundAndSkipWhatIsMissing) {
    const auto found = Await(CollectibleDetailsOpener::GetCollectibleDetailsAsync(
        {"card-1", "card-2", "card-3", "no-such-card"}, {}, "opener"));
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->Contains("no-such-card"));
    // Asking for no ids gives a result that tests false, while the list above with one unknown id
    // still gives the cards that were found.
    EXPECT_FALSE(Await(CollectibleDetailsOpener::GetCollectibleDetailsAsync({}, {}, "opener")));

    // card-2 stands twice and one id has no card, so each row shows that repeats stay and gaps
    // close. Start 1 gives card-2, skips the gap, gives card-3 and card-2, then comes round to
    // card-1.
    const QStringList ids{"card-1", "card-2", "no-such-card", "card-3", "card-2"};
    const struct {
        int start;
        QStringList expected;
    } cases[] = {
        {0, {"card-1", "card-2", "card-3", "card-2"}},
        {1, {"card-2", "card-3", "card-2", "card-1"}},
        {2, {"card-1", "card-2", "card-3", "card-2"}}, // the start card was not found
        {9, {"card-1", "card-2", "card-3", "card-2"}},
    };
    for (const auto& [start, expected] : cases) {
        EXPECT_EQ(IdsOf(CollectibleDetailsOpener::Ordered(ids, start, *found)), expected) << start;
    }
}

TEST_F(CardDetailOpener, OpensCardDetailOnTheFetchedCardsUnlessTheFetchIsDroppedFirst) {
    CancellationSource screen;
    CollectibleDetailsOpener::ShowCollectibleDetailsAsync({"card-1", "card-2"}, 1, nullptr, "opener",
                                                          screen.Token());
    // Cancelled before any time is stepped; the 3 s then give a screen that opened all the same
    // time to appear.
    screen.Cancel();
    StepTime(3s);
    EXPECT_FALSE(Sees("Mode"));

    // A fetch that fails opens nothing, and the failure is told.
    AllowProblem("failed to retrieve binder collectibles");
    sandbox.FailNext("collectibles://collectible_binder/find", 500);
    // The source was cancelled above, so from here on each request takes its token from Renew().
    CollectibleDetailsOpener::ShowCollectibleDetailsAsync({"card-1", "card-2"}, 0, nullptr, "opener-failed",
                                                          screen.Renew());
    StepTime(3s);
    EXPECT_FALSE(Sees("Mode"));
    Screenshot("collection/detail-failed-fetch");
    Tap(Term("Common/Ok"));

    // A newer request drops the one before, and only it opens the screen.
    CollectibleDetailsOpener::ShowCollectibleDetailsAsync({"card-1"}, 0, nullptr, "opener", screen.Renew());
    CollectibleDetailsOpener::ShowCollectibleDetailsAsync({"card-1", "card-2", "card-3"}, 2, nullptr,
                                                          "opener", screen.Renew());
    WaitFor("Mode");
    StepTime(2s);
    Screenshot("collection/detail-from-ids");

    // The paging request opens the same screen on a query for the ids.
    PressBack();
    WaitUntilGone("Mode");
    CollectibleDetailsOpener::ShowCollectibleDetails({"card-3", "card-1"}, 0, nullptr);
    WaitFor("Mode");
}

} // namespace
} // namespace Vexlin::Testing
