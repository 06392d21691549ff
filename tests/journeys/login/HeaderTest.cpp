#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Profile::ProfileManager;
using Header = Journey;

TEST_F(Header, ShowsAnotherCollectorWithAFollowButtonAndComesBack) {
    Launch();
    Tap("Skip");
    Tap(I2Loc::Get("FTUE/SIGN_IN"));
    Type("Username", "DemoCollector");
    Type("Password", "Collect2026");
    Tap("SignIn");
    WaitFor("Seasoned Collector");
    EXPECT_TRUE(Sees("Coins"));
    const auto bodies = Requests("users://profiles/find_one_with_social");
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(bodies.front().Json().at("following"), true);

    const Profile::ProfileViewModel other =
        Await(ProfileManager::Instance()->GetProfileWithId("lastpackluck-zezezuve"));
    ProfileManager::Instance()->SetProfileHeader(other);
    WaitFor("LastPackLuck");
    WaitFor("Rookie");
    EXPECT_FALSE(Sees("Coins"));
    StepTime(1s);
    Screenshot("header/other-collector");
    Tap(I2Loc::Get("Social/FOLLOW"));
    WaitFor(I2Loc::Get("Social/NOW_FOLLOWING", {"LastPackLuck"}));
    EXPECT_TRUE(ProfileManager::Instance()->Current()->Following.Find("lastpackluck-zezezuve"));
    StepTime(3s);

    ProfileManager::Instance()->SetProfileHeader(Profile::ProfileViewModel::Own());
    WaitFor("DemoCollector");
    EXPECT_TRUE(Sees("Coins"));
}

} // namespace
} // namespace Vexlin::Testing
