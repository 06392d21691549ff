/*
 * Drives the whole app as a guest and checks the frame around a screen: the top bar, the profile
 * header and the way back. Each test starts through StartAsGuest, moves to another screen and
 * returns home, because the settings button changes places between the header and the top row on
 * the way. The tabbed tests build their screen with TwoTabs and hand it to the navigator. Checks
 * made at once follow a wait or a stretch of stepped time, so that they look at a settled frame.
 */
#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileViewModel.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin {
namespace {

using Entry = LayoutTemplateMiddleSection::InitializationData;

struct ScreenFrame : Testing::Journey {
    void StartAsGuest(const QString& settings = {}) {
        LaunchAsGuest({.settings = settings});
        StepTime(1s);
    }

    /// A screen of two tabs, each a scene of this test with its name in the middle.
    static LayoutTemplateDataPtr TwoTabs(int startingTab) {
        QList<LayoutTemplateMiddleSection::TabList> tabs;
        for (const QString& name : {"Cards", "Sets"}) {
            // "Cards" gives the address "FrameCards/Canvas/Screen". The tab-click event counted in
            // a test below starts with the same "FrameCards", so the two change together.
            Entry tab(Navigator::Url()->SetUrl("Frame" + name + "/Canvas/Screen"), {}, {}, {}, std::nullopt);
            tab.SetTitle(name);
            // The size is read before the append, so Cards gets 0 and Sets gets 1; TwoTabs(1)
            // therefore opens on Sets.
            tab.tabIndex = static_cast<int>(tabs.size());
            tabs.append({tab});
        }
        auto middle = std::make_shared<LayoutTemplateMiddleSection>(
            tabs, LayoutContainerData(HeaderMode::Tabs, true, true, {}, true, std::nullopt), startingTab, 0);
        return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(DisplayMode::Small), middle,
                                                    LayoutTemplateBottomSection(true));
    }
};

TEST_F(ScreenFrame, HomeHasTheSettingsButtonAndNoWayBack) {
    StartAsGuest("[FeatureStates]\nSettings = On\n");
    EXPECT_TRUE(Sees(Term("NavMenu/SETTINGS")));
    EXPECT_FALSE(Sees("BackBar"));
    // With no way back, the top row's buttons stand in the header, and the row takes no band of its own.
    EXPECT_TRUE(Sees(Testing::Locator::Term("NavMenu/SETTINGS").In("ProfileHeader")));
    EXPECT_FALSE(Sees(Testing::Locator::Term("NavMenu/SETTINGS").In("TopRow")));
    const Ref<QQuickItem> header = Find<QQuickItem>("ProfileHeader");
    const Ref<QQuickItem> home = Find<QQuickItem>("HomeList");
    // Both edges are taken in scene coordinates, as the items have different parents. A header
    // ending at 150 with a list starting at 220 leaves 70 and passes; a gap of 100 fails.
    EXPECT_LT(home->mapToScene({0, 0}).y() - header->mapToScene({0, header->height()}).y(), 100)
        << "a band between the header and the list";
    Screenshot("layout/home-frame");

    Tap(Term("NavMenu/SETTINGS"));
    const Ref<QQuickItem> top = Find<QQuickItem>("TopWindow");
    const qreal barHeight = top->height();
    // The bar has to close gradually: 0.1 s after it is first seen shrinking some height must
    // remain, and 0.3 s after, none.
    ASSERT_TRUE(StepUntil([&] { return top->height() < barHeight; }));
    StepTime(0.1s);
    EXPECT_GT(top->height(), 0);
    StepTime(0.2s);
    EXPECT_EQ(top->height(), 0);
    EXPECT_EQ(Analytics().Count("homescreen_settings"), 1);
    StepTime(1s);
    EXPECT_EQ(TextOf("TitleBar"), Term("NavMenu/SETTINGS"));
    EXPECT_EQ(TextOf("BackBar"), Term("NavMenu/HOME"));
    Screenshot("layout/settings-frame");

    // Back home, the header holds the buttons again.
    Tap(Testing::Locator("BackBar"));
    WaitFor(Testing::Locator::Term("NavMenu/SETTINGS").In("ProfileHeader"));
    EXPECT_FALSE(Sees(Testing::Locator::Term("NavMenu/SETTINGS").In("TopRow")));
}

TEST_F(ScreenFrame, ATabbedScreenOpensOnItsTabGoesBackHomeAndReportsTabTaps) {
    StartAsGuest();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, TwoTabs(1));
    WaitFor("Sets screen");
    // The flag is static, shared by all layouts. Waiting for it to clear keeps the absence of
    // "Cards screen" below from passing merely because that scene is still loading.
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
    StepTime(1s);
    EXPECT_FALSE(Sees("Cards screen"));
    EXPECT_TRUE(Sees(Term("NavMenu/HOME")));
    // Home, covered, has taken its buttons back from the header; this screen has a way back and keeps its
    // own.
    EXPECT_FALSE(Sees(Testing::Locator("MyCampaignsButton").In("ProfileHeader")));
    EXPECT_FALSE(Sees(Testing::Locator::Term("NavMenu/SETTINGS").In("ProfileHeader")));
    Screenshot("layout/tabs-in-app");

    Tap("Cards");
    WaitFor("Cards screen");
    EXPECT_FALSE(Sees("Sets screen"));
    EXPECT_EQ(Analytics().Count("FrameCards.TabClicked"), 1);

    Tap(Term("NavMenu/HOME"));
    WaitUntilGone("Cards screen");
    WaitFor("ProfileHeader");
    WaitFor(Testing::Locator("MyCampaignsButton").In("ProfileHeader"));
}

TEST_F(ScreenFrame, TheProfileBarShowsTheCollectorThatAScreenNamesAndTheUserElsewhere) {
    StartAsGuest();
    auto other = std::make_shared<Profile::ProfileViewModel>();
    other->Id = "lastpackluck-zezezuve";
    const LayoutTemplateDataPtr theirs = TwoTabs(0);
    // TwoTabs makes new data on each call, so naming a collector here, before navigating, touches
    // no other screen.
    theirs->topSection.SetProfileViewModel(other);
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, theirs);
    WaitFor("Cards screen");
    WaitFor("LastPackLuck");
    EXPECT_FALSE(Sees(Term("Common/Guest")));

    Tap(Term("NavMenu/HOME"));
    WaitUntilGone("Cards screen");
    WaitFor(Term("Common/Guest"));
    EXPECT_FALSE(Sees("LastPackLuck"));
}

} // namespace
} // namespace Vexlin
