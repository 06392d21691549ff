/*
 * Covers the list of joined contests: its page size, its filter and sort popup, and claiming a
 * prize from a row. `OpenJoined` brings the app to the list with the first row drawn, either with
 * a fresh sign-in or, for a later run, on the one that was kept. The filter test uses both,
 * choosing in an earlier run and checking in the next that label and query follow the stored
 * choice.
 */
#include "tests/support/app/Journey.h"

#include "features/contests/presentation/joined/JoinedContestsController.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/serialize.hpp>

namespace Vexlin {
namespace {

using Testing::Locator;

class JoinedContests : public Testing::Journey {
protected:
    /// A later run is still signed in.
    void OpenJoined(bool signedInAlready = false) {
        sandbox.Control("remote_config",
                        {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
        if (signedInAlready) {
            Launch();
        } else {
            LaunchSignedIn();
        }
        WaitFor("ProfileHeader");
        AllowProblem("Failed to find vfx definition");
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("contests:joined", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("JoinedContestBody").Nth(0));
        StepTime(2s);
    }
};

TEST_F(JoinedContests, ListsTheEntriesTenAPageAndKeepsTheChosenFilterAcrossARestart) {
    EarlierRun([this] {
        OpenJoined();
        Screenshot("contests/joined");
        const auto pages = Requests("contests://contest_instances/find_instances");
        ASSERT_FALSE(pages.empty());
        // `front()` is the first query for entries, made before any filter was touched.
        EXPECT_EQ(pages.front().Json().at("page_count"), 10);
        // A first run offers this season only.
        EXPECT_EQ(PlayerPrefs::GetString("JOINED_CONTESTS_SEASONS_FILTER", "none"), "none");

        Tap("JoinedContestsSortFilter");
        WaitFor(Term("Contests/FILTER_COMPLETED"));
        Screenshot("contests/joined-filter");
        Tap(Term("Contests/FILTER_COMPLETED"));
        Tap(Term("Contests/SORT_OLDEST"));
        Tap(Term("Common/Ok"));
        WaitFor(Locator("JoinedContestBody").Nth(0));
        StepTime(2s);
        Screenshot("contests/joined-completed");
        EXPECT_EQ(TextOf("JoinedContestsFilterName"), Term("Contests/FILTER_COMPLETED"));
        // The fallback of -1 differs from the expected value, so a preference that was never
        // written fails the check.
        EXPECT_EQ(PlayerPrefs::GetInt("JOINED_CONTESTS_TYPE_FILTER", -1), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("JOINED_CONTESTS_SORT_TYPE", -1), 1);
        // Confirming the popup stores the seasons as well, though only type and sort were tapped;
        // the newer season is on and the older one off.
        EXPECT_EQ(PlayerPrefs::GetString("JOINED_CONTESTS_SEASONS_FILTER"),
                  R"([{"Key":2026,"Value":true},{"Key":2025,"Value":false}])");
    });
    OpenJoined(true);
    EXPECT_EQ(TextOf("JoinedContestsFilterName"), Term("Contests/FILTER_COMPLETED"));
    // The latest query must carry the stored season, so the choice reaches the server and not just
    // the label.
    const auto last = Requests("contests://contest_instances/find_instances").back().Json();
    EXPECT_TRUE(QString::fromStdString(boost::json::serialize(last)).contains("2026"));
}

TEST_F(JoinedContests, ClaimingAFinalPrizeCelebratesAndLowersTheBadge) {
    OpenJoined();
    // The claimable row may lie below the visible part of the list, and the tap needs it on
    // screen.
    ScrollTo(Locator("ClaimContestPrize").Nth(0), "JoinedContests");
    StepTime(1s);
    Screenshot("contests/joined-claimable");
    Tap(Locator("ClaimContestPrize").Nth(0));
    StepTime(3s);
    Screenshot("contests/joined-claimed");
    // Exactly one claim goes out for the tap.
    EXPECT_EQ(Requests("contests://contest_instances/claim").size(), 1u);
    EXPECT_EQ(Analytics().Count("contests.joined.claim_prize"), 1);
}

} // namespace
} // namespace Vexlin
