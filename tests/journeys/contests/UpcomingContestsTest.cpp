/*
 * Opens the upcoming contests by deep link and checks that an open contest is listed, a full one
 * is left out, and a tap on a contest records one analytics event with its id.
 */
#include "tests/support/app/Journey.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

class UpcomingContests : public Testing::Journey {
protected:
    void OpenUpcoming() {
        // The feature state is set in the sandbox before the launch, so that the app finds
        // contests switched on when it starts.
        sandbox.Control("remote_config",
                        {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
        LaunchSignedIn();
        WaitFor("ProfileHeader");
        AllowProblem("Failed to find vfx definition");
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("contests:upcoming", DeepLinkSource::LINK_WIDGET)));
        WaitFor("Midweek Derby");
        StepTime(2s);
    }
};

TEST_F(UpcomingContests, ListsTheOpenContestsAndOpensOneWithItsRecord) {
    OpenUpcoming();
    Screenshot("contests/upcoming");
    EXPECT_TRUE(Sees("Midweek Derby"));
    EXPECT_FALSE(Sees("Full House")) << "a full contest is not open";

    Tap("Midweek Derby");
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("contests.join.see_details"), 1);
    EXPECT_TRUE(Analytics().Metadata("contests.join.see_details").contains("midweek-derby"));
}

} // namespace
} // namespace Vexlin
