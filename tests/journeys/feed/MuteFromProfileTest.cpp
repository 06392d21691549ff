#include "features/feed/business/CollectorTimelineService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Feed::CollectorTimelineService;
using MuteFromProfile = Journey;

// The timeline's only edition carries the older profile page, whose widgets have no mute: another collector's
// page there offers none and asks the timeline nothing. (The fixed-panel page's mute is shown only in an
// edition with the timeline, so no shipped edition reaches it.)
TEST_F(MuteFromProfile, TheTimelinesEditionShowsAnotherCollectorOnTheOlderPageWithoutAMute) {
    LaunchSignedIn("DemoCollector",
                   {.edition = "Tavion", .settings = "[FeatureStates]\nCollectorTimeline = On\n"});
    const auto theirs = Await(Profile::ProfileManager::Instance()->GetProfileWithId("foilfinder-tavion"));
    Profile::ProfileHeaderView::OpenProfileScreen(theirs, false);
    WaitFor("OlderProfile");
    StepTime(2s);
    Screenshot("feed/profile-older-page");
    EXPECT_FALSE(Sees("MuteCollector"));
    EXPECT_TRUE(Requests(CollectorTimelineService::MUTERS_ENDPOINT).empty());
}

} // namespace
} // namespace Vexlin::Testing
