/*
 * Tests a tab bar, a single tab and strips of tab buttons by the states they take and the clicks
 * they report. The bar runs on the bare app because a paused tab explains itself in a popup; the
 * other tests get by with a shown scene. Handlers append to local lists, so the number and the
 * order of events are checked together.
 */
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "tests/support/app/Journey.h"
#include "tests/support/engine/ToolkitTest.h"
#include "tests/ui/widgets/StateNote.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tabs/BaseTabItem.h"
#include "ui/widgets/tabs/Tab.h"
#include "ui/widgets/tabs/TabBar.h"
#include "ui/widgets/tabs/TabBarController.h"

namespace Vexlin {
namespace {

using State = BaseTabItem::TabState;
using Testing::Locator;

using TabsTest = Testing::ToolkitTest;

/// A row of tabs on the bare app, with its popups.
class TabBarTest : public Testing::Journey {
protected:
    Ref<TabBar> ShowBar() {
        LaunchBare();
        Show("Item { BackButtonManager {} }");
        // The Popup scene has to be there before a paused tab is tapped, since the explanation is
        // shown as a popup.
        ShowScene("Popup");
        const Ref<SceneObject> row = Show(R"(Item {
            anchors.fill: parent
            TabRowTemplate { objectName: "Tabs"; width: 900; anchors.centerIn: parent }
        })");
        return row->FindDescendant("Tabs")->GetComponent<TabBar>();
    }
};

TEST_F(TabBarTest, ABarShowsItsTabsByFeatureState) {
    const Ref<TabBar> bar = ShowBar();
    QList<int> events;
    // Clicks are noted as 10 + index and selections as the plain index, so one list tells them
    // apart and keeps their order.
    bar->tabClicked.Add(Lifetime::Forever(), [&](int index) { events.append(10 + index); });
    bar->tabSelected.Add(Lifetime::Forever(), [&](int index) { events.append(index); });
    bar->Init(0, {FeatureState::On, FeatureState::Off, FeatureState::TempOff}, {"Offers", "Sent", "History"});
    StepFrames(1);
    // Init selects the starting tab and reports that, but not as a click.
    EXPECT_EQ(events, QList<int>({0}));

    const QList<Ref<Tab>>& tabs = bar->Tabs();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[0]->Name(), "Tab0");
    EXPECT_FALSE(tabs[1]->IsActive());
    for (int index = 0; index < 3; ++index) {
        // Three tabs share the 900 at 300 each, so their positions are -300, 0 and 300. The tab
        // that is Off is hidden yet keeps its place in the row.
        EXPECT_FLOAT_EQ(RectTransform::Of(tabs[index]->Object())->AnchoredPosition().x, -300 + 300 * index);
        EXPECT_FLOAT_EQ(RectTransform::Of(tabs[index]->Object())->Width(), 300);
    }
    EXPECT_TRUE(tabs[0]->GetButton()->Interactable());
    EXPECT_FALSE(tabs[2]->GetButton()->Interactable());
    EXPECT_EQ(tabs[2]->Alignment(), Tab::AlignmentOptions::Right);

    // The button of a paused tab is not interactable, yet a tap on it opens the explanation. It
    // adds nothing to events.
    hands.Tap(tabs[2]->GetButton());
    WaitFor(Locator::Term("Common/FEATURE_DISABLED_POPUP"));
    EXPECT_TRUE(Sees(Locator::Term("Common/Confirm")));
    Screenshot("widgets/paused-tab");
    Tap(Locator::Term("Common/Confirm"));
    WaitUntilGone(Locator::Term("Common/FEATURE_DISABLED_POPUP"));

    hands.Tap(tabs[0]->GetButton());
    StepFrames(2);
    // Tapping the tab that is already selected reports the click first and then the selection once
    // more.
    EXPECT_EQ(events, QList<int>({0, 10, 0}));

    // Fewer titles hide what is left over; the last of the list still ends the row.
    bar->Init(1, {FeatureState::On, FeatureState::TempOff}, {"Offers", "Sent"});
    EXPECT_FALSE(tabs[2]->IsActive());
    EXPECT_FALSE(tabs[1]->GetButton()->Interactable());
    EXPECT_EQ(tabs[2]->Alignment(), Tab::AlignmentOptions::Right);
    // Two titles share the 900, so a tab is now 450 wide.
    EXPECT_FLOAT_EQ(RectTransform::Of(tabs[1]->Object())->Width(), 450);

    // Lists shorter than the titles leave the other tabs plain.
    bar->Init(0, {FeatureState::TempOff, FeatureState::On}, {"Offers", "Sent", "History"}, {Sprite()},
              {ActivityType::Trade});
    // Tab 2 has no entry among the states, sprites or activities, and is shown and interactable
    // all the same.
    EXPECT_TRUE(tabs[2]->IsActive());
    EXPECT_TRUE(tabs[2]->GetButton()->Interactable());

    // With one usable tab there is nothing to switch to, and nothing to explain.
    bar->Init(0, {FeatureState::On, FeatureState::Off}, {"Offers", "Sent"});
    // The one tab that is On loses its interactivity, and unlike the paused tab above, its tap
    // opens no popup.
    EXPECT_FALSE(tabs[0]->GetButton()->Interactable());
    hands.Tap(tabs[0]->GetButton());
    StepFrames(5);
    EXPECT_FALSE(PopupManager::Instance()->PopupsAreNowShown());
}

TEST_F(TabsTest, ATabWithoutAnActivityBadgeStillTakesItsIndexAndActivity) {
    Show(R"(Button { id: tab; objectName: "Plain"; width: 200; height: 100
        Tab { button: tab; highlight: line }
        Item { id: line } })");
    // The tab is fetched before Init, which renames its object from Plain to Tab2.
    const Ref<Tab> plain = Named("Plain")->GetComponent<Tab>();
    int clicked = -1;
    plain->Init(2, {Lifetime::Forever(), [&](int index) { clicked = index; }}, Tab::AlignmentOptions::None);
    // With no badge to show it on, both setting and clearing the activity must still go through.
    plain->SetActivityType(ActivityType::Trade);
    plain->SetActivityType(std::nullopt);
    plain->SetSelected(true, true);
    hands.Tap(plain->GetButton());
    StepFrames(2);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(plain->Name(), "Tab2");
}

/// A strip of tab buttons whose template holds these parts beside its button.
QString StripOfTabs(const QString& parts) {
    // The parts land inside the template button, so they may refer to its ids tab and label.
    return QString(R"(Item {
        objectName: "Strip"; width: 600; height: 120
        TabBarController {
            content: strip
            defaultButton: Button {
                id: tab; width: 200; height: 120
                %1
                Text { id: label }
            }
        }
        HorizontalLayoutGroup { id: strip }
    })")
        .arg(parts);
}

TEST_F(TabsTest, AStripButtonWithoutAPressDetectorStillTakesItsStates) {
    Show(StripOfTabs("BaseTabItem { tabButton: tab; textObject: label }"));
    const Ref<TabBarController> strip = Named("Strip")->GetComponent<TabBarController>();
    QList<int> clicks;
    strip->AddButton("Cards", {Lifetime::Forever(), [&](int index) { clicks.append(index); }}, {}, false);
    strip->AddButton("Sets", {Lifetime::Forever(), [&](int index) { clicks.append(index); }}, {}, false);
    // Tabs added with false start inactive, so they are switched on before one is tapped.
    strip->SetInteractivityOfTab(0, true);
    strip->SetInteractivityOfTab(1, true);
    StepFrames(1);
    strip->HighlightTab(0);
    EXPECT_EQ(strip->GetTabItem(0)->State(), State::Highlighted);
    hands.Tap(Testing::Hands::CentreOf(strip->GetTabItem(1)));
    // Highlighting tab 0 from code reports no click; the tap on tab 1 does.
    EXPECT_EQ(clicks, QList<int>({1}));
}

TEST_F(TabsTest, AStripButtonAnnouncesEachStateOnce) {
    Show(StripOfTabs("BaseTabItem { tabButton: tab; depressedDetection: tab; textObject: label }\n"
                     "BaseTabVisualButton {}\nStateNote {}\nButtonDepressedDetection {}"));
    const Ref<TabBarController> strip = Named("Strip")->GetComponent<TabBarController>();
    QList<int> clicks;
    for (const char* text : {"Cards", "Sets", "Trades"}) {
        strip->AddButton(text, {Lifetime::Forever(), [&](int index) { clicks.append(index); }}, {},
                         QString(text) == "Trades");
    }
    const Ref<BaseTabItem> first = strip->GetTabItem(0);
    EXPECT_FALSE(first->IsActive());
    for (int index = 0; index < 3; ++index) {
        // This shows the first two tabs and hides the third, although AddButton was given false
        // for those two and true for the third.
        strip->SetInteractivityOfTab(index, index < 2);
    }
    EXPECT_TRUE(strip->GetTabItem(1)->IsActive());
    EXPECT_FALSE(strip->GetTabItem(2)->IsActive());
    StepFrames(1);

    QList<State> states;
    // Subscribed after the tab became interactable, states starts with Highlighted, while the
    // notes below also hold the earlier Interactable.
    first->SubscribeToOnStateChange(Lifetime::Forever(), [&](State state) { states.append(state); });
    strip->HighlightTab(0);
    // The second call changes nothing and must not be announced again.
    strip->HighlightTab(0);
    const Vector2 centre = Testing::Hands::CentreOf(first);
    hands.Press(centre);
    StepFrames(1);
    // Let go 400 away from the tab, the press ends without a click and the tab returns to
    // Highlighted.
    hands.MoveTo(centre + Vector2(0, 400), 3);
    hands.Release();
    StepFrames(1);
    EXPECT_EQ(states, QList<State>({State::Highlighted, State::Depressed, State::Highlighted}));
    EXPECT_EQ(first->GetComponent<Testing::StateNote>()->notes,
              QStringList({"Interactable", "Highlighted", "Depressed", "Highlighted"}));

    // A highlighted tab ignores the click. Clicking tab 1 is reported and takes the highlight from
    // tab 0.
    strip->TabClicked(0);
    EXPECT_TRUE(clicks.isEmpty());
    strip->TabClicked(1);
    EXPECT_EQ(clicks, QList<int>({1}));
    EXPECT_EQ(first->State(), State::Interactable);

    strip->DisableTab(0);
    states.clear();
    // SetHighLighted has no effect on a disabled tab, whereas HighlightTab takes it through
    // Interactable to Highlighted.
    first->SetHighLighted(true);
    EXPECT_FALSE(first->IsHighLighted());
    strip->HighlightTab(0);
    EXPECT_EQ(states, QList<State>({State::Interactable, State::Highlighted}));

    // The counter is written behind the name in brackets, and nullopt removes it again.
    strip->SetCounterOfTab(1, 5);
    EXPECT_EQ(strip->GetTabItem(1)->GetComponentInChildren<TextItem>()->Text(), "Sets (5)");
    strip->SetCounterOfTab(1, std::nullopt);
    EXPECT_EQ(strip->GetTabItem(1)->GetComponentInChildren<TextItem>()->Text(), "Sets");

    // Three tabs make 0 to 2 the valid indices. Outside them these getters raise a problem and
    // return false or null.
    ExpectProblem("Index : 7 is out of range!! Returning False!!");
    EXPECT_FALSE(strip->GetnteractivityOfTab(7));
    ExpectProblem("Index : -1 is out of range!! Returning Null!!");
    EXPECT_FALSE(strip->GetTabItem(-1));
}

} // namespace
} // namespace Vexlin
