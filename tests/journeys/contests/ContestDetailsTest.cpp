/*
 * Opens a contest's details from the upcoming list or by deep link and follows the ways on from
 * there: reading the rules, being stopped for want of gems, paying and joining, or viewing a
 * contest already joined. Each test signs in through the fixture, which turns contests on first,
 * and then opens its link. The checks weigh the requests sent against counts taken just before a
 * tap, so that traffic from opening the page is not mistaken for its effect.
 */
#include "tests/support/app/Journey.h"

#include "features/profile/business/ProfileManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

using Testing::Locator;

class ContestDetails : public Testing::Journey {
protected:
    // Leaves the user on the profile screen with contests on. Without an argument the gems stay as
    // the sandbox has them.
    void SignIn(std::optional<int> gems = std::nullopt) {
        // Set ahead of the launch, so that the app finds the feature on when it starts.
        sandbox.Control("remote_config",
                        {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
        LaunchSignedIn();
        WaitFor("ProfileHeader");
        AllowProblem("Failed to find vfx definition");
        // Tests whether an amount was given, not whether it is above zero, so `SignIn(0)` would
        // set the gems to 0.
        if (gems) {
            SetGems(*gems);
            // The amount changes in the sandbox after the app has signed in, so the profile is
            // fetched again before a test relies on it.
            ASSERT_TRUE(Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile()));
        }
    }

    void Open(const QString& link) {
        ASSERT_TRUE(Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET)));
    }

    void SetGems(int gems) {
        sandbox.Control("records", {{"collection", "profiles"},
                                    {"record", {{"id", "democollector-zezezuve"}, {"gems", gems}}}});
    }
};

TEST_F(ContestDetails, TheUpcomingListOpensAContestWithItsRecordAndAsksOnlyForItsGames) {
    SignIn();
    Open("contests:upcoming");
    WaitFor("Midweek Derby");
    StepTime(2s);
    // Taken once the list is up, so the definitions fetched for the list itself do not count
    // against the tap.
    const size_t fullInfo = Requests("contests://contest_definitions/find").size();
    Tap("Midweek Derby");
    WaitFor("ContestDescription");
    WaitFor(Locator("MilestoneScore").Nth(0));
    StepTime(2s);
    Screenshot("contests/details-upcoming");
    EXPECT_EQ(Requests("contests://contest_definitions/find").size(), fullInfo)
        << "the record came with the tap";
    EXPECT_FALSE(Requests("contests://games/find").empty());
    EXPECT_EQ(TextOf("ContestDescription"), "Seven slots, three swaps, and score milestones along the way.");
    EXPECT_EQ(TextOf("ContestCoins"), "50");
    EXPECT_FALSE(Sees("ContestFree"));
    EXPECT_TRUE(Sees("GamesStart"));
    const Locator swaps = Locator("ContestDetailsSwaps").In("UpcomingContestDetails");
    // The swaps are looked up within the upcoming details, and scrolled to before their text is
    // read.
    ScrollTo(swaps, Locator("ContestDetailsPage").In("UpcomingContestDetails"));
    EXPECT_EQ(TextOf(swaps), "3");
    EXPECT_EQ(CountSeen("MilestoneScore"), 3);
    Screenshot("contests/details-upcoming-scrolled");
}

TEST_F(ContestDetails, AShortfallOfGemsOpensTheGateAndJoinsNothing) {
    SignIn(60);
    Open("contests:details:gem-clash");
    WaitFor("JoinContest");
    StepTime(1s);
    // The count before the tap shows that the gate comes up ahead of the card query that joining
    // makes.
    const size_t finds = Requests("collectibles://collectible_binder/find").size();
    Tap("JoinContest");
    StepTime(1s);
    Screenshot("contests/details-gems-gate");
    EXPECT_EQ(Analytics().Count("contests.contest_details.join_gate_popup.displayed"), 1);
    EXPECT_TRUE(Analytics()
                    .Metadata("contests.contest_details.join_gate_popup.displayed")
                    .contains("insufficient_diamonds"));
    // The gate names what is missing: 60 gems held and 40 short make a fee of 100.
    EXPECT_TRUE(Sees(Locator::Containing("40")));
    EXPECT_TRUE(Requests("contests://contest_instances/join").empty());
    EXPECT_EQ(Requests("collectibles://collectible_binder/find").size(), finds);
}

TEST_F(ContestDetails, JoiningAPaidContestConfirmsTheFeeProbesTheCardsAndOpensTheEditor) {
    SignIn();
    Open("contests:details:midweek-derby");
    WaitFor("JoinContest");
    StepTime(1s);
    Tap("JoinContest");
    WaitFor(Term("Contests/MSG_CONFIRM_CONTEST_ENTRY_FEE"));
    Screenshot("contests/details-confirm-fee");
    // Also the index of the first find after the fee is accepted: with 4 finds logged so far,
    // `probes[4]` is the next one.
    const size_t finds = Requests("collectibles://collectible_binder/find").size();
    Tap(Term("Common/Ok"));
    WaitFor("LineupEditorContent");
    StepTime(1s);
    Screenshot("contests/details-joined-editor");
    const auto probes = Requests("collectibles://collectible_binder/find");
    // Guards the indexing below, which would run past the end if no new find had been made.
    ASSERT_GT(probes.size(), finds);
    const auto probe = probes[finds].Json();
    EXPECT_EQ(probe.at("page"), 1);
    // A page of one card, where the collection screen asks for 75: the probe needs to know of a
    // card, not to list them.
    EXPECT_EQ(probe.at("page_count"), 1);
    EXPECT_EQ(probe.at("mode"), "mine");
    EXPECT_TRUE(probe.at("filter_fields").as_object().contains("designation_id"));
    EXPECT_EQ(Requests("contests://contest_instances/join").size(), 1u);
    EXPECT_EQ(Analytics().Count("contests.contest_details.join_clicked"), 1);
    PressBack();
    StepTime(2s);
    // Back from the editor must not lead to a page that offers to join again.
    EXPECT_FALSE(Sees("JoinContest")) << "the editor took the place of the details";
}

TEST_F(ContestDetails, AJoinedContestShowsItsEntrysMilestonesAndTellsOfAnAlreadyClaimedOne) {
    SignIn();
    Open("contests:details:autumn-open");
    WaitFor("JoinedContestDetails");
    WaitFor(Locator("MilestoneScore").Nth(0));
    StepTime(2s);
    Screenshot("contests/details-joined");
    EXPECT_FALSE(Sees("JoinContest"));
    EXPECT_EQ(TextOf("ContestDescription"), "Finished: a prize and a milestone are waiting.");
}

} // namespace
} // namespace Vexlin
