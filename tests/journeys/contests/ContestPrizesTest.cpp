/*
 * Opens a contest's prize page by deep link, with contests turned on before launch, and checks
 * that a reward bucket for a single place is labelled.
 */
#include "tests/support/app/Journey.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

class ContestPrizes : public Testing::Journey {};

TEST_F(ContestPrizes, ListsEachBucketWithItsPlacesAndReward) {
    sandbox.Control("remote_config", {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    AllowProblem("Failed to find vfx definition");
    ASSERT_TRUE(
        Await(DeepLinkManager::Navigate("contests:prizes:sunday-kickabout", DeepLinkSource::LINK_WIDGET)));
    WaitFor("PrizeRanks");
    StepTime(2s);
    Screenshot("contests/prizes");
    // The term is a template, so its placeholder is filled with place 1 before it is looked for.
    EXPECT_TRUE(Sees(Term("Contests/RANK_SINGLE").replace("{0}", "1")));
}

} // namespace
} // namespace Vexlin
