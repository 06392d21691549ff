/*
 * Walks the tabs of a contest, from scoring, schedule and standings to lineup and heat index, each
 * reached by deep link or by tapping from another. The fixture's `Open` turns contests on,
 * launches, signs in and navigates in one go, so a test calls it once and makes further sandbox
 * settings before it. Loading is awaited through texts that change from a placeholder. Several
 * tests compare request counts to show that a tab works from data it already holds.
 */
#include "tests/support/app/Journey.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

class ContestScoring : public Testing::Journey {
protected:
    // Launches the app as well as navigating, so moves within a test are made by tapping and not
    // by a second call.
    void Open(const QString& link) {
        sandbox.Control("remote_config",
                        {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
        LaunchSignedIn();
        WaitFor("ProfileHeader");
        AllowProblem("Failed to find vfx definition");
        ASSERT_TRUE(Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET)));
    }
};

TEST_F(ContestScoring, ShowsTheScoreAndEventsAndOpensHowPlaysScore) {
    Open("contests:scoring:weekend-league");
    WaitFor("ContestScore");
    WaitFor(Testing::Locator("EventDescription").Nth(0));
    StepTime(2s);
    Screenshot("contests/scoring");
    EXPECT_TRUE(TextOf("ContestScore").contains(Term("Contests/SCORE")));

    // Taken after the events are drawn, so the comparison below sees only what the filter causes.
    const size_t asked = Requests("contests://contest_instances/find_instances").size();
    Tap("PointsFilter");
    Tap(Term("Contests/POINTS_FILTER_POSITIVE"));
    StepTime(1s);
    EXPECT_EQ(TextOf("PointsFilter"), Term("Contests/POINTS_FILTER_POSITIVE"));
    EXPECT_EQ(Requests("contests://contest_instances/find_instances").size(), asked)
        << "the filter redraws what it holds";

    Tap("SeeScoringInfo");
    WaitFor("TierNames");
    WaitFor("PlayerTypeName");
    StepTime(2s);
    Screenshot("contests/events-scoring");
    EXPECT_EQ(Analytics().Count("contests.scoring.scoring_info_clicked"), 1);
    EXPECT_TRUE(TextOf("TierNames").contains("Hot"));
    EXPECT_TRUE(TextOf("TierBonuses").contains("+25%"));
    EXPECT_TRUE(TextOf(Testing::Locator("Plays").Nth(0)).contains("Shot on target"));
}

TEST_F(ContestScoring, AContestsEndIsAnnouncedOnceAcrossItsTabs) {
    Open("contests:standings:quick-kick");
    WaitFor("StandingsPage");
    // The page label reads "..." until the standings arrive; the tab is left only after that.
    WaitUntilTrue("the standings", [&] { return TextOf("StandingsPage") != "..."; });
    Tap(Term("Contests/CONTEST_SCORING"));
    WaitFor("ContestScore");
    StepTime(1s);
    // Shows that the announcement found later comes from the time stepped and was not there at the
    // start.
    EXPECT_FALSE(Sees(Term("Contests/FINISHED"))) << "a contest that has not ended";

    // Past the kick-off, the game, the counting and the ranking.
    StepTime(3h, 1min);
    WaitFor(Term("Contests/FINISHED"));
    Screenshot("contests/scoring-finished");
    Tap(Term("Common/Ok"));
    // The first announcement has to be gone, or the check on the standings tab would find it still
    // on screen.
    WaitUntilGone(Term("Contests/FINISHED"));

    Tap(Term("Contests/CONTEST_STANDINGS"));
    // Gives the standings tab time to make an announcement of its own before its absence is
    // checked.
    StepTime(5s);
    EXPECT_FALSE(Sees(Term("Contests/FINISHED"))) << "the standings tab was told already";
}

TEST_F(ContestScoring, WhileScoringIsComingSoonTheTabSaysSoAndAsksNothing) {
    // Must come before `Open`, which launches the app.
    sandbox.Control("remote_config",
                    {{"section", "FeatureStates"}, {"key", "ContestScoring"}, {"value", "TempOff"}});
    Open("contests:scoring:weekend-league");
    WaitFor("ScoringComingSoon");
    const size_t asked = Requests("contests://contest_instances/find_instances").size();
    // Over half a minute passes, so a tab that asked again at short intervals would show up in the
    // count.
    StepTime(35s);
    Screenshot("contests/scoring-coming-soon");
    EXPECT_FALSE(Sees("ContestScore"));
    EXPECT_EQ(Requests("contests://contest_instances/find_instances").size(), asked);
}

TEST_F(ContestScoring, TheScheduleListsTheGamesWithTheirDayAndScore) {
    Open("contests:schedule:weekend-league");
    WaitFor(Testing::Locator("GameTime").Nth(0));
    StepTime(2s);
    Screenshot("contests/schedule");
    EXPECT_TRUE(TextOf(Testing::Locator("GameTime").Nth(1)).startsWith("Today"));
    // Any one of the three states will do: a cancelled, a finished or a live game.
    EXPECT_TRUE(Sees(Term("Common/STATUS_CANCELLED")) || Sees(Term("Contests/FINAL")) ||
                Sees(Testing::Locator("LiveGame")));
}

TEST_F(ContestScoring, StandingsOpenOnTheUsersOwnPageAndFilterToTheFollowed) {
    Open("contests:standings:weekend-league");
    WaitFor("StandingsPage");
    WaitUntilTrue("the user's page", [&] { return TextOf("StandingsPage") != "..."; });
    StepTime(2s);
    Screenshot("contests/standings");
    // A page holds 250 ranks: 1 to 250, 251 to 500, then 501 to 750, so rank 620 falls on the
    // third.
    EXPECT_EQ(TextOf("StandingsPage"), "3/5");
    EXPECT_TRUE(Sees(Term("Contests/RANKINGS_RANGE").replace("{0}", "501").replace("{1}", "750")));
    EXPECT_TRUE(Sees("TargetStorm2")) << "the list is scrolled to the user's row, 620th";

    EXPECT_TRUE(Sees(Testing::Locator::Containing("DemoCollector")));

    Tap("ShowFriends");
    WaitUntilTrue("the followed collectors asked for", [&] {
        const auto pages = Requests("leaderboards://leaderboard_entries/get");
        // The log may still be empty on an early poll, so that is tested before `back()` is read.
        return !pages.empty() && pages.back().Json().at("filter_type") == "following";
    });
    // The followed list starts at its own first page and does not carry over page 3 from the full
    // standings.
    EXPECT_EQ(Requests("leaderboards://leaderboard_entries/get").back().Json().at("page"), 1);
    WaitUntilTrue("the followed page", [&] { return TextOf("StandingsPage") != "..."; });
    StepTime(1s);
    Screenshot("contests/standings-following");

    Tap("ShowMe");
    // Waits for the exact label, since "not ..." would already be true of the followed page being
    // left.
    WaitUntilTrue("the user's page again", [&] { return TextOf("StandingsPage") == "3/5"; });
    StepTime(1s);
    Tap("TargetStorm2");
    WaitFor("ProfileDetailCanvas");
    EXPECT_EQ(Analytics().Count("contests.standings.user_clicked"), 1);
    EXPECT_TRUE(Analytics().Metadata("contests.standings.user_clicked").contains("profile_id"));
}

TEST_F(ContestScoring, TheLineupTabCarriesTheContestsFeedWhichGrowsToTheWholeTab) {
    Open("contests:lineup:weekend-league");
    WaitFor("FeedSize");
    WaitFor(Testing::Locator::Containing("Who did everyone put up front"));
    StepTime(2s);
    Screenshot("contests/lineup-feed");
    EXPECT_EQ(TextOf("FeedSize"), Term("Contests/EXPAND_FEED"));
    const auto asked = Requests("feed://feed_posts/find_feed");
    // The assertion comes before `back()`, which needs at least one request.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().Json().at("source_id"), "weekend-league");

    Tap("FeedSize");
    StepTime(1s);
    Screenshot("contests/lineup-feed-full");
    EXPECT_EQ(TextOf("FeedSize"), Term("Contests/LINEUP"));
    // The grown feed takes the lineup's room, so the lineup's edit button is gone too.
    EXPECT_FALSE(Sees("EditLineup"));
    StepTime(31s);
    // The count runs from launch, so neither growing the feed nor the 31 seconds after it brought
    // a second request.
    EXPECT_EQ(Requests("feed://feed_posts/find_feed").size(), 1u) << "the same contest's feed loads once";
}

TEST_F(ContestScoring, TheHeatTabPagesThePlayersWithAHeaderForEachTier) {
    Open("contests:upcoming");
    Tap(Term("Contests/HEAT_INDEX"));
    WaitFor(Testing::Locator("HeatRank").Nth(0));
    StepTime(2s);
    Screenshot("contests/heat-index");
    // The list begins with the "On Fire" tier, whereas the filter lists its switches from the
    // other end.
    EXPECT_EQ(TextOf(Testing::Locator("HeatTierHeader").Nth(0)), "On Fire (+50%)");
    EXPECT_TRUE(TextOf(Testing::Locator("HeatScore").Nth(0)).startsWith("+"));
    const auto pages = Requests("leaderboards://leaderboard_entries/get");
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back().Json().at("page_count"), 50);

    // One switch for each tier, the mildest first.
    Tap("HeatTierFilter");
    WaitFor("Steady");
    StepTime(1s);
    Screenshot("contests/heat-index-filter");
    EXPECT_TRUE(Sees("On Fire"));
}

} // namespace
} // namespace Vexlin
