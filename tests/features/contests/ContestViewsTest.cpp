#include "engine/records/Json.h"
#include "features/contests/data/ContestInfoRecords.h"
#include "features/contests/presentation/upcoming/UpcomingContestsController.h"
#include "features/contests/presentation/views/ContestInfoViews.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Contests;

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
    for (const auto& [json, expected] : cases) {
        const auto contest = ContestOf(json);
        EXPECT_EQ(ContestInfoView::SwapsLeft(*contest), expected) << json;
    }
    EXPECT_EQ(ContestOf(R"({"id":"b","max_swap_count":0})")->CardsSwappingType(),
              ContestCardsSwappingType::QUICKPLAY);
}

TEST(ContestViewsTest, TheSwapsLineFallsBackToTheBareValue) {
    EXPECT_EQ(ContestInfoView::SwapsLine("Swaps left: {0}", "2"), "Swaps left: 2");
    EXPECT_EQ(ContestInfoView::SwapsLine("", "2"), "2");
    EXPECT_EQ(ContestInfoView::SwapsLine("Swaps left", "2"), "2");
}

TEST(ContestViewsTest, LiveStatesRunThroughRankingAndTheRestAreOver) {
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
    EXPECT_EQ(ContestIconView::IconFor(running, {}, true), running);
    EXPECT_EQ(ContestIconView::IconFor(running, finished, false), running);
    EXPECT_EQ(ContestIconView::IconFor(running, {}, false), QUrl()) << "the default icon";
}

TEST(ContestViewsTest, TheContestToScrollToIsFoundByItsIdOnly) {
    const ContestList contests{ContestOf(R"({"id":"a"})"), ContestOf(R"({"id":"b"})"),
                               ContestOf(R"({"id":"c"})")};
    EXPECT_EQ(UpcomingContestsController::IndicesOf(contests, "b"), QList<int>{1});
    EXPECT_TRUE(UpcomingContestsController::IndicesOf(contests, "B").isEmpty()) << "ordinal";
    EXPECT_TRUE(UpcomingContestsController::IndicesOf(contests, "z").isEmpty());
    EXPECT_TRUE(UpcomingContestsController::IndicesOf(contests, "  ").isEmpty());
    EXPECT_TRUE(UpcomingContestsController::IndicesOf({}, "a").isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
