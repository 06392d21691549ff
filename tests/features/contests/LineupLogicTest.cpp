/*
 * Checks how a contest lineup decides what each slot shows and which cards may be offered for it.
 * Contest definitions written as JSON are parsed into slots, the controllers turn the slots'
 * restrictions into a card filter, and that filter is written back to JSON for comparison. The
 * remaining tests feed plain values to the slot state, the shared position titles and the buffer
 * that remembers contests for each profile.
 */
#include "engine/records/Json.h"
#include "features/contests/business/Buffer.h"
#include "features/contests/data/ContestInfoRecords.h"
#include "features/contests/presentation/lineup/ContestCardSelectionController.h"
#include "features/contests/presentation/lineup/ContestEligibleCardsController.h"
#include "features/contests/presentation/lineup/ContestLineupSlotsView.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Contests;

/// The detailed slots of a definition written as JSON.
ContestEligibleCardsController::Slots SlotsOf(const char* json) {
    const auto definition = std::shared_ptr<const DetailedDefinition>(
        FromJson<std::shared_ptr<DetailedDefinition>>(QByteArray(json)));
    const DetailedContestInfo contest(definition, 0);
    // A definition that yields no slots becomes a default Slots value, so a test that takes the
    // first slot has to name at least one in its JSON.
    return contest.LineupSlots().value_or(ContestEligibleCardsController::Slots());
}

// Comparing the written JSON makes the order of the keys and the absence of a key part of each
// expectation.
QString Text(const ValueMap& filters) {
    return QString::fromUtf8(WriteJson(Value(filters)));
}

// The lineup's mode sets what is possible and the slot's own flags choose within it. An
// unselectable lineup overrides even a selected slot. In an editable one, selection comes before
// blocking, but blocking takes away the clearing: an assigned, selected slot is SELECTED when
// blocked and SELECTED_CLEARABLE when not. A selectable lineup accepts open slots only, and a
// clearable one reacts on filled slots only.
TEST(LineupSlotsTest, EachSlotTakesItsStateFromTheLineups) {
    using Lineup = ContestLineupSlotsViewState;
    using Slot = ContestLineupSlotViewState;
    const struct {
        bool assigned, selected, blocked;
        Lineup lineup;
        Slot expected;
    } cases[] = {
        {true, true, true, Lineup::EDITABLE, Slot::SELECTED},
        {true, false, true, Lineup::EDITABLE, Slot::UNSELECTABLE},
        {false, false, false, Lineup::SELECTABLE, Slot::SELECTABLE},
        {true, false, false, Lineup::SELECTABLE, Slot::UNSELECTABLE},
        {true, true, false, Lineup::EDITABLE, Slot::SELECTED_CLEARABLE},
        {false, true, false, Lineup::EDITABLE, Slot::SELECTED},
        {true, false, false, Lineup::EDITABLE, Slot::CLEARABLE},
        {false, false, false, Lineup::CLEARABLE, Slot::UNSELECTABLE},
        {true, false, false, Lineup::CLEARABLE, Slot::CLEARABLE},
        {false, true, false, Lineup::UNSELECTABLE, Slot::UNSELECTABLE},
    };
    for (const auto& [assigned, selected, blocked, lineup, expected] : cases) {
        EXPECT_EQ(ContestLineupSlotsView::GetSlotState(assigned, selected, blocked, lineup), expected)
            << assigned << selected << blocked << int(lineup);
    }
}

TEST(LineupSlotsTest, PositionsThatGoTogetherShareOneTitle) {
    // Certain sets of positions have an id of their own, and the result is that third id rather
    // than one of the two passed in.
    EXPECT_EQ(ContestLineupSlotView::TryGroupDesignationIDs(
                  {"8a1653c4-de6f-48b4-9717-67236642d5fc", "572bde77-5711-4c86-8d18-b5690cbb84e5"}),
              "cd935d99-98e0-4dfa-8b0a-6cbc5b8dd2e9");
    EXPECT_EQ(ContestLineupSlotView::TryGroupDesignationIDs({"forward", "", "forward"}), "forward");
    EXPECT_FALSE(ContestLineupSlotView::TryGroupDesignationIDs({"forward", "defender"}));
    EXPECT_FALSE(ContestLineupSlotView::TryGroupDesignationIDs({"", ""}));

    const QHash<QString, QString> abbreviations{{"rp", "RP"}, {"sp", "SP"}, {"cf", "CF"}, {"lf", "LF"},
                                                {"rf", "RF"}, {"fw", "FW"}, {"df", "DF"}};
    // Ids outside the table give no abbreviation, which is how the unknown positions below arise.
    const auto abbreviationOf = [&](const QString& id) -> std::optional<QString> {
        return abbreviations.contains(id) ? std::optional(abbreviations.value(id)) : std::nullopt;
    };
    EXPECT_EQ(ContestLineupSlotView::TryGroupDesignationAbbreviations({"rp", "sp"}, abbreviationOf), "P");
    EXPECT_EQ(ContestLineupSlotView::TryGroupDesignationAbbreviations({"cf", "lf", "rf"}, abbreviationOf),
              "OF");
    EXPECT_FALSE(ContestLineupSlotView::TryGroupDesignationAbbreviations({"df", "fw"}, abbreviationOf));
    // The dashes appear when the unknown position stands alone. Next to a known one there is no
    // shared title at all.
    EXPECT_EQ(ContestLineupSlotView::TryGroupDesignationAbbreviations({"unknown"}, abbreviationOf), "---");
    EXPECT_FALSE(ContestLineupSlotView::TryGroupDesignationAbbreviations({"df", "unknown"}, abbreviationOf));
}

TEST(EligibleCardsTest, TheFilterOffersWhatSomeSlotTakes) {
    // The filter is the union over the slots, in the order in which values first appear: positions
    // A, B and then B, C become A, B, C. The boost limit comes from the second argument and not
    // from the slots.
    const auto two = SlotsOf(R"({"contest_entry_slots":[
        {"number":1,"filters":{"positions":["A","B"],"tags":["x","y"],"years":[2021],"sets":["card-9"]}},
        {"number":2,"filters":{"positions":["B","C"],"tags":["y","z"],"years":[2021,2022]}}]})");
    EXPECT_EQ(Text(ContestEligibleCardsController::GetPermanentFiltersFor(two, 2.5f)),
              R"({"designation_id":["A","B","C"],"year":[2021,2022],"tags":{"has_any":["x","y","z"]},)"
              R"("is_scoring":true,"boost":{"le":2.5}})")
        << "a card list on one slot only lets every card through";
    // One slot without a position restriction takes any position, so the whole restriction is
    // dropped. Keeping "A" would hide cards that fit slot 2. A slot without a filters object, as
    // in the next case, has the same effect.
    const auto open = SlotsOf(
        R"({"contest_entry_slots":[{"number":1,"filters":{"positions":["A"]}},{"number":2,"filters":{}}]})");
    EXPECT_EQ(Text(ContestEligibleCardsController::GetPermanentFiltersFor(open, std::nullopt)),
              R"({"is_scoring":true})");
    const auto bare = SlotsOf(R"({"contest_entry_slots":[{"number":1},{"number":2}]})");
    EXPECT_EQ(Text(ContestEligibleCardsController::GetPermanentFiltersFor(bare, std::nullopt)),
              R"({"is_scoring":true})");
    // Without slots the scoring condition and the boost limit still apply.
    EXPECT_EQ(Text(ContestEligibleCardsController::GetPermanentFiltersFor(std::nullopt, 1.5f)),
              R"({"is_scoring":true,"boost":{"le":1.5}})");
}

TEST(CardSelectionTest, OneSlotsFilterAndTheListsThatCountAsTheSame) {
    // With a single slot there is no other slot to widen the choice, so its card list is kept and
    // appears under "id", unlike in the filter for the whole lineup.
    const auto slotList = SlotsOf(R"({"contest_entry_slots":[
        {"number":1,"filters":{"positions":["A","B"],"sets":["card-8"],"tags":["x"]}}]})");
    EXPECT_EQ(
        Text(ContestCardSelectionController::PermanentFiltersFor(slotList.first()->FilterInfo().get(), 2.5f)),
        R"({"designation_id":["A","B"],"id":["card-8"],"tags":{"has_any":["x"]},"is_scoring":true,"boost":{"le":2.5}})");
    EXPECT_EQ(Text(ContestCardSelectionController::PermanentFiltersFor(nullptr, std::nullopt)),
              R"({"is_scoring":true})");
    // The lists are compared as sets: neither the order nor the repeated "A" matters, but an
    // additional value does.
    EXPECT_TRUE(
        ContestCardSelectionController::AreFiltersEqual(QStringList{"A", "B"}, QStringList{"B", "A", "A"}));
    EXPECT_TRUE(ContestCardSelectionController::AreFiltersEqual(QStringList(), QStringList()));
    EXPECT_FALSE(ContestCardSelectionController::AreFiltersEqual(QStringList{"A"}, QStringList{"A", "C"}));
}

TEST(ProcessedContestsTest, EachProfileRemembersItsLatestContests) {
    // The limit counts per profile. After 51 additions the buffer holds 2 to 51, as the first
    // entry made room for the last.
    Buffer<QString> buffer(50);
    for (int id = 1; id <= 51; ++id) {
        buffer.Add("profile-a", QString::number(id));
    }
    EXPECT_FALSE(buffer.Contains("profile-a", "1"));
    EXPECT_TRUE(buffer.Contains("profile-a", "2"));
    EXPECT_TRUE(buffer.Contains("profile-a", "51"));
    // The repeated 2 changes nothing and stays the oldest entry, so adding 52 pushes it out.
    buffer.Add("profile-a", "2");
    buffer.Add("profile-a", "52");
    EXPECT_FALSE(buffer.Contains("profile-a", "2")) << "adding again keeps the oldest place";
    EXPECT_FALSE(buffer.Contains("profile-b", "51"));
    buffer.Add("", "x");
    EXPECT_FALSE(buffer.Contains("", "x"));

    // A limit of 0 means no limit, not a buffer that holds nothing.
    Buffer<QString> unbounded(0);
    for (int id = 1; id <= 200; ++id) {
        unbounded.Add("profile-a", QString::number(id));
    }
    EXPECT_TRUE(unbounded.Contains("profile-a", "1"));
}

} // namespace
} // namespace Vexlin::Testing
