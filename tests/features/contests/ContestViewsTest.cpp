/*
 * Checks the contest screens' display rules mostly through static helpers, which take plain values
 * and return a text, an icon, a list of ranges or a flag, so those tests need no scene. Contests
 * are built from short JSON definitions by one shared helper, and many checks walk a table of
 * inputs and expected results. The last test is different: it instantiates a small scene, steps a
 * frame and drives a real prize view through repeated hiding and showing.
 */
#include "engine/records/Json.h"
#include "features/contests/data/ContestInfoRecords.h"
#include "features/contests/presentation/prizes/ContestPrizesController.h"
#include "features/contests/presentation/upcoming/UpcomingContestsController.h"
#include "features/contests/presentation/views/ContestInfoViews.h"
#include "features/redemption/data/Redeemable.h"
#include "tests/support/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Contests;

// Parses the JSON into a definition, makes it const and wraps it as a contest. Fields left out of
// the JSON stay unset, which is how the tables below express "no limit given".
Ptr<IContestDetailedInfo> ContestOf(const char* json) {
    const auto definition = std::shared_ptr<const DetailedDefinition>(
        FromJson<std::shared_ptr<DetailedDefinition>>(QByteArray(json)));
    return std::make_shared<DetailedContestInfo>(definition, 0);
}

TEST(ContestViewsTest, SwapsLeftNeverGoBelowZeroAndQuickPlayOrUnlimitedHaveNone) {
    const struct {
        const char* json;
        std::optional<int> expected;
    } cases[] = {
        {R"({"id":"a","max_swap_count":3})", 3},
        {R"({"id":"b","max_swap_count":0})", std::nullopt},  // quick play, whatever its limit
        {R"({"id":"c"})", std::nullopt},                     // unlimited
        {R"({"id":"d","max_swap_count":-1})", std::nullopt}, // unlimited
    };
    // Each row prints its JSON on failure, since the loop gives all rows the same source line.
    for (const auto& [json, expected] : cases) {
        const auto contest = ContestOf(json);
        EXPECT_EQ(ContestInfoView::SwapsLeft(*contest), expected) << json;
    }
    EXPECT_EQ(ContestOf(R"({"id":"b","max_swap_count":0})")->CardsSwappingType(),
              ContestCardsSwappingType::QUICKPLAY);
}

TEST(ContestViewsTest, TheSwapsLineFallsBackToTheBareValue) {
    EXPECT_EQ(ContestInfoView::SwapsLine("Swaps left: {0}", "2"), "Swaps left: 2");
    // A pattern without a {0} has nowhere to put the number, so both the empty pattern and "Swaps
    // left" give just "2" rather than a line that lost its count.
    EXPECT_EQ(ContestInfoView::SwapsLine("", "2"), "2");
    EXPECT_EQ(ContestInfoView::SwapsLine("Swaps left", "2"), "2");
}

TEST(ContestViewsTest, LiveStatesRunThroughRankingAndTheRestAreOver) {
    // UNKNOWN counts as live here, so a contest whose state could not be read is not shown as
    // completed.
    for (const ContestState state :
         {ContestState::UNKNOWN, ContestState::ENROLLING, ContestState::IN_PROGRESS, ContestState::RANKING}) {
        EXPECT_FALSE(ContestInfoView::IsCompletedState(state)) << int(state);
    }
    for (const ContestState state : {ContestState::FINAL, ContestState::CLAIMABLE, ContestState::CANCELLED}) {
        EXPECT_TRUE(ContestInfoView::IsCompletedState(state)) << int(state);
    }
}

TEST(ContestViewsTest, TheFinishedIconNeedsBothSpritesAndAFinishedContest) {
    const QUrl running("qrc:/running.png");
    const QUrl finished("qrc:/finished.png");
    EXPECT_EQ(ContestIconView::IconFor(running, finished, true), finished);
    // With the finished sprite missing, a finished contest keeps the running one. The same sprites
    // with the flag false give an empty URL instead, so the flag matters even when there is
    // nothing to switch to.
    EXPECT_EQ(ContestIconView::IconFor(running, {}, true), running);
    EXPECT_EQ(ContestIconView::IconFor(running, finished, false), running);
    EXPECT_EQ(ContestIconView::IconFor(running, {}, false), QUrl()) << "the default icon";
}

TEST(ContestViewsTest, TheContestToScrollToIsFoundByItsIdOnly) {
    const ContestList contests{ContestOf(R"({"id":"a"})"), ContestOf(R"({"id":"b"})"),
                               ContestOf(R"({"id":"c"})")};
    // The result is a list of zero-based positions: "b" is second, so it gives {1}. No match, a
    // blank id and an empty contest list all give an empty list, not -1.
    EXPECT_EQ(UpcomingContestsController::IndicesOf(contests, "b"), QList<int>{1});
    EXPECT_TRUE(UpcomingContestsController::IndicesOf(contests, "B").isEmpty()) << "ordinal";
    EXPECT_TRUE(UpcomingContestsController::IndicesOf(contests, "z").isEmpty());
    EXPECT_TRUE(UpcomingContestsController::IndicesOf(contests, "  ").isEmpty());
    EXPECT_TRUE(UpcomingContestsController::IndicesOf({}, "a").isEmpty());
}

TEST(ContestViewsTest, PrizeBucketsCoverThePlacesBetweenTheirKeys) {
    using Ranges = QList<std::pair<int, int>>;
    constexpr int Open = ContestPrizeView::OpenEndedRank;
    // Each key is the last place of its bucket, and the bucket starts one after the previous key,
    // or at 1 for the first. Keys 1, 3, 10 therefore give 1-1, 2-3 and 4-10.
    EXPECT_EQ(ContestPrizesView::RanksOf({1, 3, 10}, 1000000), (Ranges{{1, 1}, {2, 3}, {4, 10}}));
    EXPECT_EQ(ContestPrizesView::RanksOf({5}, 1000000), (Ranges{{1, 5}}));
    EXPECT_EQ(ContestPrizesView::RanksOf({1, 2}, 1000000), (Ranges{{1, 1}, {2, 2}}));
    // The second argument is the marginal rank. A last key that reaches it loses its upper bound,
    // so the bucket after 10 runs from 11 to Open instead of to 1000000.
    EXPECT_EQ(ContestPrizesView::RanksOf({1, 3, 10, 1000000}, 1000000),
              (Ranges{{1, 1}, {2, 3}, {4, 10}, {11, Open}}));
    EXPECT_EQ(ContestPrizesView::RanksOf({1, 1000000}, 0), (Ranges{{1, 1}, {2, 1000000}}))
        << "no open end without a marginal rank";
    // The second bucket would start at Open + 1. Its start stays at Open, and its end is lifted
    // from 5 to Open so that the range is not reversed.
    EXPECT_EQ(ContestPrizesView::RanksOf({Open, 5}, 1000000), (Ranges{{1, Open}, {Open, Open}}))
        << "the place after the largest one does not wrap";
    EXPECT_TRUE(ContestPrizesView::RanksOf({}, 1000000).isEmpty());
}

TEST(ContestViewsTest, PlacesReadAsOneARangeOrOpenEnded) {
    constexpr int Open = ContestPrizeView::OpenEndedRank;
    const struct {
        int first, last;
        const char *single, *range, *open, *expected;
    } cases[] = {
        {1, 1, "Rank {0}", "{0} - {1}", "{0}+", "Rank 1"},
        {2, 3, "Rank {0}", "{0} - {1}", "{0}+", "2 - 3"},
        {11, Open, "Rank {0}", "{0} - {1}", "{0}+", "11+"},
        {1, 1, "Rank", "", "", "1"},
        {4, 10, "", "from {0}", "", "4 - 10"},
        {11, Open, "", "", "many", "11+"},
        {0, 0, "Rank {0}", "{0} - {1}", "{0}+", "Rank 1"},
    };
    // A pattern is used only if it holds the placeholders it needs: "from {0}" has no {1}, so 4
    // and 10 fall back to "4 - 10", and "many" gives way to "11+". Place 0 is raised to 1 before
    // it is printed.
    for (const auto& [first, last, single, range, open, expected] : cases) {
        EXPECT_EQ(ContestPrizeView::RanksText(first, last, single, range, open), expected)
            << first << "-" << last;
    }
}

using ContestPrizeInfo = EngineTest;

// A prize view given no panel is warned of, wakes, and shows its mark for every reward.
TEST_F(ContestPrizeInfo, WithoutAPanelOnlyTheNoPrizeMarkShows) {
    ExpectProblem("ContestPrizeInfoView has invalid 'panel' value");
    const Ref<SceneObject> prize = Instantiate(R"(Item {
        Text { id: none; objectName: "NoPrize"; visible: false }
        ContestPrizeInfoView { invalidPrizeMark: none }
    })");
    StepFrames(1);
    const Ref<ContestPrizeInfoView> view = prize->GetComponentInChildren<ContestPrizeInfoView>();
    ASSERT_TRUE(view);
    const Ref<SceneObject> mark = prize->Find("NoPrize");
    ASSERT_TRUE(mark);
    const auto coins = std::make_shared<const Redemption::Redeemable>(
        std::make_shared<const Redemption::RedeemableData>(
            FromJson<Redemption::RedeemableData>(QByteArray(R"({"coins": 100})"))),
        std::nullopt);
    // The reward must hold something; otherwise the mark below could be put down to an empty
    // reward instead of the absent panel.
    ASSERT_GT(coins->NumUniqueItems(), 0);

    for (const std::shared_ptr<const Redemption::Redeemable>& reward : {coins, coins, {}}) {
        // View and mark are switched off before each Show, so a pass cannot be left over from the
        // round before. The list shows the same reward twice and then a null one.
        view->Hide();
        mark->SetActive(false);
        view->Show(reward);
        EXPECT_TRUE(view->IsActive());
        EXPECT_TRUE(mark->IsActive()) << (reward ? "a reward" : "none");
    }
    view->Hide();
    EXPECT_FALSE(view->IsActive());
    // Three calls to Show add no further warnings: the missing panel is reported once in all.
    EXPECT_EQ(LogLines().filter("has invalid").size(), 1);
    Destroy(prize);
}

} // namespace
} // namespace Vexlin::Testing
