/*
 * Builds the crafting models from one JSON answer and checks their order, the states they derive
 * from runs and the clock, parent locks, owned counts and which lists are shared. The fixture
 * parses the answer into a const record and wraps it in a hub model. Tests then move the clock or
 * hand a new run to UpdateWithCraft, and read the outcome from models fetched by craft id. Several
 * tests fetch a model once and go on reading it after an update, so updates have to reach the
 * existing objects rather than replace them.
 */
#include "features/crafting/business/CraftingModels.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Crafting;
using namespace Crafting::Models;

// Sets of orders 2, 1, 1. "pair" is made of two named cards; "press" waits for two parents, the first unmet;
// "limited" may run three times; "open" has no limit.
constexpr auto Hub = R"({
  "crafting_sets": [
    {"id": "late", "crafting_set_order": 2, "title": "Late", "definition_order": {"press": 1},
     "crafts": [{"id": "press", "name": "Press", "parent_crafts": {"pair": 2, "limited": 1},
                 "recipe": {"requirements": {"parallels": ["silver"], "definitions": [], "tags": [], "years": [],
                                             "num_required": 2}}}]},
    {"id": "first", "crafting_set_order": 1, "title": "First", "expires_at": "2030-01-01T06:00:00Z",
     "definition_order": {"limited": 2, "pair": 1},
     "crafts": [
       {"id": "limited", "name": "Limited", "num_times_allowed": 3, "pay_off_cost": {"gems": 7},
        "recipe": {"requirements": {"parallels": [], "definitions": [{"card-a": 3}], "tags": [], "years": []}}},
       {"id": "pair", "name": "Pair",
        "recipe": {"requirements": {"parallels": [], "definitions": [{"card-b": 2}, {"card-c": 2}], "tags": [],
                                    "years": []}}}]},
    {"id": "second", "crafting_set_order": 1, "title": "Second", "definition_order": {"open": 1},
     "crafts": [{"id": "open", "name": "Open",
                 "recipe": {"requirements": {"parallels": ["base"], "definitions": [], "tags": [], "years": [],
                                             "num_required": 4}}}]}],
  "current_crafts": [
    {"id": "pair", "state": "not started", "num_completed": 1},
    {"id": "limited", "state": "crafting", "num_completed": 3, "ends_at": "2030-01-01T01:00:00Z"}]
})";

// GoogleTest builds a new fixture for each test, so runs and filters changed in one test do not
// reach the next.
class CraftingModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the hub is built. Tests start at midnight, one hour before the
        // run of "limited" ends and six hours before the set "first" expires.
        Clock::UseSteppedTime();
        Clock::SetUtcNow(DateTime::Utc(2030, 1, 1));
        hub = std::make_shared<CraftingHubInstanceModel>(std::make_shared<const CraftingHubInstanceData>(
            FromJson<CraftingHubInstanceData>(QByteArray(Hub))));
    }

    // The dictionary spans all the sets, so "press" from "late" and "open" from "second" are found
    // the same way.
    CraftingDefinitionModelPtr Craft(const QString& id) const { return hub->CraftDefinitionsDict().Get(id); }

    // Keeps the order of the list, so comparing the result checks the order as well as the
    // members.
    static QStringList Ids(const QList<CraftingSetDefinitionModelPtr>& sets) {
        QStringList ids;
        for (const CraftingSetDefinitionModelPtr& set : sets) {
            ids.append(set->SetId());
        }
        return ids;
    }

    CraftingHubInstanceModelPtr hub;
};

TEST_F(CraftingModelsTest, SetsAndCraftsFollowTheirOrdersAndRunsFindTheirCrafts) {
    // The answer lists "late" first, but its order 2 puts it behind the two sets of order 1. Those
    // two tie and come out in the answer's order, which is alphabetical too.
    EXPECT_EQ(Ids(hub->CraftingSets()), QStringList({"first", "second", "late"}));
    const auto& crafts = hub->CraftingSets().first()->CraftingDefinitionModels();
    ASSERT_EQ(crafts.size(), 2);
    // The set's definition_order decides, not the position in the answer: "pair" has 1 and
    // "limited" 2, although "limited" is listed first.
    EXPECT_EQ(crafts.at(0)->Id(), "pair");
    // "pair" lists the cards it takes, while "open" accepts four cards of the parallel "base";
    // only the former counts as an auto craft here.
    EXPECT_TRUE(Craft("pair")->IsAutoCraft());
    EXPECT_FALSE(Craft("open")->IsAutoCraft());
    EXPECT_EQ(Craft("limited")->CurrentCraftModel()->NumCompleted(), 3);
    EXPECT_FALSE(hub->CraftingSets().first()->IsExpiredNow());
    // The limit is inclusive: at exactly 06:00:00, the very moment in expires_at, the set already
    // counts as expired.
    Clock::SetUtcNow(DateTime::Utc(2030, 1, 1, 6));
    EXPECT_TRUE(hub->CraftingSets().first()->IsExpiredNow());

    // The models hold the answer's own records, not copies of them.
    const CraftingHubInstanceData& answer = *hub->Data();
    // Addresses are compared, so an equal copy would fail. The indexes follow the unsorted answer:
    // run 1 is "limited", set 1 is "first" and its craft 1 is "pair".
    EXPECT_EQ(Craft("limited")->CurrentCraftModel()->CurrentCraftData().get(), &answer.current_crafts.at(1));
    EXPECT_EQ(Craft("pair")->CraftingDefinitionData().get(), &answer.crafting_sets.at(1).Crafts.at(1));
}

TEST_F(CraftingModelsTest, ARecipeThatNamesACardTwiceFailsToBuild) {
    // Parsing accepts "card-b" listed twice and sits outside the expected throw. The refusal comes
    // from the hub model's constructor, so one such recipe keeps the whole hub from being built.
    const auto repeated =
        std::make_shared<const CraftingHubInstanceData>(FromJson<CraftingHubInstanceData>(QByteArray(R"({
      "crafting_sets": [{"id": "s", "crafting_set_order": 1, "title": "S", "definition_order": {"twice": 1},
        "crafts": [{"id": "twice", "name": "Twice",
          "recipe": {"requirements": {"parallels": [], "definitions": [{"card-b": 2}, {"card-b": 1}], "tags": [],
                                      "years": []}}}]}],
      "current_crafts": []
    })")));
    EXPECT_THROW(CraftingHubInstanceModel{repeated}, std::invalid_argument);
}

TEST_F(CraftingModelsTest, RunsLimitsAndTheClockGiveTheCraftsStates) {
    const CraftingDefinitionModelPtr limited = Craft("limited");
    EXPECT_TRUE(limited->IsCrafting());
    // With the run still under way, the skip cost is the 7 gems of the recipe's pay_off_cost.
    EXPECT_EQ(limited->CalculateCurrentSkipCost(), 7);
    // One second past ends_at the run still reads "crafting", yet the clock makes it claimable.
    // The remaining time is then below zero rather than held at zero, and 3 allowed less 3
    // completed leaves no crafts.
    Clock::SetUtcNow(DateTime::Utc(2030, 1, 1, 1, 0, 1));
    EXPECT_FALSE(limited->IsCrafting());
    EXPECT_TRUE(limited->IsClaimable());
    EXPECT_LT(limited->CurrentTimeRemaining(), TimeSpan());
    EXPECT_EQ(limited->CurrentCraftsRemaining(), 0);
    EXPECT_FALSE(limited->CraftUsesDepleted()) << "a claimable run is not spent yet";

    // The same three completions, now without a run to claim, use the craft up. The update
    // replaces the run with the same id, so the hub still holds two runs, "pair" and "limited".
    CurrentCraftData spent;
    spent.id = "limited";
    spent.state = "not started";
    spent.num_completed = 3;
    hub->UpdateWithCraft(std::make_shared<const CurrentCraftData>(spent), false);
    EXPECT_TRUE(limited->CraftUsesDepleted());
    EXPECT_FALSE(limited->CanCraftAgain());
    EXPECT_EQ(hub->CurrentCraftModels().size(), 2) << "one run per craft";

    const CraftingDefinitionModelPtr open = Craft("open");
    EXPECT_TRUE(open->IsUnlimitedCraft());
    // Zero here means no limit, not no crafts left, so code that reads this number has to ask
    // IsUnlimitedCraft first.
    EXPECT_EQ(open->NumCraftsAllowed(), 0);
    EXPECT_TRUE(open->CanCraftAgain());
    EXPECT_FALSE(open->CraftUsesDepleted());
    EXPECT_EQ(open->CalculateCurrentSkipCost(), 0) << "no run, nothing to skip";
    EXPECT_EQ(open->Progress().Required, 4);
    // The required 4 is known from the recipe, while the owned count stays 0 until
    // PopulateOwnedCounts is called.
    EXPECT_EQ(open->Progress().OwnedCount, 0);
}

TEST_F(CraftingModelsTest, AnyUnmetParentLocksACraftUnlessItRuns) {
    const CraftingDefinitionModelPtr press = Craft("press");
    // "pair" has 1 of 2 completions and "limited" 3 of 1. The unmet parent comes first, so a check
    // that kept just the last parent's answer would wrongly unlock the craft.
    EXPECT_TRUE(press->IsLocked) << "the first parent has one of two completions; the last is met";

    CurrentCraftData twice;
    twice.id = "pair";
    twice.state = "not started";
    twice.num_completed = 2;
    // The run that changes belongs to "pair", yet the lock of "press" must follow: the update has
    // to reach the crafts that name it as a parent.
    hub->UpdateWithCraft(std::make_shared<const CurrentCraftData>(twice), false);
    EXPECT_FALSE(press->IsLocked);

    // Taking the completions back to 0 leaves the parent unmet again, so what lifts the lock below
    // is the craft's own run, which ends a day after the clock's time.
    twice.num_completed = 0;
    hub->UpdateWithCraft(std::make_shared<const CurrentCraftData>(twice), false);
    CurrentCraftData running;
    running.id = "press";
    running.state = "crafting";
    running.ends_at = DateTime::Utc(2030, 1, 2);
    hub->UpdateWithCraft(std::make_shared<const CurrentCraftData>(running), false);
    EXPECT_FALSE(press->IsLocked) << "a running craft is never locked";
}

TEST_F(CraftingModelsTest, OwnedCountsCapEachOfSeveralCardsButNotASingleOne) {
    auto progress = std::make_shared<CraftingProgressMap>(FromJson<CraftingProgressMap>(QByteArray(R"({
        "limited": {"collectible_definition_ids": {"card-a": 5}},
        "pair": {"collectible_definition_ids": {"card-b": 5, "card-c": 1}},
        "open": {"instance_count": 6}})")));
    const CraftingHubProgress hubProgress(progress);
    // Pairs of owned and required. The single card of "limited" is not capped: 5 of 3. "pair" caps
    // each card at its need, min(5, 2) + min(1, 2) = 3 of 2 + 2 = 4, so spare copies of one card
    // cannot stand in for another. "open" names no card and takes instance_count, 6 of 4.
    const std::pair<QString, std::pair<int, int>> cases[] = {
        {"limited", {5, 3}},
        {"pair", {3, 4}},
        {"open", {6, 4}},
    };
    for (const auto& [id, expected] : cases) {
        Craft(id)->PopulateOwnedCounts(&hubProgress);
        EXPECT_EQ(std::make_pair(Craft(id)->Progress().OwnedCount, Craft(id)->Progress().Required), expected)
            << id.toStdString();
    }
    // The answer follows the counts, 5 of 3 against 3 of 4. The run of "limited" that is under way
    // does not stop it.
    EXPECT_TRUE(Craft("limited")->CanStartCraft());
    EXPECT_FALSE(Craft("pair")->CanStartCraft());
    // NumNeeded holds the 6 owned here, not the 4 that the recipe requires.
    EXPECT_EQ(Craft("open")->OwnedParallels().Get("base").NumNeeded, 6);
    EXPECT_EQ(Craft("pair")->RecipeDefinitions(), Craft("pair")->RecipeDefinitions()) << "gathered once";
}

TEST_F(CraftingModelsTest, AClonesListsAreItsOwnAndACraftThatLeavesTakesItsEmptySet) {
    const CraftingHubInstanceModelPtr clone = hub->Clone();
    // A copy of the clone's list is shortened and set back; the hub keeps its three sets because
    // the clone has a list of its own.
    QList<CraftingSetDefinitionModelPtr> fewer = clone->CraftingSets();
    fewer.removeFirst();
    clone->SetCraftingSets(fewer);
    EXPECT_EQ(hub->CraftingSets().size(), 3);
    // An empty list is a filter that shows nothing, not the lack of one. The clone's first set is
    // now "second", the hub's set at index 1, and the model behind both is the same.
    clone->CraftingSets().first()->SetFilteredCraftingDefinitions({});
    EXPECT_TRUE(hub->CraftingSets().at(1)->CraftingDefinitionModels().isEmpty()) << "set models are shared";
    // Without this the shared set would stay empty in the hub for the rest of the test.
    clone->CraftingSets().first()->ResetFilteredCraftingDefinitions();

    // The view now holds "late" alone, whose one craft is "press". Removing that craft must drop
    // the set from this view and from the full list underneath.
    hub->SetFilteredCraftingSets(QList<CraftingSetDefinitionModelPtr>{hub->CraftingSets().at(2)});
    CurrentCraftData gone;
    gone.id = "press";
    // True tells the hub that the craft is gone, where the other tests pass false to change a run.
    hub->UpdateWithCraft(std::make_shared<const CurrentCraftData>(gone), true);
    EXPECT_TRUE(hub->CraftingSets().isEmpty()) << "the filtered view lost its only set";
    // nullopt lifts the filter and brings back the full list, unlike an empty list.
    hub->SetFilteredCraftingSets(std::nullopt);
    EXPECT_EQ(Ids(hub->CraftingSets()), QStringList({"first", "second"}));
    EXPECT_FALSE(hub->CraftDefinitionsDict().Find("press"));

    // A craft filtered out of view still leaves the set's full list.
    const CraftingSetDefinitionModelPtr first = hub->CraftingSets().first();
    // The first of all the crafts is "pair", so "limited" is out of view when it is removed.
    first->SetFilteredCraftingDefinitions({first->AllCraftingDefinitionModels().first()});
    gone.id = "limited";
    hub->UpdateWithCraft(std::make_shared<const CurrentCraftData>(gone), true);
    first->ResetFilteredCraftingDefinitions();
    ASSERT_EQ(first->CraftingDefinitionModels().size(), 1);
    EXPECT_EQ(first->CraftingDefinitionModels().first()->Id(), "pair");
}

} // namespace
} // namespace Vexlin::Testing
