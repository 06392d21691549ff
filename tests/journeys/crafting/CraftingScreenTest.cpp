#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/crafting/data/CraftingService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {
namespace {

using CraftingScreen = CelebrationTaps;
using Crafting::CraftingService;

TEST_F(CraftingScreen, ARecipeIsStartedSkippedAndClaimedAndAParallelOneTakesChosenCards) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    WaitFor("Daybreak");
    StepTime(1s);
    Screenshot("crafting/hub");
    ASSERT_FALSE(Requests(CraftingService::CRAFTING_FIND_ENDPOINT).empty());
    EXPECT_EQ(CountSeen(Locator("10").In("CraftingRecipe:craft-first-light")), 1)
        << "a single reward's amount is named once";
    // A requirement of a parallel names it; with nothing more to tell, it offers no info button.
    EXPECT_TRUE(Sees(Locator("Base").In("CraftingRecipe:craft-first-light")));
    EXPECT_FALSE(Sees(Locator::Term("Redemption/PARALLEL_INFO").In("CraftingRecipe:craft-first-light")));

    // A craft of named cards asks first and sends its cards.
    ScrollTo(Locator("CraftingStart").In("CraftingRecipe:craft-twin-pair"), "CraftingSets");
    Tap(Locator("CraftingStart").In("CraftingRecipe:craft-twin-pair"));
    WaitFor(Term("Crafting/Confirmation Title"));
    Screenshot("crafting/confirm-named-cards");
    Tap(Term("Common/Confirm"));
    WaitUntilTrue("the start sent",
                  [this] { return !Requests(CraftingService::CRAFTING_START_ENDPOINT).empty(); });
    StepTime(2s);
    Screenshot("crafting/started");
    // The device is to announce the craft's end.
    const auto announced = [] {
        return NorkaPlayerPrefs::pendingNotificationIds.Value().contains("\"fusion_");
    };
    EXPECT_TRUE(announced());

    // Under "In Progress" only it is listed; skipping asks and spends the gems.
    Tap("CraftingStateFilter");
    Tap(Term("Crafting/FILTER_IN_PROGRESS"));
    WaitUntilGone("First Light");
    ScrollTo(Locator("CraftingSkip").In("CraftingRecipe:craft-twin-pair"), "CraftingSets", Direction::Down);
    StepTime(1s);
    Screenshot("crafting/in-progress");
    Tap(Locator("CraftingSkip").In("CraftingRecipe:craft-twin-pair"));
    WaitFor(Term("Common/SkipCraftingTitle"));
    Screenshot("crafting/skip-question");
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the skip sent",
                  [this] { return !Requests(CraftingService::CRAFTING_SKIP_ENDPOINT).empty(); });
    StepTime(2s);
    EXPECT_FALSE(announced()) << "a skipped craft is announced no more";

    // Under "Claimable" it is listed, and its claim celebrates.
    Tap("CraftingStateFilter");
    Tap(Term("Crafting/FILTER_CLAIMABLE"));
    WaitFor(Locator("CraftingClaim").In("CraftingRecipe:craft-twin-pair"));
    Screenshot("crafting/claimable");
    Tap(Locator("CraftingClaim").In("CraftingRecipe:craft-twin-pair"));
    WaitUntilTrue("the claim sent",
                  [this] { return !Requests(CraftingService::CRAFTING_CLAIM_ENDPOINT).empty(); });
    for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    StepTime(1s);
    Screenshot("crafting/claimed");

    // A search keeps the recipes whose names match.
    Tap("CraftingStateFilter");
    Tap(Term("Crafting/FILTER_ALL"));
    StepTime(1s);
    Type("CraftingSearch", "light");
    PressEnter();
    WaitUntilGone("Twin Pair");
    EXPECT_TRUE(Sees("First Light"));
    Screenshot("crafting/searched");

    // A parallel craft opens the card selection, then the confirmation of the chosen cards.
    const auto chooseAndConfirm = [this] {
        Tap(Locator("CraftingStart").In("CraftingRecipe:craft-first-light"));
        WaitFor("CraftingAutoSelect");
        StepTime(2s);
        Tap("CraftingAutoSelect");
        WaitFor("3/3");
        Tap("CraftingSelectionAccept");
        WaitFor("CraftingConfirm");
        StepTime(1s);
    };
    chooseAndConfirm();
    // A start the server refuses is explained, and the screen goes back to the hub.
    sandbox.FailNext(CraftingService::CRAFTING_START_ENDPOINT, 400,
                     CraftingService::CRAFT_NOT_ENOUGH_COLLECTIBLES);
    ExpectProblem("told to fail");
    ExpectProblem("Crafting Start returned null or error!");
    Tap("CraftingConfirm");
    WaitFor(Term("Crafting/Not Enough Cards"));
    Tap(Term("Common/Ok"));
    WaitUntilGone(Term("Crafting/Not Enough Cards"));
    WaitUntilTrue("back at the hub", [this] { return !Sees("CraftingConfirm") && Sees("CraftingSets"); });
    chooseAndConfirm();
    Screenshot("crafting/confirmation");
    const size_t starts = Requests(CraftingService::CRAFTING_START_ENDPOINT).size();
    Tap("CraftingConfirm");
    WaitUntilTrue("the second start sent",
                  [&] { return Requests(CraftingService::CRAFTING_START_ENDPOINT).size() > starts; });
    WaitFor(Locator("CraftingSkip").In("CraftingRecipe:craft-first-light"));
    Screenshot("crafting/parallel-started");

    // The expired set shows only its running craft.
    Tap("CraftingSearch");
    Type("CraftingSearch", "");
    PressEnter();
    ScrollTo("Old Flame", "CraftingSets");
    EXPECT_FALSE(Sees("Last Ember"));
    Screenshot("crafting/expired-set");
}

} // namespace
} // namespace Vexlin::Testing
