/*
 * Builds a tab bar from QML with two set tabs and three generated ones, then changes tabs or
 * switches them off and checks which one is open. The order of calls to the views is read from
 * NotingTabView's static log, which Build clears first.
 */
#include "ui/navigation/tabs/BaseTabBarIntegrationController.h"

#include "tests/support/engine/EngineTest.h"
#include "tests/ui/navigation/TabViews.h"
#include "ui/widgets/tabs/BaseTabItem.h"
#include "ui/widgets/tabs/TabBarController.h"

namespace Vexlin {
namespace {

using Testing::NotingTabView;

struct TabScreen : Testing::EngineTest {
    // The chosen index counts across the whole bar, not within the generated tabs: A and B are 0
    // and 1, C, D and E are 2 to 4, so Build(4) opens E.
    Ref<BaseTabBarIntegrationController> Build(int selected) {
        NotingTabView::log.clear();
        const QString qml = QString(R"(Item {
            width: 600; height: 600
            BaseTabBarIntegrationController {
                tabBar: bar; tabViewportAttach: views
                requestedTabs: [
                    TabDataContainer {
                        tabSO: TabSO { titleTerm: "Common/Ok" }
                        tabViewController: Item { objectName: "A"; NotingTabView {} }
                    },
                    TabDataContainer {
                        tabSO: TabSO { titleTerm: "Common/Back" }
                        tabViewController: Item { objectName: "B"; NotingTabView {} }
                    }
                ]
                requestedTabSos: [
                    GeneratedTabs {
                        names: ["C", "D", "E"]; selected: %1
                        view: Item { objectName: "Generated"; NotingTabView {} }
                    }
                ]
            }
            TabBarController { id: bar; content: strip; defaultButton: TabItemTemplate {} }
            HorizontalLayoutGroup { id: strip }
            Item { id: views }
        })")
                                .arg(selected);
        const Ref<BaseTabBarIntegrationController> screen = Instantiate<BaseTabBarIntegrationController>(qml);
        // GeneratedTabs hands over its data a frame late, so the bar is not complete until this
        // finishes.
        Await(screen->Built());
        return screen;
    }
};

TEST_F(TabScreen, BuildsTheSetTabsThenTheGeneratedOnesAndOpensTheChosenOne) {
    const Ref<BaseTabBarIntegrationController> screen = Build(4);
    EXPECT_EQ(screen->TabSize(), 5);
    EXPECT_EQ(screen->CurrentIndex(), 4);
    // Set tabs are told their index alone, generated ones their name too. Only the chosen view is
    // shown, under the object name that the generated tabs share.
    EXPECT_EQ(NotingTabView::log,
              (QStringList{"setup 0", "setup 1", "multi 2 C", "multi 3 D", "multi 4 E", "show Generated"}));
    // A generated tab has no open name to give, even though its button has text.
    EXPECT_EQ(screen->GetOpenTabName(), "");

    int changes = 0;
    screen->OnTabChange.Add(screen.Get(), [&] { ++changes; });
    // Neither the tab already open nor an index past the last, 9 of five tabs, counts as a change.
    screen->ChangeTab(4);
    screen->ChangeTab(9);
    EXPECT_EQ(changes, 0);
    screen->ChangeTab(1);
    EXPECT_EQ(screen->GetOpenTabName(), "Back");
    EXPECT_EQ(changes, 1);
}

TEST_F(TabScreen, ADisabledOpenTabGivesWayToTheNextUsableOne) {
    const Ref<BaseTabBarIntegrationController> screen = Build(2);
    const Ref<TabBarController> bar = screen->Object()->GetComponentInChildren<TabBarController>();
    for (int index = 0; index < screen->TabSize(); ++index) {
        bar->SetInteractivityOfTab(index, true);
    }
    bar->SetInteractivityOfTab(3, false);
    // The open tab 2 is switched off while 3 is already unusable, so the search passes over 3 and
    // lands on 4.
    screen->SetStateOfTab(2, false);
    EXPECT_EQ(screen->CurrentIndex(), 4);

    // With nothing else usable the open tab stays.
    for (const int index : {0, 1, 2, 3}) {
        bar->SetInteractivityOfTab(index, false);
    }
    // Tabs 0 to 3 are off by now, so there is no tab to move to and 4 stays open although
    // disabled.
    screen->SetStateOfTab(4, false);
    EXPECT_EQ(screen->CurrentIndex(), 4);

    ExpectProblem("Index out of range!!");
    screen->SetStateOfTab(7, true);
    ExpectProblem("not found!");
    screen->ChangeToTabOfType(nullptr);
}

} // namespace
} // namespace Vexlin
