/*
 * Checks the fusion models and the plain list, input, filter and mark functions of the hub's
 * controllers, with no server or app. The hub is parsed from one fixed JSON text under a clock
 * that the tests set by hand, so states that depend on time can be placed to the second. Tests
 * look recipes up by id and read what the models derive: order, requirement lines, progress and
 * state. The models are shared by pointer, so a change made through one list or lookup shows in
 * the others.
 */
#include "features/fusion/business/FusionModels.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "features/fusion/data/UpgradeableSetInfo.h"
#include "features/fusion/presentation/hub/FusionDetailController.h"
#include "features/fusion/presentation/hub/FusionHubController.h"
#include "features/fusion/presentation/hub/FusionRequirementsRedeemableItemPanel.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Fusion;

// A hub of one live group, one without an end, and a claimable run. "mixed" asks for a named card and a
// parallel at one place, then for tagged cards; "named" for two named cards and tags; "child" waits for
// its parent.
constexpr auto Hub = R"({
  "my_crafts": [
    {"crafting_group_definition_id": "live", "title": "Live", "ends_at": "2030-01-02T00:00:00Z",
     "expires_at": "2030-01-03T00:00:00Z", "crafts": [
      {"crafting_definition_id": "child", "name": "Child", "sort_key": 3, "parent_craft_id": "mixed",
       "parent_craft_num": 1, "parent_num_claimed": 0, "requirements": []},
      {"crafting_definition_id": "mixed", "name": "Mixed", "sort_key": 1, "pay_off_gems": 10, "requirements": [
        {"definitions": [{"card-a": 2}], "parallels": ["silver", "gold"], "tags": [], "years": [],
         "num_required": 3},
        {"definitions": [], "parallels": [], "tags": ["rookie"], "years": [], "num_required": 2}]},
      {"crafting_definition_id": "named", "name": "Named", "sort_key": 1, "user_limit": 1, "requirements": [
        {"definitions": [{"card-b": 1}, {"card-c": 1}], "parallels": [], "tags": ["rookie"], "years": [],
         "num_required": 0}]}]},
    {"crafting_group_definition_id": "endless", "title": "Endless", "crafts": [
      {"crafting_definition_id": "orphan", "name": "Orphan", "parent_craft_num": 2, "requirements": []}]}],
  "claimables": [
    {"crafting_definition_id": "waiting", "name": "Waiting", "sort_key": 9,
     "craft_instance": {"state": "claimable", "crafting_instance_id": "run-1"}},
    {"crafting_definition_id": "running", "name": "Running", "sort_key": 1,
     "craft_instance": {"state": "crafting", "crafting_instance_id": "run-2", "ends_at": "2030-01-01T12:00:00Z"}}],
  "ownership_information": {
    "mixed": [{"collectible_definition_ids": {"card-a": 5}, "instance_count": 1}, {"instance_count": 2}],
    "named": [{"collectible_definition_ids": {"card-b": 1}}]}
})";

class FusionModelsTest : public ::testing::Test {
protected:
    // The clock is fixed first, at the start of 1 January 2030, before the run's end at noon that
    // day and the live group's end on 2 January.
    void SetUp() override {
        Clock::UseSteppedTime();
        Clock::SetUtcNow(DateTime::Utc(2030, 1, 1));
        hub.emplace(std::make_shared<const FusionHubResponse>(FromJson<FusionHubResponse>(QByteArray(Hub))));
    }

    // Returns null for an unknown id, which the tests do not check for, so the ids they use must
    // stand in the JSON above.
    FusionDefinitionModelPtr Definition(const QString& id) const {
        for (const FusionDefinitionModelPtr& definition : hub->FlattenedDefinitionList()) {
            if (definition->CraftingDefinitionId() == id) {
                return definition;
            }
        }
        return nullptr;
    }

    // Optional because the model needs its response to be built; SetUp fills it afresh for each
    // test, so changed states do not carry over.
    std::optional<FusionHubModel> hub;
};

TEST_F(FusionModelsTest, TheClaimableGroupLeadsInServerOrderAndOtherGroupsSortBySortKey) {
    QStringList groups;
    for (const FusionGroupModelPtr& group : hub->MyFusionGroups()) {
        groups.append(group->GroupId);
    }
    // The JSON has no group called claimable: the hub makes it from the claimables list and puts
    // it in front.
    EXPECT_EQ(groups, QStringList({"claimable", "live", "endless"}));
    QStringList order;
    for (const FusionDefinitionModelPtr& definition : hub->FlattenedDefinitionList()) {
        order.append(definition->CraftingDefinitionId());
    }
    // waiting has sort key 9 and running 1, yet waiting stays first, as the server sent them. In
    // the live group child is sent first but has key 3, so it goes last; mixed and named tie at 1
    // and keep their order.
    EXPECT_EQ(order, QStringList({"waiting", "running", "mixed", "named", "child", "orphan"}));
    EXPECT_TRUE(hub->MyFusionGroups().first()->IsClaimableGroup);
    EXPECT_TRUE(Definition("waiting")->GroupInfo().ClaimableGroup);
    EXPECT_EQ(Definition("waiting")->CraftingInstanceId(), "run-1");
    // A group sent without ends_at holds the minimum date, not an empty value. CheckIfEnded takes
    // this as ended.
    EXPECT_TRUE(hub->MyFusionGroups().at(2)->EndsAt.IsMinValue());
}

TEST_F(FusionModelsTest, RequirementLinesFollowTheirSourcesAndProgressCountsEachLineUpToItsNeed) {
    // Turns the lines into tuples of type, requirement index, id, needed and owned, so a whole
    // recipe is compared at once, order included.
    const auto lines = [](const FusionDefinitionModel& definition) {
        std::vector<std::tuple<FusionRequirementType, int, QString, int, int>> found;
        for (const FusionRequirementModel& line : definition.FusionRequirements()) {
            found.emplace_back(line.RequirementType, line.RequirementIndex, line.Id, line.NumRequired,
                               line.NumOwned);
        }
        return found;
    };
    using T = FusionRequirementType;
    const FusionDefinitionModel& mixed = *Definition("mixed");
    // Requirement 0 gives two lines with the same index. card-a takes its need of 2 from its own
    // entry and its 5 owned from the card counts, while silver takes 3 from num_required and 1
    // from instance_count. Of the two parallels only the first, silver, becomes a line.
    EXPECT_EQ(lines(mixed),
              (std::vector<std::tuple<T, int, QString, int, int>>{{T::SpecificCollectible, 0, "card-a", 2, 5},
                                                                  {T::Parallel, 0, "silver", 3, 1},
                                                                  {T::CraftInfo, 1, "", 2, 2}}));
    EXPECT_EQ(mixed.TotalProgress(), std::make_pair(2 + 1 + 2, 7)) << "five owned of card-a count as two";
    EXPECT_FALSE(mixed.CanCraft()) << "the parallel line lacks two";
    EXPECT_FALSE(mixed.IsSpecificCollectiblesOnly());

    const FusionDefinitionModel& named = *Definition("named");
    // num_required is 0 here, but a named card brings its own number, so both need 1. card-c does
    // not appear in the ownership entry and counts as 0 owned.
    EXPECT_EQ(lines(named),
              (std::vector<std::tuple<T, int, QString, int, int>>{
                  {T::SpecificCollectible, 0, "card-b", 1, 1}, {T::SpecificCollectible, 0, "card-c", 1, 0}}))
        << "named cards leave out the tags";
    EXPECT_TRUE(named.IsSpecificCollectiblesOnly());
    EXPECT_EQ(named.FusionRequirements().at(1).GetRedeemableItemViewDataType(),
              Redemption::RedeemableItemData::Type::Collectible);

    // Without progress nothing can be crafted; a recipe the update leaves out owns nothing.
    EXPECT_FALSE(Definition("child")->CanCraft());
    FusionProgressMap progress;
    progress.Set("named", QList<FusionProgressDTO>{FromJson<FusionProgressDTO>(
                              QByteArray(R"({"collectible_definition_ids": {"card-b": 1, "card-c": 4}})"))});
    // The update replaces the progress as a whole instead of merging. The references taken above
    // see it, because they refer to the hub's own models.
    hub->UpdateProgress(progress);
    EXPECT_TRUE(named.CanCraft());
    // The four owned of card-c count only up to the 1 needed, so the sum is 1 + 1 of 2.
    EXPECT_EQ(named.TotalProgress(), std::make_pair(2, 2));
    EXPECT_EQ(mixed.TotalProgress(), std::make_pair(0, 7));
    // CanCraft looks at the requirements alone; the lock by the parent recipe is a separate
    // question, asked in the next test.
    EXPECT_TRUE(Definition("child")->CanCraft()) << "a recipe without lines is ready once progress is known";
}

TEST_F(FusionModelsTest, StatesFollowTheClocksTheParentsAndTheLimits) {
    const FusionDefinitionModelPtr running = Definition("running");
    // The run ends at 12:00:00. The end itself still belongs to crafting, and one second later the
    // state changes.
    Clock::SetUtcNow(DateTime::Utc(2030, 1, 1, 12));
    EXPECT_EQ(running->State(), FusionState::Crafting) << "exactly at the end it still crafts";
    Clock::SetUtcNow(DateTime::Utc(2030, 1, 1, 12, 0, 1));
    EXPECT_EQ(running->State(), FusionState::Claimable);
    // State is worked out from the clock at the moment of reading. The stored value stays Crafting
    // until something sets it, so the two may differ.
    EXPECT_EQ(running->StoredState(), FusionState::Crafting);

    // child needs one claimed run of mixed and has 0, which locks it.
    EXPECT_TRUE(Definition("child")->IsLockedByParentCraft());
    EXPECT_FALSE(Definition("orphan")->IsLockedByParentCraft()) << "no claimed count, no lock";

    const FusionDefinitionModelPtr orphan = Definition("orphan");
    // The end of a group is applied when CheckIfEnded is called, so it has to come before the
    // state is read.
    orphan->CheckIfEnded();
    EXPECT_EQ(orphan->State(), FusionState::Hidden) << "a group without an end has ended";
    const FusionDefinitionModelPtr mixed = Definition("mixed");
    // The live group ends on 2 January and the clock stands just after noon on the 1st, so the
    // same call leaves this recipe open.
    mixed->CheckIfEnded();
    EXPECT_EQ(mixed->State(), FusionState::NotStarted);

    FusionInstanceDTO started;
    started.CraftingInstanceId = "run-3";
    // One hour is left on the clock as set above; with an end in the past the state would read
    // Claimable at once.
    started.EndsAt = DateTime::Utc(2030, 1, 1, 13);
    mixed->SetCraftStarted(started);
    EXPECT_EQ(mixed->State(), FusionState::Crafting);
    EXPECT_EQ(mixed->CraftingInstanceId(), "run-3");
    mixed->SetCraftClaimable();
    // The first number is the user's own count and the second the count over all users, the 10
    // read back below.
    mixed->SetCraftClaimed(1, 10);
    EXPECT_EQ(mixed->State(), FusionState::NotStarted) << "a live group without limits offers it again";
    EXPECT_EQ(mixed->GlobalCraftedCount, 10);

    const FusionDefinitionModelPtr named = Definition("named");
    // named has a user limit of 1, so the first claim uses it up, whereas mixed has no limit and
    // came back as not started.
    named->SetCraftClaimed(1, 1);
    EXPECT_EQ(named->State(), FusionState::Hidden) << "the user's limit is reached";
    // waiting has no limit either, but it stands in the claimable group, where a run is gone once
    // it is claimed.
    Definition("waiting")->SetCraftClaimed(1, 1);
    EXPECT_EQ(Definition("waiting")->State(), FusionState::Hidden);
}

TEST(UpgradeableSetTest, TheTokenColourComesFromTheIdsLastHexDigitAndTheOnlyWaveIsTheVariant) {
    // Upper and lower case f give the same colour. g is no hex digit and falls back to white, and
    // so does an empty id, which has no last character to read.
    const std::pair<const char*, Color> colours[] = {
        {"set-f", Color(128 / 255.0F, 0, 128 / 255.0F)},
        {"set-F", Color(128 / 255.0F, 0, 128 / 255.0F)},
        {"set-4", Color(0, 1, 0)},
        {"set-g", Color(1, 1, 1)},
        {"", Color(1, 1, 1)},
    };
    for (const auto& [id, colour] : colours) {
        UpgradeableSetDTO set;
        set.collection_id = id;
        EXPECT_EQ(set.TokenColor(), colour) << id;
    }
    UpgradeableSetDTO set = FromJson<UpgradeableSetDTO>(
        QByteArray(R"({"collection_id": "s", "waves": [{"wave_name": "One", "variant_id": "v1"}]})"));
    EXPECT_EQ(set.VariantId(), "v1");
    // With two waves there is no single variant to take, so the answer is empty rather than the
    // first wave's.
    set.waves.append(set.waves.first());
    EXPECT_EQ(set.VariantId(), "");
    set.SetVariantId("v2");
    // A variant set by hand wins, even with the two waves still in the list.
    EXPECT_EQ(set.VariantId(), "v2");
}

TEST_F(FusionModelsTest, TheHubListsByGroupOrSearchAndHeadsEachGroupOnce) {
    // A star after the id marks a recipe that carries its group's header.
    const auto ids = [](const QList<FusionDefinitionModelPtr>& list) {
        QStringList found;
        for (const FusionDefinitionModelPtr& definition : list) {
            found.append(definition->CraftingDefinitionId() + (definition->IsFirstDefinition ? "*" : ""));
        }
        return found;
    };
    const QList<FusionGroupModelPtr>& groups = hub->MyFusionGroups();
    // The last two arguments are the search text and the group id; with neither given, the recipes
    // of all three groups are listed.
    QList<FusionDefinitionModelPtr> all =
        FusionHubController::BuildList(*hub, groups, std::nullopt, std::nullopt);
    // The marks are set on the shared definitions, not on this list. The lists built further down
    // are not marked again and still show the stars from here.
    FusionHubController::UpdateFirstDefinitionsToShowHeader(all);
    EXPECT_EQ(ids(all), QStringList({"waiting*", "running", "mixed*", "named", "child", "orphan*"}));

    // A group's title brings all of that group, beside the recipes whose names match.
    QList<FusionDefinitionModelPtr> live =
        FusionHubController::BuildList(*hub, groups, QString("LIVE"), std::nullopt);
    // The search ignores case, and no recipe in the group is called live, so all three come from
    // the title.
    EXPECT_EQ(ids(live).size(), 3);
    // The claimable group's title too.
    ASSERT_TRUE(groups.first()->IsClaimableGroup);
    EXPECT_EQ(
        ids(FusionHubController::BuildList(*hub, groups, groups.first()->Title.toLower(), std::nullopt)),
        QStringList({"waiting*", "running"}));
    EXPECT_EQ(ids(FusionHubController::BuildList(*hub, groups, QString("orph"), std::nullopt)),
              QStringList({"orphan*"}));
    // Search and group narrow together. named has no star, because the header mark of its group
    // went to mixed in the full list.
    EXPECT_EQ(ids(FusionHubController::BuildList(*hub, groups, QString("Nam"), QString("live"))),
              QStringList({"named"}));
    // The name matches a recipe, but one of another group, so nothing is left.
    EXPECT_TRUE(FusionHubController::BuildList(*hub, groups, QString("Nam"), QString("endless")).isEmpty());
}

TEST_F(FusionModelsTest, ChosenCardsFillTheSlotOfTheirRequirementAndEachLineMustBeMet) {
    const FusionDefinitionModel& mixed = *Definition("mixed");
    QList<std::optional<StringMap<int>>> inputs = FusionDetailController::InitialInputs(mixed);
    ASSERT_EQ(inputs.size(), 2) << "one slot per requirement, not per line";
    // Named cards are filled in beforehand, up to the need: five of card-a are owned and 2 are put
    // in. Tagged cards are for the user to choose, so the second slot starts unset, not as an
    // empty map.
    EXPECT_EQ(inputs[0], (StringMap<int>{{"card-a", 2}}));
    EXPECT_FALSE(inputs[1]);
    // The named cards in the first slot do not stand in for the parallel line beside them.
    EXPECT_FALSE(FusionDetailController::CanCompleteCraft(mixed, inputs));
    // The parallel's cards share slot 0 with card-a, since both lines come from requirement 0. Its
    // need of 3 is met by the copies beside the named ones.
    inputs[0]->Set("card-silver", 3);
    EXPECT_FALSE(FusionDetailController::CanCompleteCraft(mixed, inputs)) << "the tagged line has no cards";
    inputs[1] = StringMap<int>{{"card-rookie", 2}};
    EXPECT_TRUE(FusionDetailController::CanCompleteCraft(mixed, inputs)) << "every line has its cards now";

    const FusionDefinitionModel& named = *Definition("named");
    // A named card that is not owned still gets its entry, with 0, so the slot shows what is asked
    // for.
    EXPECT_EQ(FusionDetailController::InitialInputs(named).value(0),
              (StringMap<int>{{"card-b", 1}, {"card-c", 0}}));
    EXPECT_FALSE(
        FusionDetailController::CanCompleteCraft(named, FusionDetailController::InitialInputs(named)))
        << "card-c is not owned";
}

// Filters go by the requirement's type, and parts it does not have leave no key behind: an empty
// tag or year list in the query could mean something else than no condition.
TEST_F(FusionModelsTest, ARequirementOfTagsAndYearsFiltersTheCardsOnlyByWhatItNames) {
    FusionRequirementModel parallel(FusionRequirementType::Parallel, 0, "silver", 3, std::nullopt,
                                    QStringList());
    // With no tags and an empty year list, the parallel's id and the exclusion of awards remain.
    // That exclusion stands in the tagged case too.
    EXPECT_EQ(FusionDetailController::PermanentFilters(parallel),
              (ValueMap{{"parallel_id", ValueList{"silver"}}, {"is_award", false}}));
    FusionRequirementModel tagged(FusionRequirementType::CraftInfo, 1, "", 2, QStringList{"rookie"},
                                  QStringList{"2026"});
    // Tags are wrapped in has_any, so one matching tag is enough, while the years go in as a plain
    // list.
    EXPECT_EQ(FusionDetailController::PermanentFilters(tagged),
              (ValueMap{{"tags", ValueMap{{"has_any", QStringList{"rookie"}}}},
                        {"year", QStringList{"2026"}},
                        {"is_award", false}}));
}

// Works through MarksOf slot by slot for a strip of four slots. A plus joins a slot to the next
// requirement, and the mark for more takes its place in the last slot.
TEST(FusionRequirementStrip, PlusSignsStandBetweenRequirementsAndTheLastSlotSaysMoreOnlyWhenMoreFollow) {
    using Panel = FusionRequirementsRedeemableItemPanel;
    using Marks = Panel::Marks;
    const Marks plus{.PlusSign = true};
    const Marks more{.SeeMore = true};
    const Marks none{};
    // Slots shown for each requirement count, with four slots.
    const struct {
        int count;
        QList<Marks> expected;
    } cases[] = {
        {1, {none}},
        {3, {plus, plus, none}},
        {4, {plus, plus, plus, none}}, // they fit exactly
        {6, {plus, plus, plus, more}},
    };
    for (const auto& [count, expected] : cases) {
        QList<Marks> shown;
        // Fewer requirements than slots fill only as many slots, so a count of 1 checks slot 0
        // alone and a count of 6 stops after slot 3.
        for (int slot = 0; slot < std::min(count, 4); ++slot) {
            // The last argument is the index of the last requirement. With 4 requirements it is 3,
            // the same as the last slot, so that slot stays bare; with 6 it is 5, so slot 3 says
            // that more follow.
            shown.append(Panel::MarksOf(slot, slot, 4, count - 1));
        }
        EXPECT_EQ(shown, expected) << count;
    }
}

} // namespace
} // namespace Vexlin::Testing
