#include "features/crafting/data/CraftingService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {
namespace {

using CraftingScreen = CelebrationTaps;
using Crafting::CraftingService;

TEST_F(CraftingScreen, TheHubListsItsSetsAndARecipeIsStartedSkippedAndClaimed) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    WaitFor("Workshop");
    StepTime(1s);
    Screenshot("crafting/hub");
    ASSERT_FALSE(Requests(CraftingService::CRAFTING_FIND_ENDPOINT).empty());
    // The expired set shows only its running craft.
    EXPECT_TRUE(Sees("Old Flame"));
    EXPECT_FALSE(Sees("Last Ember"));

    // A craft of named cards asks first and sends its cards.
    ScrollTo("Twin Pair", "CraftingSets");
    Tap(Locator("CraftingStart").In("CraftingRecipe/craft-twin-pair"));
    WaitFor(Term("Crafting/Confirmation Title"));
    Screenshot("crafting/confirm-named-cards");
    Tap(Term("Common/Confirm"));
    WaitUntilTrue("the start sent",
                  [this] { return !Requests(CraftingService::CRAFTING_START_ENDPOINT).empty(); });
    StepTime(2s);
    Screenshot("crafting/started");

    // Under "In Progress" it is listed; skipping asks and spends the gems.
    Tap("CraftingStateFilter");
    Tap(Term("Crafting/FILTER_IN_PROGRESS"));
    WaitFor("Twin Pair");
    StepTime(1s);
    Screenshot("crafting/in-progress");
    Tap(Locator("CraftingSkip").In("CraftingRecipe/craft-twin-pair"));
    WaitFor(Term("Common/SkipCraftingTitle"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the skip sent",
                  [this] { return !Requests(CraftingService::CRAFTING_SKIP_ENDPOINT).empty(); });
    StepTime(2s);

    Tap("CraftingStateFilter");
    Tap(Term("Crafting/FILTER_ALL"));
    StepTime(1s);
    ScrollTo("Twin Pair", "CraftingSets");
    Tap(Locator("CraftingClaim").In("CraftingRecipe/craft-twin-pair"));
    WaitUntilTrue("the claim sent",
                  [this] { return !Requests(CraftingService::CRAFTING_CLAIM_ENDPOINT).empty(); });
    for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    StepTime(1s);
    Screenshot("crafting/claimed");

    // A parallel craft opens the card selection.
    ScrollTo("First Light", "CraftingSets");
    Tap(Locator("CraftingRecipeMore").In("CraftingRecipe/craft-first-light"));
    StepTime(1s);
    Screenshot("crafting/expanded");
}

} // namespace
} // namespace Vexlin::Testing
