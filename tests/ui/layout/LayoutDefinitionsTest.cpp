/*
 * Builds the data that describes screens and checks it directly, without showing a screen. Rows()
 * supplies the shared table, GetDefinition turns a row into a tab's entry, and the screen builders
 * put entries into the middle section along with a header and a starting tab. Feature flags decide
 * which tabs exist, so tests set them with UseSettings before they call a builder. Much of what is
 * checked here is numbering: tabs count from 0 without gaps, and the starting index refers to the
 * tabs that were built.
 */
#include "ui/layout/screens/LayoutDefinitions.h"

#include "core/localization/I2Loc.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using Testing::UseSettings;
using Screens = Testing::EngineTest;
using Entry = LayoutDefinitions::InitializationData;

// Wraps the lines in the settings section from which feature states are read. Tests pass one "Name
// = State" per line.
QString Flags(const QString& lines) {
    return "[FeatureStates]\n" + lines;
}

/// The URL of each tab of a screen, in order, with the tab's number.
QStringList TabsOf(const LayoutTemplateDataPtr& screen) {
    QStringList tabs;
    for (const LayoutDefinitions::TabList& list : screen->middleSection->initializationData) {
        for (const Entry& entry : list) {
            // Prints the entry's own tabIndex, not its place in the list, so a wrong or skipped
            // number shows up in the comparison.
            tabs.append(QString::number(entry.tabIndex) + ' ' + entry.url->OriginalUrl());
        }
    }
    return tabs;
}

TEST_F(Screens, TitlesPreferTheLiteralTextAndEitherSetterClearsTheOther) {
    Entry entry(nullptr, "Common/Back", {}, {}, std::nullopt);
    EXPECT_EQ(entry.Title(), I2Loc::Get("Common/Back"));
    entry.SetTitle("Kim's cards");
    EXPECT_EQ(entry.Title(), "Kim's cards");
    EXPECT_TRUE(entry.titleKey.isEmpty());
    entry.SetTitleKey("Common/Back");
    EXPECT_EQ(entry.Title(), I2Loc::Get("Common/Back"));
    // An empty literal still counts as set: it clears the key, so the title becomes empty instead
    // of falling back to "Common/Back".
    entry.SetTitle({});
    EXPECT_TRUE(entry.Title().isEmpty());
}

TEST_F(Screens, ADefinitionKeepsTheRowsTitleOnlyForAnEmptyKeyAndNeverItsBadge) {
    // This is a copy, so the activity type set on it stays out of the shared table.
    Entry row = LayoutDefinitions::Rows().threadsData;
    row.activityType = ActivityType::Mail;
    // The title argument has three cases. An empty string keeps the row's key, a filled one
    // replaces it, and nullopt leaves the definition without a title. The activity type comes from
    // the last argument alone, so the Mail set on the row is dropped.
    const Entry kept = LayoutDefinitions::GetDefinition(row, 7, {}, 2, QString(), std::nullopt);
    EXPECT_EQ(kept.titleKey, "Feed/THREADS");
    EXPECT_EQ(kept.initializationData, Value(7));
    EXPECT_EQ(kept.tabIndex, 2);
    EXPECT_EQ(kept.activityType, std::nullopt);
    EXPECT_EQ(LayoutDefinitions::GetDefinition(row, {}, {}, 0, "Common/Back", {}).titleKey, "Common/Back");
    EXPECT_TRUE(LayoutDefinitions::GetDefinition(row, {}, {}, 0, std::nullopt, {}).Title().isEmpty());
    // The table itself is untouched by the copies.
    EXPECT_EQ(LayoutDefinitions::Rows().threadsData.titleKey, "Feed/THREADS");
}

// A screen's target keeps the data it was last opened with; a tab opened without data must not receive
// what an earlier screen of the same row was given.
TEST_F(Screens, EveryDefinitionHasATargetOfItsOwn) {
    const Entry& row = LayoutDefinitions::Rows().articleData;
    const Entry filtered = LayoutDefinitions::GetDefinition(row, 5, {}, 0, QString(), std::nullopt);
    const Entry plain = LayoutDefinitions::GetDefinition(row, {}, {}, 0, QString(), std::nullopt);
    // Stops the test here if a target is missing, because the lines below dereference both.
    ASSERT_TRUE(filtered.url && plain.url);
    // These compare the pointers, while the last two lines compare the addresses inside. Two
    // definitions of one row lead to the same place through separate target objects, so the 5
    // given to one cannot show up in the other.
    EXPECT_NE(filtered.url, row.url);
    EXPECT_NE(filtered.url, plain.url);
    EXPECT_EQ(plain.url->Url(), row.url->Url());
    EXPECT_EQ(plain.url->OriginalUrl(), row.url->OriginalUrl());
}

TEST_F(Screens, TheTableHoldsEveryRowWithItsUrlTitleAndFlag) {
    const LayoutDefinitions::Table& rows = LayoutDefinitions::Rows();
    // The two store rows open the same URL and are told apart by the tooltip key, which only the
    // dynamic one has.
    EXPECT_EQ(rows.dynamicStoreData.url->OriginalUrl(), rows.storeCanvasData.url->OriginalUrl());
    EXPECT_EQ(rows.dynamicStoreData.tooltipKey, "DynamicStore");
    EXPECT_TRUE(rows.storeCanvasData.tooltipKey.isEmpty());
    EXPECT_EQ(rows.craftingData.titleKey, "NavMenu/FUSION");
    EXPECT_EQ(rows.fusionDetailData.titleKey, rows.fusionHubData.titleKey);
    EXPECT_EQ(rows.trophiesData.url->OriginalUrl(), "Trophies/TrophiesCanvas/Art/TrophyCollection");
    EXPECT_EQ(rows.trophiesData.url->Scene(), "Zezezuve-Trophies");
    EXPECT_EQ(rows.contestsHeatIndexData.featureKey, "HeatIndex");
    EXPECT_EQ(rows.achievementsData.titleKey, "Missions/ACHIEVEMENTS");
    EXPECT_TRUE(rows.userFollowData.featureKey.isEmpty());
    // The curated rows carry no flag of their own: the sets screen asks it before it adds its tab.
    EXPECT_TRUE(rows.curatedCollectionsData.featureKey.isEmpty());
    EXPECT_TRUE(rows.curatedCollectionData.featureKey.isEmpty());
}

TEST_F(Screens, TheHeaderRuleWantsOneTabOnAndTwoNotOff) {
    UseSettings(Flags("A = On\nB = Off\nC = TempOff\nD = TempOff"));
    const auto tabs = [](const QStringList& keys) {
        QList<LayoutDefinitions::TabList> lists;
        for (const QString& key : keys) {
            // An empty key stands for a list with no entry in it, as opposed to an entry without a
            // flag. Such lists must not count as tabs.
            lists.append(key.isEmpty()
                             ? LayoutDefinitions::TabList{}
                             : LayoutDefinitions::TabList{Entry(nullptr, {}, {}, key, std::nullopt)});
        }
        return lists;
    };
    // TempOff counts as not off, but also as not on. So A with C gives tabs (one on, two not off),
    // while C with D has two that are not off and none on. A with B and B has just one that is not
    // off. A flag missing from the settings does not count as off, which is why Unset with A gives
    // tabs.
    const QList<std::pair<QStringList, HeaderMode>> cases = {
        {{"A"}, HeaderMode::Default},           {{"A", "B"}, HeaderMode::Default},
        {{"A", "C"}, HeaderMode::Tabs},         {{"C", "D"}, HeaderMode::Default},
        {{"A", "B", "B"}, HeaderMode::Default}, {{"A", "C", "B"}, HeaderMode::Tabs},
        {{"", "", ""}, HeaderMode::Default},    {{"Unset", "A"}, HeaderMode::Tabs},
    };
    for (const auto& [keys, header] : cases) {
        // The keys are added to the message because the failing line is the same for every case.
        EXPECT_EQ(LayoutDefinitions::SetHeaderTypeForFeatures(tabs(keys)), header)
            << keys.join(',').toStdString();
    }
}

TEST_F(Screens, TheHomeScreenHasASettingsButtonAndNoBack) {
    UseSettings({}, "Vesk");
    const LayoutTemplateDataPtr home = LayoutDefinitions::GetHomeScreen();
    const LayoutContainerData& header = home->middleSection->layoutContainerData;
    EXPECT_EQ(header.headerMode, HeaderMode::Default);
    EXPECT_TRUE(header.showSettingsButton);
    EXPECT_FALSE(header.showBackButton);
    EXPECT_FALSE(header.showFrame);
    EXPECT_FALSE(header.showTooltip);
    EXPECT_EQ(header.analyticsEventTracker, "homescreen_settings");
    // The home screen keeps its top and bottom sections in view, whereas the quests and standalone
    // screens below hide the top one.
    EXPECT_EQ(home->topSection.GetDisplayMode(), DisplayMode::Full);
    EXPECT_TRUE(home->bottomSection.visible);
    EXPECT_EQ(TabsOf(home), QStringList{"0 HomeMenu/HomeCanvas"});
}

TEST_F(Screens, QuestsBuildOnlyTheTabsThatAreNotOff) {
    using Quests = LayoutDefinitions::QuestsScreenType;
    const QString hub = "CampaignHub/CampaignHubCanvas";
    const QString missions = "Missions/Canvas/Scripts";
    struct Case {
        QString flags;
        Quests tab;
        QStringList tabs;
        HeaderMode header;
        int start;
    };
    // Off removes a tab, and the one that remains is numbered 0. TempOff keeps the tab but does
    // not open on it: Campaigns is asked for in the second case and the screen starts at 1. In the
    // last case the requested Missions tab does not exist, so the start is 0. The header stays on
    // Tabs even with a single tab, unlike the header rule tested above.
    const QList<Case> cases = {
        {"Campaigns = On\nMissions = On",
         Quests::CAMPAIGN,
         {"0 " + hub, "1 " + missions},
         HeaderMode::Tabs,
         0},
        {"Campaigns = TempOff\nMissions = On",
         Quests::CAMPAIGN,
         {"0 " + hub, "1 " + missions},
         HeaderMode::Tabs,
         1},
        {"Campaigns = Off\nMissions = On", Quests::MISSIONS, {"0 " + missions}, HeaderMode::Tabs, 0},
        {"Campaigns = On\nMissions = Off", Quests::MISSIONS, {"0 " + hub}, HeaderMode::Tabs, 0},
    };
    for (const Case& test : cases) {
        // Set anew before each build, since the builder reads the flags when it is called.
        UseSettings(Flags(test.flags));
        const LayoutTemplateDataPtr screen = LayoutDefinitions::GetQuestsScreen(test.tab);
        EXPECT_EQ(TabsOf(screen), test.tabs) << test.flags.toStdString();
        EXPECT_EQ(screen->middleSection->layoutContainerData.headerMode, test.header);
        EXPECT_EQ(screen->middleSection->startingUrlSceneIndex, test.start) << test.flags.toStdString();
    }
    UseSettings(Flags("Campaigns = On\nMissions = On"));
    const LayoutTemplateDataPtr both = LayoutDefinitions::GetQuestsScreen(Quests::MISSIONS);
    // The outer index is the tab and the inner one the entry in its list; each quest tab has a
    // list to itself.
    EXPECT_EQ(both->middleSection->initializationData[0][0].activityType, ActivityType::Campaigns);
    EXPECT_EQ(both->middleSection->initializationData[1][0].activityType, ActivityType::Missions);
    EXPECT_EQ(both->topSection.GetDisplayMode(), DisplayMode::Hidden);
}

TEST_F(Screens, ContestsWithoutTheHeatIndexMoveTheirTabsForward) {
    using Tab = LayoutDefinitions::ContestsScreenTab;
    UseSettings(Flags("HeatIndex = Off"));
    // With the heat index gone, the joined contests move from 2 to 1, and the starting index has
    // to move with them. The "c1" must reach the joined tab at its new place.
    const LayoutTemplateDataPtr joined = LayoutDefinitions::GetContestsScreen(Tab::JOINED_CONTESTS, "c1");
    EXPECT_EQ(TabsOf(joined),
              (QStringList{"0 UpcomingContests/JoinCanvas", "1 JoinedContests/JoinedCanvas"}));
    EXPECT_EQ(joined->middleSection->startingUrlSceneIndex, 1);
    EXPECT_EQ(joined->middleSection->initializationData[1][0].initializationData, Value("c1"));
    EXPECT_EQ(joined->middleSection->initializationData[1][0].activityType, ActivityType::Contests);
    // Asked for the missing tab, it opens the first rather than none.
    EXPECT_EQ(LayoutDefinitions::GetContestsScreen(Tab::HEAT_INDEX, {})->middleSection->startingUrlSceneIndex,
              0);

    UseSettings(Flags("HeatIndex = On"));
    const LayoutTemplateDataPtr all = LayoutDefinitions::GetContestsScreen(Tab::JOINED_CONTESTS, {});
    // With the flag on, the heat index takes number 0 and the same request now starts at 2.
    EXPECT_EQ(TabsOf(all).size(), 3);
    EXPECT_EQ(all->middleSection->startingUrlSceneIndex, 2);
    EXPECT_EQ(all->middleSection->layoutContainerData.headerMode, HeaderMode::Tabs);
}

TEST_F(Screens, MailNumbersItsTabsWithoutGaps) {
    using Mail = LayoutDefinitions::MailTabs;
    // The first argument is a position in the list passed in, here 2 for Inbox.
    const LayoutTemplateDataPtr mail =
        LayoutDefinitions::GetMailScreen(2, {Mail::Articles, Mail::Threads, Mail::Inbox});
    EXPECT_EQ(TabsOf(mail),
              (QStringList{"0 Articles/Canvas/Scripts", "1 ThreadsInbox/Canvas", "2 Mail/MailCanvas"}));
    EXPECT_EQ(mail->middleSection->initializationData[0][0].activityType, ActivityType::Articles);
    EXPECT_EQ(mail->middleSection->initializationData[2][0].activityType, ActivityType::Mail);
    EXPECT_EQ(mail->middleSection->startingUrlSceneIndex, 2);

    // Default builds no tab but still takes up a position in the request. Position 2 is Inbox,
    // which is numbered 1 after the gap closes, so the start must be translated from 2 to 1.
    const LayoutTemplateDataPtr gap =
        LayoutDefinitions::GetMailScreen(2, {Mail::Threads, Mail::Default, Mail::Inbox});
    EXPECT_EQ(TabsOf(gap), (QStringList{"0 ThreadsInbox/Canvas", "1 Mail/MailCanvas"}));
    EXPECT_EQ(gap->middleSection->startingUrlSceneIndex, 1);
    // Position 1 is the Default entry itself, which has no tab to open, so the screen starts at 0.
    EXPECT_EQ(LayoutDefinitions::GetMailScreen(1, {Mail::Threads, Mail::Default})
                  ->middleSection->startingUrlSceneIndex,
              0);
}

TEST_F(Screens, TheCurrencyStoreShowsTabsOnlyForTitlesWithText) {
    const auto header = [](const QStringList& titles) {
        return LayoutDefinitions::GetCurrencyStoreScreen(titles, {1, 2}, 0)
            ->middleSection->layoutContainerData.headerMode;
    };
    // A single title needs a text behind its key to show tabs. With two titles the tabs appear
    // even when neither key has a translation.
    EXPECT_EQ(header({"No/SUCH_TERM"}), HeaderMode::Default);
    EXPECT_EQ(header({"Common/Back"}), HeaderMode::Tabs);
    EXPECT_EQ(header({"No/SUCH_TERM", "No/OTHER_TERM"}), HeaderMode::Tabs);
    // The value at a tab's position becomes its data: tab 1 gets 2 out of {1, 2}. The extra title
    // key replaces "C/D" on tab 1, which is also the starting tab.
    const LayoutTemplateDataPtr store =
        LayoutDefinitions::GetCurrencyStoreScreen({"A/B", "C/D"}, {1, 2}, 1, "E/F");
    EXPECT_EQ(TabsOf(store), (QStringList{"0 CurrencyStore/CurrencyStoreCanvas/Controller",
                                          "1 CurrencyStore/CurrencyStoreCanvas/Controller"}));
    EXPECT_EQ(store->middleSection->initializationData[1][0].initializationData, Value(2));
    EXPECT_EQ(store->middleSection->initializationData[1][0].titleKey, "E/F");
    EXPECT_EQ(store->middleSection->startingUrlSceneIndex, 1);
}

TEST_F(Screens, AStandaloneScreenCarriesItsRowsActionButton) {
    // The action is set on a copy of the row, so it does not stay in the table for later tests.
    Entry profile = LayoutDefinitions::Rows().userProfileData;
    int taps = 0;
    profile.layoutActionType = LayoutActionType::Options;
    profile.layoutActionCallback = {Lifetime::Forever(), [&taps] { ++taps; }};
    const LayoutTemplateDataPtr screen = LayoutDefinitions::GetStandaloneScreen(profile, {}, false);
    const LayoutContainerData& header = screen->middleSection->layoutContainerData;
    EXPECT_EQ(header.headerMode, HeaderMode::Standalone);
    EXPECT_EQ(header.actionType, LayoutActionType::Options);
    EXPECT_FALSE(header.showTitle);
    // Called through the header to prove that the row's own callback was carried over, beyond the
    // action type.
    header.ActionCallback();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(screen->topSection.GetDisplayMode(), DisplayMode::Hidden);
    // A row without an action gives a header with None, so no button is left over from the profile
    // screen.
    EXPECT_EQ(LayoutDefinitions::GetSettingsStandalone()->middleSection->layoutContainerData.actionType,
              LayoutActionType::None);
}

TEST_F(Screens, TheMiddleSectionRunsItsCallbackOnceAndTheHeaderGrowsItsListsTogether) {
    const LayoutTemplateDataPtr screen = LayoutDefinitions::GetSettingsScreen();
    int calls = 0;
    screen->middleSection->InitializedCallback = {Lifetime::Forever(), [&calls] { ++calls; }};
    screen->middleSection->Init();
    // The second Init must not run the callback again: whatever a screen does on its first opening
    // would otherwise be repeated.
    screen->middleSection->Init();
    EXPECT_EQ(calls, 1);

    LayoutContainerData header(HeaderMode::Title, false, false, "T", false, ActivityType::Spin);
    EXPECT_FALSE(header.showSettingsButton);
    EXPECT_TRUE(header.showTooltip && header.highlightTabs);
    // AddTab appends to parallel lists in which one index describes one tab. The first tab has no
    // activity but still takes an entry in tabActivities, hence the size of 2; without it, Mail
    // would slide to the tab at 0.
    header.AddTab("One", "Scene", 0, FeatureState::On, std::nullopt);
    header.AddTab("Two", "Other", 1, FeatureState::TempOff, ActivityType::Mail);
    EXPECT_EQ(header.tabTitles, (QStringList{"One", "Two"}));
    EXPECT_EQ(header.sceneNames, (QStringList{"Scene", "Other"}));
    EXPECT_EQ(header.tabIndices, (QList{0, 1}));
    EXPECT_EQ(header.tabStates, (QList{FeatureState::On, FeatureState::TempOff}));
    EXPECT_EQ(header.tabActivities.size(), 2);
}

} // namespace
} // namespace Vexlin
