#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/objects/SceneObject.h"
#include "features/missions/presentation/items/MissionItemView.h"
#include "features/missions/presentation/lists/MissionsView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

/// The sectioned missions list over the demo collector's missions: one to claim, two daily and two weekly
/// in progress, a permanent one, and a first step already claimed.
struct MissionSections : Testing::Journey {
    void Open() {
        if (scene) {
            Destroy(scene);
            StepFrames(2);
        }
        scene = ShowScene("MissionSections");
        WaitFor("ReadyMissions");
        StepTime(1s);
    }

    /// The missions that a section lists, and none while it is folded.
    int Titles(const char* section) {
        // From the top, down to the section and to the top of its list, which may reach below the screen.
        ScrollTo("ReadyMissions", "MissionSections", Direction::Down);
        ScrollTo(section, "MissionSections");
        const Locator first = Locator("MissionTitle").In(section).Nth(0);
        if (Sees(Locator(Term("Missions/HIDE_DETAILS")).In(section)) &&
            !Find<Missions::MissionsView>(section)->MissionViews().isEmpty()) {
            ScrollTo(first, "MissionSections");
        }
        if (!Sees(Locator("MissionSectionList").In(section))) {
            return 0;
        }
        return static_cast<int>(Find<Missions::MissionsView>(section)->MissionViews().size());
    }

    Ref<Scene> scene;
};

TEST_F(MissionSections, EachMissionHasOneSectionAndLongerPeriodsWithoutMissionsStayAway) {
    LaunchSignedIn("DemoCollector");
    Open();
    EXPECT_EQ(TextOf(Locator("MissionTitle").In("ReadyMissions")), "Open a pack");
    EXPECT_EQ(CountSeen("Open a pack"), 1) << "a mission to claim is not listed in its period too";
    // The first step is claimed: its section shows, with nothing in its list and no empty note.
    EXPECT_TRUE(Sees("FirstStepMissions"));
    EXPECT_EQ(CountSeen(Locator("MissionTitle").In("FirstStepMissions")), 0);
    EXPECT_FALSE(Sees(Locator("MissionSectionEmpty").In("FirstStepMissions")));
    Screenshot("missions/sections");
    EXPECT_EQ(Titles("Missions_daily"), 2);
    EXPECT_EQ(Titles("Missions_weekly"), 2);
    EXPECT_EQ(Titles("Missions_foreverly"), 1);
    EXPECT_TRUE(Sees(Locator("MissionSectionTime").In("Missions_daily")));
    // The way to where a mission is done says what to do there; a route without words has none.
    EXPECT_EQ(CountSeen(Locator(Term("Missions/GO_SHARE")).In("Missions_daily")), 1);
    EXPECT_FALSE(Sees("Missions_monthly"));
    EXPECT_FALSE(Sees("Missions_yearly"));

    // A mission in full, with what it asks for.
    const Locator collect = Locator("MissionFooter").In("Missions_daily").Nth(0);
    ScrollTo(collect, "MissionSections");
    Tap(Locator("ExpandMission").In("Missions_daily").Nth(0));
    WaitFor(Locator("MissionLongDescription").In("Missions_daily"));
    StepTime(2s);
    Screenshot("missions/section-mission-expanded");
}

TEST_F(MissionSections, AFoldedSectionIsStillFoldedWhenTheListOpensAgain) {
    LaunchSignedIn("DemoCollector");
    // Folds remembered in a form that cannot be read count as none: every section starts as designed.
    NorkaPlayerPrefs::missionIdToCollapsedState.SetValue("{\"Daily\":");
    ExpectProblem("The remembered mission sections");
    Open();
    EXPECT_EQ(Titles("Missions_daily"), 2);
    Tap(Locator("FoldMissionSection").In("Missions_daily"));
    StepTime(1s);
    EXPECT_EQ(Titles("Missions_daily"), 0);
    EXPECT_EQ(NorkaPlayerPrefs::missionIdToCollapsedState.Value(),
              QString(R"({"%1":false})").arg(Term("Missions/DAILY")));

    Open();
    EXPECT_EQ(Titles("Missions_daily"), 0);
    EXPECT_EQ(Titles("Missions_weekly"), 2);
    Tap(Locator("FoldMissionSection").In("Missions_daily"));
    StepTime(1s);
    EXPECT_EQ(Titles("Missions_daily"), 2);
}

TEST_F(MissionSections, AClaimEmptiesTheReadySectionAndOneClaimedAlreadyIsToldSo) {
    LaunchSignedIn("DemoCollector");
    Open();
    // The server finds nothing to claim: the list is fetched again once the user has read why.
    sandbox.FailNext("quests://quest_instances/claim", 400, 13600);
    ExpectProblem("failed to claim");
    Tap(Locator("ClaimMission").In("ReadyMissions"));
    WaitFor(Term("Error/ALREADY_CLAIMED_MISSION"));
    EXPECT_EQ(Analytics().Count("Missions.Claimed"), 1);
    const size_t fetches = Requests("quests://quest_instances/quests_for_profile").size();
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the refetch",
                  [&] { return Requests("quests://quest_instances/quests_for_profile").size() > fetches; });
    StepTime(1s);

    Tap(Locator("ClaimMission").In("ReadyMissions"));
    WaitUntilTrue("the claim", [&] { return Requests("quests://quest_instances/claim").size() == 2; });
    FinishCelebration();
    WaitFor(Locator("MissionSectionEmpty").In("ReadyMissions"));
    EXPECT_EQ(Titles("ReadyMissions"), 0) << "the ready section stays, empty";
    EXPECT_EQ(Analytics().Count("Missions.Claimed"), 2);
    Screenshot("missions/sections-claimed");
}

TEST_F(MissionSections, SpendingTokensOfASetWithNothingToSpendThemOnOffersTheSet) {
    LaunchSignedIn("DemoCollector");
    Open();
    ScrollTo("Missions_daily", "MissionSections");
    const QList<Ref<Missions::MissionItemView>> items =
        Find<Missions::MissionsView>("Missions_daily")->MissionViews();
    const Ref<Missions::MissionItemView> item = items.value(0);
    ASSERT_TRUE(item);
    ExpectProblem("Bad upgrades deeplink");
    Task<bool> offered = item->SetTokenClickHandler("set-missing", Store::UpgradingType::BURN);
    WaitFor(Locator::Containing(Term("Upgrades/NO_CARDS_FROM_SET_TEMPLATE").section("{0}", 0, 0)));
    EXPECT_TRUE(Sees(Locator::Containing("burn")));
    Screenshot("missions/no-cards-from-set");
    Tap(Term("Upgrades/GO_TO_SET"));
    StepFrames(2);
    ASSERT_TRUE(offered.IsCompleted());
    EXPECT_FALSE(offered.Result()) << "the row then opens the set";

    Task<bool> stayed = item->SetTokenClickHandler("set-missing", Store::UpgradingType::UPGRADE);
    WaitFor(Term("Common/Cancel"));
    Tap(Term("Common/Cancel"));
    StepFrames(2);
    ASSERT_TRUE(stayed.IsCompleted());
    EXPECT_TRUE(stayed.Result());
    // Tokens that are only earned open the set straight away.
    EXPECT_FALSE(Await(item->SetTokenClickHandler("set-missing", std::nullopt)));
}

TEST_F(MissionSections, ARewardsCardsAndAvatarsAreShownAndOpenToALook) {
    LaunchSignedIn("DemoCollector");
    Open();
    const Locator card = Locator("MissionRewardCard").In("Missions_weekly");
    ScrollTo(card, "MissionSections");
    EXPECT_EQ(CountSeen(card), 1);
    EXPECT_FALSE(Sees(Locator("MissionRewardAvatars").In("Missions_weekly")));
    const Locator avatar = Locator("MissionRewardAvatar").In("Missions_foreverly");
    ScrollTo(avatar, "MissionSections", Testing::Journey::Direction::Down);
    EXPECT_EQ(CountSeen(avatar), 1);
    EXPECT_FALSE(Sees(Locator("MissionRewardCards").In("Missions_foreverly")));
    StepTime(1s);
    Screenshot("missions/section-rewards");

    Tap(avatar);
    WaitFor("AvatarDetailPopup");
    StepTime(2s);
    Screenshot("missions/reward-avatar");
    Tap(Locator(Term("Common/Close")).In("AvatarDetailPopup"));
    WaitUntilGone("AvatarDetailPopup");

    // The card opens the user's card detail behind the list.
    ScrollTo(card, "MissionSections");
    Tap(card);
    StepTime(2s);
    Destroy(scene);
    StepFrames(2);
    WaitFor("Mode");
}

} // namespace
} // namespace Vexlin
