/*
 * Checks the decision functions behind the contest screens by calling them directly, without
 * building a view or a controller. Small fakes and rows parsed from JSON supply the input, and
 * season filters are turned into text so that order, flags and the absence of a filter are
 * compared in one string. Most tests run a table of cases through one function. The season tests
 * follow a filter from its defaults, through the merge with a saved choice, to what is saved and
 * sent. No test leaves state behind for another.
 */
#include "engine/records/Json.h"
#include "features/contests/data/ContestInfoRecords.h"
#include "features/contests/presentation/details/ContestDetailsControllers.h"
#include "features/contests/presentation/joined/JoinedContestsController.h"
#include "features/contests/presentation/milestones/MilestonesView.h"
#include "features/contests/presentation/views/JoinedContestViews.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Contests;
using Seasons = OrderedMap<int, bool>;
using Controller = JoinedContestsController;

// A milestone with just a score and a place. The place doubles as the id and the sort key, so a
// test that sets it fixes the order too, and the null redeemable means that no reward takes part
// in these checks.
class Milestone : public IMilestoneInfo {
public:
    Milestone(int threshold, int place) : threshold(threshold), place(place) {}
    int ScoreThreshold() const override { return threshold; }
    QString ContestDefinitionId() const override { return "contest"; }
    Redemption::RedeemableDataPtr Redeemable() const override { return nullptr; }
    QString Id() const override { return QString::number(place); }
    int SortKey() const override { return place; }

private:
    int threshold;
    int place;
};

// Places follow the order of the thresholds and start at 1, because the counter is raised before
// it is used: {100, 200} gives 100 place 1 and 200 place 2.
QList<MilestonePtr> Milestones(std::initializer_list<int> thresholds) {
    QList<MilestonePtr> list;
    int place = 0;
    for (const int threshold : thresholds) {
        list.append(std::make_shared<Milestone>(threshold, ++place));
    }
    return list;
}

// Writes the seasons in the map's own order, so an expected string checks the order as well as the
// flags. A missing filter reads "none", while a filter without seasons gives an empty string,
// which keeps the two apart.
QString Text(const SeasonsFilter& filter) {
    if (!filter) {
        return "none";
    }
    QStringList parts;
    for (const auto& [season, on] : *filter) {
        parts.append(QString("%1 %2").arg(season).arg(on ? "on" : "off"));
    }
    return parts.join(", ");
}

// Parsing JSON lets a test name just the fields it is about, and leaves the row's state to be
// worked out by JoinedContestInfo instead of being set by hand.
JoinedRowPtr Row(const char* json) {
    return std::make_shared<JoinedContestInfo>(
        FromJson<std::shared_ptr<JoinedContestsResponseDTO::ContestInstance>>(QByteArray(json)));
}

// The result is a percentage. With three milestones each owns a third of the meter, so 150 has
// filled the first third and half of the second: (1 + 0.5) / 3 gives 50. The thresholds in the
// longer rows are evenly spaced, so the score over the last threshold, 150 / 300, comes to the
// same figure. The last two rows contain a step of no length, where dividing the score by the step
// would divide by zero.
TEST(MilestonesTest, TheMeterSharesTheScaleOutAmongTheMilestones) {
    const struct {
        std::initializer_list<int> thresholds;
        int accrued;
        int expected;
    } cases[] = {
        {{200}, 50, 25},
        {{100, 200, 300}, 150, 50},
        {{100, 200, 300, 400}, 200, 50},
        {{100, 200, 300, 400}, 100, 25},
        {{100, 200, 300}, 0, 0},
        // Past the last milestone the meter stays full instead of reading 133.
        {{100, 200, 300}, 400, 100},
        // A lone milestone at 0, and two at the same score, are complete once reached.
        {{0}, 0, 100},
        {{100, 100}, 100, 100},
    };
    for (const auto& [thresholds, accrued, expected] : cases) {
        EXPECT_EQ(MilestonesView::IntermediateProgress(Milestones(thresholds), accrued), expected)
            << accrued << " over " << Milestones(thresholds).size();
    }
}

// The list is sorted in place, starting from places 3, 1, 2. Checking both ends is enough, since
// just one milestone is left for the middle.
TEST(MilestonesTest, TheStripIsInTheOrderOfTheMilestonesPlaces) {
    QList<MilestonePtr> list{std::make_shared<Milestone>(300, 3), std::make_shared<Milestone>(100, 1),
                             std::make_shared<Milestone>(200, 2)};
    MilestonesView::SortByPlace(list);
    EXPECT_EQ(list[0]->ScoreThreshold(), 100);
    EXPECT_EQ(list[2]->ScoreThreshold(), 300);
}

// The count says how many seasons to turn on, taken from the back of the configured list, and the
// result is listed in that reversed order. A negative count acts like 0 and one beyond the list
// turns on everything. Without configured seasons there is no filter at all, rather than an empty
// one.
TEST(SeasonsFilterTest, AFirstRunTurnsOnTheLastSeasonsFirst) {
    EXPECT_EQ(Text(Controller::GenerateDefaultSeasonsFilter({1, 2, 3}, 1)), "3 on, 2 off, 1 off");
    EXPECT_EQ(Text(Controller::GenerateDefaultSeasonsFilter({1, 2, 3}, 0)), "3 off, 2 off, 1 off");
    EXPECT_EQ(Text(Controller::GenerateDefaultSeasonsFilter({1, 2, 3}, -2)), "3 off, 2 off, 1 off");
    EXPECT_EQ(Text(Controller::GenerateDefaultSeasonsFilter({1, 2, 3}, 5)), "3 on, 2 on, 1 on");
    EXPECT_EQ(Text(Controller::GenerateDefaultSeasonsFilter({}, 1)), "none");
    // A repeated season keeps its first position but takes the later flag. Read from the back with
    // a count of 1, 2 goes on, 3 goes off, and then 2 comes again and goes off.
    EXPECT_EQ(Text(Controller::GenerateDefaultSeasonsFilter({2, 3, 2}, 1)), "2 off, 3 off");
}

// Saved entries replace the flags of the seasons they name, and the other seasons keep their
// default. With season 3 on by default, saving just 2 as on gives 3 and 2 on, while saving just 3
// as off leaves nothing on. The configured order is kept whatever the order of the saved entries.
TEST(SeasonsFilterTest, TheSavedChoiceIsLaidOverTheConfiguredSeasons) {
    const SeasonsFilter fresh = Controller::GenerateDefaultSeasonsFilter({1, 2, 3}, 1);
    // This is the base when the saved text is a JSON null: the result has season 3 off, although
    // the fresh default has it on.
    const SeasonsFilter allOff = Controller::GenerateAllSeasonsFilterAsTurnedOff({1, 2, 3});
    const struct {
        const char* saved;
        const char* expected;
    } cases[] = {
        {R"([{"Key":1,"Value":true},{"Key":2,"Value":true}])", "3 on, 2 on, 1 on"},
        {R"([{"Key":2,"Value":false},{"Key":3,"Value":false}])", "3 off, 2 off, 1 off"},
        {R"([{"Key":3,"Value":false}])", "3 off, 2 off, 1 off"},
        {R"([{"Key":2,"Value":true}])", "3 on, 2 on, 1 off"},
        {"null", "3 off, 2 off, 1 off"},
    };
    for (const auto& [saved, expected] : cases) {
        // Starting from true shows that the merge itself writes false when it keeps the saved
        // choice. The call further down starts from false for the opposite reason.
        bool clear = true;
        EXPECT_EQ(Text(Controller::MergeSavedSeasonsFilter(saved, fresh, allOff, clear)), expected) << saved;
        EXPECT_FALSE(clear);
    }
    bool clear = false;
    EXPECT_EQ(Text(Controller::MergeSavedSeasonsFilter(R"([{"Key":2,"Value":true}])", std::nullopt,
                                                       std::nullopt, clear)),
              "none");
    EXPECT_TRUE(clear) << "without configured seasons the saved choice goes";
    // Broken JSON and a season saved twice both throw instead of falling back to the defaults, so
    // a caller has to be ready to catch.
    EXPECT_ANY_THROW(Controller::MergeSavedSeasonsFilter("[{", fresh, allOff, clear));
    EXPECT_ANY_THROW(Controller::MergeSavedSeasonsFilter(
        R"([{"Key":2,"Value":true},{"Key":2,"Value":false}])", fresh, allOff, clear));
}

// The seasons are set newest first, so the saved text would differ if the keys were sorted on the
// way. A missing filter stays missing when the seasons to send are collected, while a filter with
// everything off gives an empty list, and the two must not be mixed up.
TEST(SeasonsFilterTest, TheChoiceIsSavedInItsOrderAndOnlyTheSeasonsThatAreOnAreSent) {
    Seasons seasons;
    seasons.Set(2026, true);
    seasons.Set(2025, false);
    EXPECT_EQ(Controller::SerializeSeasonsFilter(seasons),
              R"([{"Key":2026,"Value":true},{"Key":2025,"Value":false}])");
    EXPECT_EQ(Controller::SeasonsOn(seasons), QList<int>{2026});
    EXPECT_EQ(Controller::SeasonsOn(std::nullopt), std::nullopt);
    EXPECT_EQ(Controller::SeasonsOn(Seasons{{2026, false}}), QList<int>());
}

// Between two maps the seasons that are off are ignored, so {1 on, 2 off} equals {1 on}. A missing
// filter is stricter: it equals an empty map, but not a map that holds a season, even one that is
// off.
TEST(SeasonsFilterTest, MapsCompareByTheKeysThatAreOn) {
    const SeasonsFilter none;
    const SeasonsFilter empty = Seasons();
    const struct {
        SeasonsFilter left, right;
        bool equal;
    } cases[] = {
        {none, empty, true},
        {none, Seasons{{1, false}}, false},
        {empty, Seasons{{1, false}}, true},
        {Seasons{{1, true}, {2, false}}, Seasons{{1, true}}, true},
        {Seasons{{1, true}}, none, false},
        {Seasons{{1, true}}, Seasons{{2, true}}, false},
        {empty, none, true},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(Controller::AreFiltersEqual(left, right), equal)
            << Text(left).toStdString() << " | " << Text(right).toStdString();
    }
}

TEST(JoinedFilterTest, ThePopupOffersProgressSeasonsAndSortsAndReadsTheChoiceBack) {
    // The parameter is generic because the same function names both the progress filters and the
    // sorts, which are different enumerations.
    const auto name = [](auto type) { return QString::number(static_cast<int>(type)); };
    JoinedContestsChoice shown;
    shown.filterType = JoinedContestsInfoFilterType::ALL;
    shown.seasonsFilter = Seasons{{3, true}, {2, false}};
    // Seasons take the key 100 plus their number. Season 3 is on and appears as 103, while season
    // 2 is off and its 102 is absent from the expected keys.
    const auto data = JoinedContestsFilterView::BuildChoices(shown, name, name, "Season {0}");
    EXPECT_EQ(data->GetFilterKeys(), (QList<int>{1, 2, 103})) << "all shows both progress filters on";

    // Key 2 is the only progress filter turned on, so the type narrows to COMPLETED. The season
    // flags are the reverse of those shown, which proves that they are read from the popup and not
    // copied from the earlier choice.
    SortFilter::SortFilterData chosen;
    chosen.AddFilter(2, 0, "completed", true);
    chosen.AddFilter(103, 0, "3", false);
    chosen.AddFilter(102, 0, "2", true);
    chosen.AddSort(1, "oldest", true);
    const JoinedContestsChoice read = JoinedContestsFilterView::ReadChoices(chosen, shown);
    EXPECT_EQ(read.filterType, JoinedContestsInfoFilterType::COMPLETED);
    EXPECT_EQ(read.sortType, JoinedContestsInfoSortType::OLDEST);
    EXPECT_EQ(Text(read.seasonsFilter), "3 off, 2 on");

    SortFilter::SortFilterData nothing;
    const JoinedContestsChoice unchosen =
        JoinedContestsFilterView::ReadChoices(nothing, JoinedContestsChoice());
    EXPECT_FALSE(unchosen.filterType);
    EXPECT_EQ(unchosen.sortType, JoinedContestsInfoSortType::NEWEST) << "no sort keeps the one shown";

    // A season filter with everything off does not narrow the list, in line with the comparison
    // above that ignores seasons that are off. One season turned on is enough to narrow it.
    JoinedContestsChoice allOff;
    allOff.seasonsFilter = Seasons{{3, false}};
    EXPECT_FALSE(JoinedContestsFilterView::IsNarrowed(allOff));
    allOff.seasonsFilter = Seasons{{3, true}};
    EXPECT_TRUE(JoinedContestsFilterView::IsNarrowed(allOff));
}

TEST(JoinedRowsTest, TheBadgeCountsEveryRowWhoseRewardWaits) {
    // The server's claimable flag turns the row's state to claimable, so the reward alone tells.
    const JoinedRowPtr waiting = Row(
        R"({"id":"a","claimable":true,"is_final":true,"contest_definition":{"id":"c","status":"final"}})");
    ASSERT_EQ(waiting->ContestDefinition().State(), ContestState::CLAIMABLE);
    const JoinedRowPtr claimed =
        Row(R"({"id":"b","claimed":true,"is_final":true,"contest_definition":{"id":"d","status":"final"}})");
    const JoinedRowPtr running = Row(R"({"id":"e","contest_definition":{"id":"f","status":"in_progress"}})");
    // Only the first row counts: the second is already claimed and the third still runs. The null
    // entry has to be skipped without being read.
    EXPECT_EQ(Controller::CountClaimable({waiting, claimed, running, nullptr}), 1);

    EXPECT_FALSE(JoinedContestView::IsDimmed(*waiting));
    EXPECT_TRUE(JoinedContestView::IsDimmed(*claimed));
    EXPECT_FALSE(JoinedContestView::IsDimmed(*running));
    // Being claimed and being in progress are separate questions: the claimed row is dimmed and
    // not in progress, the running one is the reverse. A null row counts as not in progress.
    EXPECT_FALSE(JoinedContestDetailsController::IsInProgress(claimed.get()));
    EXPECT_TRUE(JoinedContestDetailsController::IsInProgress(running.get()));
    EXPECT_FALSE(JoinedContestDetailsController::IsInProgress(nullptr));
}

TEST(JoiningTest, OnlyAPaidContestAsksForCurrencyAndGemsAreLookedAtFirst) {
    using Details = UpcomingContestDetailsController;
    using Shortfall = Details::Shortfall;
    // A contest is paid only if some real currency has an amount above zero. Coins at 0 and an
    // amount of 5 under None therefore still leave it free.
    EXPECT_FALSE(IsPaid(std::nullopt));
    EXPECT_FALSE(IsPaid(ContestCost()));
    EXPECT_FALSE(IsPaid(ContestCost{{CurrencyType::Coins, 0}, {CurrencyType::None, 5}}));
    EXPECT_TRUE(IsPaid(ContestCost{{CurrencyType::Gems, 100}}));

    // The balances are passed with coins first and gems second, so 100 gems against a balance of
    // 60 leaves 40 missing.
    EXPECT_EQ(Details::CurrencyShortfall(ContestCost{{CurrencyType::Gems, 100}}, 0, 60),
              (Shortfall{CurrencyType::Gems, 40}));
    // Both currencies are 40 short here, 100 - 60 gems and 50 - 10 coins, so it is the currency in
    // the result that shows which one was looked at first.
    EXPECT_EQ(
        Details::CurrencyShortfall(ContestCost{{CurrencyType::Gems, 100}, {CurrencyType::Coins, 50}}, 10, 60),
        (Shortfall{CurrencyType::Gems, 40}))
        << "when both fall short only the gems gate opens";
    EXPECT_EQ(Details::CurrencyShortfall(ContestCost{{CurrencyType::Coins, 50}}, 20, 0),
              (Shortfall{CurrencyType::Coins, 30}));
    // A balance equal to the price is enough, and a price of 0 coins asks for nothing even when
    // the player has none.
    EXPECT_EQ(
        Details::CurrencyShortfall(ContestCost{{CurrencyType::Coins, 0}, {CurrencyType::Gems, 50}}, 0, 50),
        std::nullopt);
    EXPECT_EQ(Details::CurrencyShortfall(std::nullopt, 0, 0), std::nullopt);
}

TEST(JoiningTest, TheEditorOpensOnTheFirstOpenSlot) {
    // Every slot has the same id, so the answer can only come from a slot's position in the list
    // and from whether it is assigned.
    class Slot : public IContestSlotInfo {
    public:
        explicit Slot(bool assigned) : assigned(assigned) {}
        int Id() const override { return 0; }
        QStringList RestrictionDesignationIdList() const override { return {}; }
        QString AssignedCardId() const override { return assigned ? "card" : QString(); }
        bool IsAssigned() const override { return assigned; }
        CollectibleModelPtr AssignedCardCollectibleModel() const override { return nullptr; }

    private:
        bool assigned;
    };
    const auto lineup = [](std::initializer_list<bool> assigned) {
        QList<Ptr<IContestSlotInfo>> slotList;
        for (const bool each : assigned) {
            slotList.append(std::make_shared<Slot>(each));
        }
        return OptionalList<IContestSlotInfo>(slotList);
    };
    using Details = UpcomingContestDetailsController;
    // The result is an index counted from 0, so the second slot is 1. A full lineup, an empty one
    // and a missing one all give no index, and callers must not take that for the first slot.
    EXPECT_EQ(Details::FirstOpenSlot(lineup({true, false, true})), 1);
    EXPECT_EQ(Details::FirstOpenSlot(lineup({true, true})), std::nullopt);
    EXPECT_EQ(Details::FirstOpenSlot(lineup({})), std::nullopt);
    EXPECT_EQ(Details::FirstOpenSlot(OptionalList<IContestSlotInfo>()), std::nullopt);
}

// Scores get a thousands separator and at most two decimals, with no zeros added to fill them up.
// 2.625 can be held exactly in binary, so it is a true tie and not a value slightly below one.
TEST(JoinedHeaderTest, ScoresAndGridsAreFitted) {
    EXPECT_EQ(JoinedContestInfoView::ScoreText(1234.567), "1,234.57");
    EXPECT_EQ(JoinedContestInfoView::ScoreText(12.5), "12.5");
    EXPECT_EQ(JoinedContestInfoView::ScoreText(2.625), "2.62") << "a tie rounds to the even figure";
    // Three cells of at most 200 in a row 500 wide with 10 of padding each side and 20 between them.
    EXPECT_FLOAT_EQ(CompletedContestRewardView::FittedCellWidth(200, 500, 10, 10, 20, 3),
                    480.0F / 3 - 40.0F / 3);
    // The wider row would allow 980 / 3 - 40 / 3, about 313 per cell, so the maximum of 200
    // decides.
    EXPECT_FLOAT_EQ(CompletedContestRewardView::FittedCellWidth(200, 1000, 10, 10, 20, 3), 200);
}

} // namespace
} // namespace Vexlin::Testing
