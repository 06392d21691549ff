#include "engine/records/Json.h"
#include "features/missions/presentation/tabs/TabMissionItemDefinitionSO.h"
#include "features/missions/presentation/tabs/TabMissionItemView.h"
#include "features/missions/presentation/tabs/TabMissionsView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

/// The tabbed missions screen over the demo collector's missions: one daily mission to claim, two more
/// daily and two weekly in progress, a claimed first step and a permanent one, and no monthly mission.
struct MissionTabs : Testing::Journey {
    void Open() {
        Tap(Term("NavMenu/MENU"));
        Tap(Term("NavMenu/MISSIONS"));
        WaitFor("MissionCellBackground");
        StepTime(1s);
    }

    QString LookOf(const Locator& cell) {
        const Ref<Missions::TabMissionItemView> item =
            Find(cell)->GetComponentInParent<Missions::TabMissionItemView>();
        return item && item->LastDefinition() ? item->LastDefinition()->objectName() : QString();
    }
};

TEST_F(MissionTabs, OpenOnWhatCanBeClaimedLeaveOutEmptyTabsAndStepAsideOnceItIsClaimed) {
    LaunchSignedIn("DemoCollector");
    Open();
    const Locator tabs("MissionTabs");
    EXPECT_TRUE(Sees(Locator(Term("Missions/CLAIMABLE")).In(tabs)));
    EXPECT_TRUE(Sees(Locator(Term("Missions/DAILY")).In(tabs)));
    EXPECT_FALSE(Sees(Locator(Term("Missions/MONTHLY")).In(tabs)))
        << "no monthly mission, and it hides when empty";
    EXPECT_EQ(CountSeen("MissionCellBackground"), 1);
    EXPECT_EQ(LookOf(Locator("MissionCellBackground").Nth(0)), "ReadyLook");
    // The claimable tab has no period, so it tells of none.
    EXPECT_FALSE(Sees("MissionsExpiry"));

    Tap("ClaimMission");
    WaitUntilTrue("the claim", [&] { return Requests("quests://quest_instances/claim").size() == 1; });
    FinishCelebration();
    // Nothing is left to claim: the tab leaves the bar and the next one opens, with its period's end.
    WaitUntilGone(Locator(Term("Missions/CLAIMABLE")).In(tabs));
    WaitFor("MissionsExpiry");
    EXPECT_EQ(TextOf(Locator("MissionTitle").Nth(0)), "Collect the trio");
    EXPECT_EQ(LookOf(Locator("MissionCellBackground").Nth(0)), "DailyLook");
    Screenshot("missions/tabs-after-claim");
}

TEST_F(MissionTabs, APackOpenedInTheStoreIsReadyToClaimWhenTheNewcomerComesBack) {
    LaunchAsGuest();
    Open();
    EXPECT_EQ(TextOf(Locator("MissionTitle").Nth(0)), "Welcome aboard");
    Tap(Term("Missions/DAILY"));
    WaitFor("Collect the trio");
    ScrollTo("Open a pack", "MissionList");
    EXPECT_EQ(CountSeen("ClaimMission"), 0);

    BuyFromStoreFront("Weekend offer");
    // Three packs, each opened in turn.
    for (int pack = 0; pack < 3; ++pack) {
        FinishCelebration();
        StepTime(2s);
    }

    // Back on the missions, they are fetched again and the tab of missions to claim comes to the front.
    const size_t fetches = Requests("quests://quest_instances/quests_for_profile").size();
    Open();
    WaitUntilTrue("the refetch",
                  [&] { return Requests("quests://quest_instances/quests_for_profile").size() > fetches; });
    StepTime(1s);
    EXPECT_TRUE(Sees(Locator(Term("Missions/CLAIMABLE")).In("MissionTabs")));
    EXPECT_EQ(CountSeen("ClaimMission"), 2) << "the first step and the opened pack";
    EXPECT_TRUE(Sees("Open a pack"));
    Screenshot("missions/newcomer-back-from-store");
}

TEST_F(MissionTabs, ACellFoldsOutWhatItAsksForAndAFirstStepOnlyTakesAFirstStepLook) {
    LaunchSignedIn("DemoCollector");
    Open();
    Tap(Term("Missions/DAILY"));
    WaitFor(Locator::Containing("Collect the trio"));
    EXPECT_TRUE(Sees("3 / 6"));
    Tap(Locator("ExpandMission").Nth(0));
    WaitFor("MissionLongDescription");
    StepTime(2s);
    EXPECT_TRUE(Sees(Locator("MissionRequirements").Nth(0)));
    Screenshot("missions/tab-cell-expanded");
    ScrollTo(Locator("ExpandMission").Nth(0), "MissionList");
    Tap(Locator("ExpandMission").Nth(0));
    WaitUntilGone("MissionLongDescription");
    // A comment to write names the article it is for.
    ScrollTo(Locator("ExpandMission").Nth(1), "MissionList");
    Tap(Locator("ExpandMission").Nth(1));
    WaitFor(Locator("The new season is here").In("MissionRequirements"));
    StepTime(2s);
    Screenshot("missions/tab-comment-expanded");
    ScrollTo(Locator("ExpandMission").Nth(1), "MissionList");
    Tap(Locator("ExpandMission").Nth(1));
    WaitUntilGone("MissionLongDescription");

    // The looks are tried in order, each asking for an exact first-time match.
    const Ref<Missions::TabMissionsView> list = Find<Missions::TabMissionsView>("MissionTabList");
    ASSERT_TRUE(list);
    const auto mission = [](const QString& status, const QString& periodicity, bool ftue) {
        const QString json = QString(R"({"quest_instances":[{"id":"m","status":"%1","quest_definition":
            {"periodicity":"%2","is_ftue":%3}}]})")
                                 .arg(status, periodicity, ftue ? "true" : "false");
        auto data = std::make_shared<Missions::QuestData>(FromJson<Missions::QuestData>(json.toUtf8()));
        return Missions::Missions(data).GetMissions().first();
    };
    struct Case {
        QString status;
        QString periodicity;
        bool ftue;
        QString look;
    };
    for (const Case& c :
         {Case{"claimable", "daily", false, "ReadyLook"}, Case{"claimable", "daily", true, "FirstStepLook"},
          Case{"in_progress", "foreverly", true, "FirstStepLook"},
          Case{"in_progress", "weekly", false, "WeeklyLook"},
          Case{"in_progress", "monthly", false, "PlainLook"}}) {
        const Ref<TabMissionItemDefinitionSO> look =
            list->DefinitionFilter(*mission(c.status, c.periodicity, c.ftue));
        EXPECT_EQ(look ? look->objectName() : QString(), c.look) << c.status.toStdString() << c.ftue;
    }
}

} // namespace
} // namespace Vexlin
