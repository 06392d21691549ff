#include "core/localization/I2Loc.h"
#include "features/fusion/data/FusionService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {
namespace {

using Upgrades = CelebrationTaps;
using Fusion::FusionService;

TEST_F(Upgrades, TheBarOpensUpgradesWhereASetIsChosenAndACardUpgraded) {
    LaunchSignedIn();
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    WaitFor(Term("Upgrades/SELECT_SET"));
    Screenshot("upgrades/opened");

    Tap("ChooseSet");
    WaitFor("Ascension");
    StepTime(1s);
    Screenshot("upgrades/set-picker");
    Tap("Ascension");
    Tap("SetsAccept");
    WaitFor("SetName");
    WaitUntilTrue("the balance of 100 tokens", [this] { return TextOf("TokenBalance") == "100"; });
    WaitUntilGone("SetsAccept");
    StepTime(3s);
    Screenshot("upgrades/set-chosen");

    Tap(Locator("CollectibleThumbnail").Nth(0));
    WaitFor(Term("Upgrades/UPGRADE").toUpper());
    Screenshot("upgrades/card-menu");
    Tap(Term("Upgrades/UPGRADE").toUpper());
    WaitFor("SelectionBar");
    WaitUntilTrue("one copy chosen", [this] { return TextOf("SelectedCount") == "1"; });
    EXPECT_EQ(TextOf("SelectLimit"), "/20");
    Screenshot("upgrades/selecting");

    Tap("Upgrade");
    WaitFor("ConfirmUpgrade");
    StepTime(1s);
    Screenshot("upgrades/confirmation");
    Tap("ConfirmUpgrade");
    WaitUntilTrue("the upgrade sent", [this] { return !Requests(FusionService::UpgradeEndpoint).empty(); });
    WaitFor(Locator::Containing("upgraded"));
    Screenshot("upgrades/celebration");
    for (int taps = 0; CelebrationShows() && taps < TapsToEnd; ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    WaitUntilTrue("the balance after the upgrade", [this] { return TextOf("TokenBalance") == "75"; });
    StepTime(2s);
    Screenshot("upgrades/after-upgrade");
    EXPECT_FALSE(Sees("SelectionBar"));
}

} // namespace
} // namespace Vexlin::Testing
