#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

/// The campaign screens in the running app.
struct Campaigns : Testing::Journey {
    void OpenHub() {
        Tap(Term("NavMenu/MENU"));
        Tap(Locator::Term("NavMenu/CAMPAIGNS").In(Locator("NavMenuPanel")));
        WaitFor("CampaignHubItem");
    }
};

TEST_F(Campaigns, TheHubListsJoinedCampaignsFirstAndOpensTheirJourneys) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    Screenshot("campaigns/hub");
    Tap("Rookie Rally");
    WaitFor("TierBody");
    Screenshot("campaigns/journey");
}

} // namespace
} // namespace Vexlin
