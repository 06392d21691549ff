#include "engine/records/JsonText.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Feed::CollectorTimelineService;
using MuteFromProfile = Journey;

TEST_F(MuteFromProfile, AnotherCollectorsTimelineIsMutedAndUnmutedFromTheirPage) {
    // The timeline's own screens are not part of this journey; its flag shows the profile's mute button.
    LaunchSignedIn("DemoCollector",
                   {.edition = "Tavion", .settings = "[FeatureStates]\nCollectorTimeline = On\n"});
    const auto theirs = Await(Profile::ProfileManager::Instance()->GetProfileWithId("foilfinder-tavion"));
    Profile::ProfileHeaderView::OpenProfileScreen(theirs, false);
    WaitFor("OtherProfile");
    WaitUntilTrue("the mute state is asked for",
                  [&] { return !Requests(CollectorTimelineService::MUTERS_ENDPOINT).empty(); });
    Screenshot("feed/profile-unmuted");

    Tap("MuteCollector");
    Tap(Term("Common/Yes"));
    WaitUntilTrue("the mute is sent",
                  [&] { return !Requests(CollectorTimelineService::MUTE_ENDPOINT).empty(); });
    StepTime(1s);
    const Value body = ParseJson(Requests(CollectorTimelineService::MUTE_ENDPOINT).back().body.toUtf8());
    EXPECT_EQ(ToJson(body), R"({"preferences":{"foilfinder-tavion":true}})");
    Screenshot("feed/profile-muted");

    Tap("MuteCollector");
    Tap(Term("Common/Yes"));
    WaitUntilTrue("the unmute is sent",
                  [&] { return Requests(CollectorTimelineService::MUTE_ENDPOINT).size() == 2; });
    const Value again = ParseJson(Requests(CollectorTimelineService::MUTE_ENDPOINT).back().body.toUtf8());
    EXPECT_EQ(ToJson(again), R"({"preferences":{"foilfinder-tavion":false}})");
}

} // namespace
} // namespace Vexlin::Testing
