/*
 * Checks what the crafting screen shows of a hub, when it rebuilds its list, how rows colour their
 * counts and what the card picker requests. Filter, search and expiry run in that order on a
 * clone, each working on what the step before left. The clone has its own list of sets but shares
 * the set models, so a recipe filter set through the clone also shows in the fixture's hub. Tests
 * that need an unfiltered hub must therefore build it anew or use it before a filter runs.
 */
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "features/crafting/business/CraftingModels.h"
#include "features/crafting/presentation/CraftingCollectionController.h"
#include "features/crafting/presentation/CraftingHubViews.h"
#include "features/crafting/presentation/CraftingMasterController.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Crafting;
using namespace Crafting::Models;

// "Gems" (order 2) holds a ready, a running and a used-up recipe; "Amber" (order 1) a claimable one and one
// whose run has ended but still reads "crafting"; "Old" has expired with one recipe never started; "Past" has
// expired with a recipe still running.
constexpr auto Hub = R"({
  "crafting_sets": [
    {"id": "gems", "crafting_set_order": 2, "title": "Gems",
     "definition_order": {"ready": 1, "running": 2, "spent": 3},
     "crafts": [
       {"id": "ready", "name": "Ruby Press", "recipe": {"requirements": {"parallels": ["base"], "definitions": [],
                                                                         "tags": [], "years": [], "num_required": 1}}},
       {"id": "running", "name": "Sapphire", "recipe": {"requirements": {"parallels": ["base"], "definitions": [],
                                                                         "tags": [], "years": [], "num_required": 1}}},
       {"id": "spent", "name": "Spent", "num_times_allowed": 1,
        "recipe": {"requirements": {"parallels": ["base"], "definitions": [], "tags": [], "years": [],
                                    "num_required": 1}}}]},
    {"id": "amber", "crafting_set_order": 1, "title": "Amber",
     "definition_order": {"ended": 1, "claim": 2},
     "crafts": [
       {"id": "claim", "name": "Fossil", "recipe": {"requirements": {"parallels": ["base"], "definitions": [],
                                                                      "tags": [], "years": [], "num_required": 1}}},
       {"id": "ended", "name": "Resin", "recipe": {"requirements": {"parallels": ["base"], "definitions": [],
                                                                     "tags": [], "years": [], "num_required": 1}}}]},
    {"id": "old", "crafting_set_order": 3, "title": "Old", "expires_at": "2029-12-31T00:00:00Z",
     "definition_order": {"stale": 1},
     "crafts": [{"id": "stale", "name": "Stale", "recipe": {"requirements": {"parallels": ["base"],
                  "definitions": [], "tags": [], "years": [], "num_required": 1}}}]},
    {"id": "past", "crafting_set_order": 4, "title": "Past", "expires_at": "2029-12-31T00:00:00Z",
     "definition_order": {"late": 1, "idle": 2},
     "crafts": [
       {"id": "late", "name": "Late", "recipe": {"requirements": {"parallels": ["base"], "definitions": [],
                                                                  "tags": [], "years": [], "num_required": 1}}},
       {"id": "idle", "name": "Idle", "recipe": {"requirements": {"parallels": ["base"], "definitions": [],
                                                                  "tags": [], "years": [], "num_required": 1}}}]}],
  "current_crafts": [
    {"id": "running", "state": "crafting", "num_completed": 0, "ends_at": "2030-01-01T01:00:00Z"},
    {"id": "spent", "state": "not started", "num_completed": 1},
    {"id": "claim", "state": "claimable", "num_completed": 0},
    {"id": "ended", "state": "crafting", "num_completed": 0, "ends_at": "2029-12-31T23:00:00Z"},
    {"id": "late", "state": "crafting", "num_completed": 0, "ends_at": "2030-01-01T02:00:00Z"}]
})";

// Holds a new hub for each test; the table test also calls SetUp itself to get one for each case.
class CraftingScreenFiltersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::UseSteppedTime();
        // Midnight of 1 January lies after the expiry of "old" and "past" and after the end of the
        // run "ended", but before the ends of "running" and "late".
        Clock::SetUtcNow(DateTime::Utc(2030, 1, 1));
        hub = std::make_shared<CraftingHubInstanceModel>(std::make_shared<const CraftingHubInstanceData>(
            FromJson<CraftingHubInstanceData>(QByteArray(Hub))));
    }

    /// The sets a screen shows after the filter, the search and the expiry, each with its recipes.
    QStringList Shown(const QString& filter, const QString& search) const {
        // Sets dropped from the clone stay in the fixture's hub, which RemoveExpiredSets takes as
        // its first argument beside the narrowed clone.
        const CraftingHubInstanceModelPtr display = hub->Clone();
        CraftingMasterController::PerformSortFilter(*display, filter);
        CraftingMasterController::PerformSearch(*display, search);
        CraftingMasterController::RemoveExpiredSets(*hub, *display);
        QStringList shown;
        for (const CraftingSetDefinitionModelPtr& set : display->CraftingSets()) {
            QStringList recipes;
            // The recipes are taken from RecipesToShow, the rows' own choice, and not straight
            // from the set.
            for (const CraftingDefinitionModelPtr& craft : CraftingSetComponent::RecipesToShow(*set)) {
                recipes.append(craft->Id());
            }
            // A set left without recipes would still appear, as "gems:", so the comparison also
            // catches an empty set that should have gone.
            shown.append(set->SetId() + ":" + recipes.join(','));
        }
        return shown;
    }

    CraftingHubInstanceModelPtr hub;
};

// Sets come out by crafting_set_order, so "amber" (1) precedes "gems" (2), and recipes by
// definition_order, so "ended" precedes "claim" although the answer lists it second. Under "All",
// "spent" goes because its one allowed run is completed, "old" goes because it has no run, and
// "past" stays for "late" without "idle".
TEST_F(CraftingScreenFiltersTest, StateFiltersSearchAndExpiryDecideTheSetsAndRecipesShown) {
    const struct {
        QString filter;
        QString search;
        QStringList shown;
    } cases[] = {
        // Used-up recipes leave; an expired set with nothing started leaves; one with a run shows only it.
        {"All", "", {"amber:ended,claim", "gems:ready,running", "past:late"}},
        // The state text decides, not the clock: "ended" still reads crafting.
        {"Claimable", "", {"amber:claim"}},
        {"In Progress", "", {"amber:ended", "gems:running", "past:late"}},
        // A title match keeps what the filter left; a name match keeps only the matching recipes.
        {"All", "AMB", {"amber:ended,claim"}},
        {"All", "sapph", {"gems:running"}},
        {"In Progress", "gems", {"gems:running"}},
        {"All", "nothing", {}},
        // An unknown filter leaves the hub as it came.
        {"Someday", "", {"amber:ended,claim", "gems:ready,running,spent", "past:late"}},
    };
    for (const auto& [filter, search, shown] : cases) {
        // Recipe filters stay on the shared set models, so without a new hub each case would begin
        // with the recipes the previous one left.
        SetUp();
        EXPECT_EQ(Shown(filter, search), shown) << filter.toStdString() << " / " << search.toStdString();
    }
}

TEST_F(CraftingScreenFiltersTest, TheListIsRebuiltOnlyWhenItsSetsChangeOrARecipeIsUsedUp) {
    // Under a state filter a used-up recipe can stay listed, and then the list is built anew.
    const CraftingHubInstanceModelPtr unfiltered = hub->Clone();
    // Both lists are the same and the flags ask for nothing, so the rebuild comes from "spent",
    // which is still listed with its one run used.
    EXPECT_TRUE(CraftingHubController::NeedsRebuild(unfiltered->CraftingSets(), unfiltered->CraftingSets(),
                                                    false, true));
    // "All" takes the used-up recipe out of the shared sets.
    const CraftingHubInstanceModelPtr display = hub->Clone();
    CraftingMasterController::PerformSortFilter(*display, "All");
    const QList<CraftingSetDefinitionModelPtr> sets = display->CraftingSets();
    // With "spent" filtered out, the same lists and flags need no rebuild. This is the baseline:
    // each check below changes one argument.
    EXPECT_FALSE(CraftingHubController::NeedsRebuild(sets, sets, false, true));
    // Either flag is enough by itself: true as the third argument or false as the fourth forces a
    // rebuild even for equal lists.
    EXPECT_TRUE(CraftingHubController::NeedsRebuild(sets, sets, true, true));
    EXPECT_TRUE(CraftingHubController::NeedsRebuild(sets, sets, false, false));
    // The same sets in another order count as a change, and so does a list without its first set.
    QList<CraftingSetDefinitionModelPtr> reversed(sets.crbegin(), sets.crend());
    EXPECT_TRUE(CraftingHubController::NeedsRebuild(sets, reversed, false, true));
    EXPECT_TRUE(CraftingHubController::NeedsRebuild(sets, sets.mid(1), false, true));
}

TEST_F(CraftingScreenFiltersTest, RowsCountTheirRequirementsAndColourTheInputCount) {
    const CraftingDefinitionModelPtr ready = hub->CraftDefinitionsDict().Get("ready");
    // Stops the test here if the craft was not found, since the next line dereferences the
    // pointer.
    ASSERT_TRUE(ready);
    EXPECT_EQ(CraftingItemComponent::RequirementCount(*ready), 1);

    // Marks a colour as not chosen. The count is then white while short, as with 1 of 2, and green
    // once it reaches the need, as with 2 of 2.
    const QColor unset = CraftingItemComponent::UnsetColor;
    const QColor blue(Qt::blue);
    const QColor red(Qt::red);
    EXPECT_EQ(CraftingItemComponent::InputCountColor(1, 2, unset, unset), QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(CraftingItemComponent::InputCountColor(2, 2, unset, unset), QColor::fromRgbF(0, 1, 0, 1));
    // The third argument is the colour for a met need and the fourth for an unmet one: 1 of 2
    // gives red, 3 of 2 gives blue. Swapping them would compile without complaint.
    EXPECT_EQ(CraftingItemComponent::InputCountColor(1, 2, blue, red), red);
    EXPECT_EQ(CraftingItemComponent::InputCountColor(3, 2, blue, red), blue);
}

TEST_F(CraftingScreenFiltersTest, TheCardPickerAsksForTheRecipesCriteriaInPagesOfAtLeastFifty) {
    // The page is the larger of 50 and the number asked for: 3 is raised to 50, while 80 stays 80.
    EXPECT_EQ(CraftingCollectionController::PageSize(3), 50);
    EXPECT_EQ(CraftingCollectionController::PageSize(80), 80);

    // An empty criterion leaves its key out altogether instead of sending an empty list; is_award
    // is present even with no criteria.
    const ValueMap bare = CraftingCollectionController::PermanentFilters({}, {}, {});
    EXPECT_EQ(bare.Keys(), QStringList{"is_award"});
    const ValueMap full = CraftingCollectionController::PermanentFilters({"gold"}, {"rookie"}, {"2024"});
    // The arguments are parallels, tags and years in that order. The keys are compared in order
    // too, and is_award comes last.
    EXPECT_EQ(full.Keys(), (QStringList{"parallel_id", "tags", "year", "is_award"}));
}

} // namespace
} // namespace Vexlin::Testing
