#include "features/crafting/data/CraftingService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {
namespace {

using CraftingScreen = CelebrationTaps;
using Crafting::CraftingService;

TEST_F(CraftingScreen, TheHubListsItsSetsInOrderAndAnExpiredSetOnlyItsRunningCraft) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    WaitFor("Daybreak");
    StepTime(1s);
    Screenshot("crafting/hub");
    ASSERT_FALSE(Requests(CraftingService::CRAFTING_FIND_ENDPOINT).empty());

    // The expired set shows only its running craft.
    ScrollTo("Old Flame", "CraftingSets");
    EXPECT_FALSE(Sees("Last Ember"));
    Screenshot("crafting/expired-set");
}

} // namespace
} // namespace Vexlin::Testing
