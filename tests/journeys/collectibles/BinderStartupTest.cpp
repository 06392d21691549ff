/*
 * Signs in while the card catalogue's endpoint fails, and follows the app from its own repeated
 * attempts to the error that waits for the user's tap. The counted requests tell the two phases
 * apart, so the number of armed failures must equal the attempts the app makes by itself.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleManager;
using Collectibles::CollectibleService;
using BinderStartup = Journey;

constexpr int FailedAttempts = 4;

TEST_F(BinderStartup, AFailingCardCatalogueIsTriedAgainThenWaitsForTheUser) {
    AllowProblem("CollectibleService failed to retrieve binder context");
    AllowProblem("to start system of type=CollectibleManager");
    sandbox.FailNext(CollectibleService::ContextEndpoint, 500, 0, FailedAttempts);
    Launch();
    Tap("Skip");
    Tap(I2Loc::Get("FTUE/SIGN_IN"));
    Type("Username", "DemoCollector");
    Type("Password", "Collect2026");
    Tap("SignIn");
    WaitFor(I2Loc::Get("Error/Try Again"));
    EXPECT_EQ(Requests(CollectibleService::ContextEndpoint).size(), size_t{FailedAttempts});
    Screenshot("collectibles/catalogue-try-again");

    Tap(I2Loc::Get("Error/Try Again"));
    WaitFor("Seasoned Collector");
    // Four failed attempts and the one made by the tap: exactly five, the last of which succeeds.
    EXPECT_EQ(Requests(CollectibleService::ContextEndpoint).size(), size_t{FailedAttempts + 1});
    ASSERT_TRUE(CollectibleManager::Instance());
    EXPECT_TRUE(CollectibleManager::Instance()->GetScreenBinderSettingsDTOFor("ALL_COLLECTION"));
}

} // namespace
} // namespace Vexlin::Testing
