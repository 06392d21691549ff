/*
 * Shows small QML scenes with the parts that frame a screen (option blocks, the menu toggle, the
 * loading and update texts, the page bar) and works them through clicks and setters. Tests find
 * objects by objectName, subscribe a recording callback where events matter, and then compare what
 * was heard and what is displayed. Screenshots are taken for the option block and the page bar.
 */
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/gates/ForceUpdateComponent.h"
#include "ui/layout/frame/NavMenuToggle.h"
#include "ui/layout/frame/NavigationPanelView.h"
#include "ui/layout/frame/ToggleBlock.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/widgets/buttons/ComplexToggle.h"

namespace Vexlin::Testing {
namespace {

struct Frame : ToolkitTest {
    Ref<ToggleBlock> ShowBlock() {
        Show(R"(Backdrop {} ToggleBlockTemplate { objectName: "Block"; x: 48; y: 48; width: 900 })");
        return Named("Block")->GetComponent<ToggleBlock>();
    }

    // The summary is found by position: it is the last text in the block, after the titles of the
    // options. A text placed behind it in the template would be picked up instead. Inactive texts
    // are searched too.
    Ref<TextItem> DescriptionLabel() const {
        return Named("Block")->GetComponentsInChildren<TextItem>(Inactive::Include).last();
    }
};

TEST_F(Frame, ABlockThatMayNotBeEmptyTurnsTheNextOptionBackOn) {
    const Ref<ToggleBlock> block = ShowBlock();
    block->SetAllowSwitchOff(false);
    QStringList heard;
    // Writes each callback as the option's index and its new state, so "2-" means that the third
    // option went off. One list for the three options also records the order between them.
    const ToggleBlock::ToggleCallback note(Lifetime::Forever(), [&heard](int index, bool isOn) {
        heard << QString::number(index) + (isOn ? "+" : "-");
    });
    block->SetBlockTitle("Show");
    block->AddOption("Cards", false, note);
    block->AddOption("Sets", false, note);
    block->AddOption("Packs", true, note);
    EXPECT_EQ(block->GetToggle(2)->Object()->Name(), "ToggleTemplate2");
    EXPECT_EQ(DescriptionLabel()->PlainText(), "Packs");

    block->GetToggle(2)->SetIsOn(false);
    // The option goes off first, then the replacement comes on. The search for the next option
    // starts behind index 2 and wraps round to 0. The list holds nothing else, so adding Packs
    // already switched on did not call back.
    EXPECT_EQ(heard, (QStringList{"2-", "0+"}));
    EXPECT_EQ(block->GetActiveToggleIndex(), 0);
    EXPECT_EQ(DescriptionLabel()->PlainText(), "Cards");
    Screenshot("layout/toggle-block");
}

TEST_F(Frame, TheDefaultOptionComesBackAndAClearedBlockForgetsIt) {
    const Ref<ToggleBlock> block = ShowBlock();
    block->SetAllowSwitchOff(false);
    const ToggleBlock::ToggleCallback ignore(Lifetime::Forever(), [](int, bool) {});
    block->AddOption("Cards", true, ignore);
    block->AddOption("Sets", false, ignore);
    // The last argument makes Packs the default. When Cards goes off, index 2 comes on, although
    // Sets at index 1 would be next in line.
    block->AddOption("Packs", false, ignore, true);
    block->GetToggle(0)->SetIsOn(false);
    EXPECT_EQ(block->GetActiveToggleIndex(), 2);

    block->Clear();
    StepFrames();
    EXPECT_EQ(block->ToggleCount(), 0);
    // An empty block reports -1 as its active index, even though switching off is not allowed: the
    // rule needs an option to turn on.
    EXPECT_EQ(block->GetActiveToggleIndex(), -1);
    EXPECT_EQ(DescriptionLabel()->PlainText(), "");
    // The default was the third option, which the new block does not have: the next one comes on instead.
    block->AddOption("A", true, ignore);
    block->AddOption("B", false, ignore);
    block->GetToggle(0)->SetIsOn(false);
    EXPECT_EQ(block->GetActiveToggleIndex(), 1);
}

TEST_F(Frame, ABlockThatWaitsShowsWhyAndSkipsUntitledOptionsInItsSummary) {
    const Ref<ToggleBlock> block = ShowBlock();
    // Outside the group, so that several can be on.
    block->AddOption("Cards", true, {}, false, false);
    block->AddOption("", true, {}, false, false);
    block->AddOption("Packs", true, {}, false, false);
    // The untitled option is on but adds neither a name nor a separator, so the text is not
    // "Cards, , Packs".
    EXPECT_EQ(DescriptionLabel()->PlainText(), "Cards, Packs");
    block->SetInteractable(false, true, "3");
    // While the block waits, the reason takes the place of the summary, with "3" filled into the
    // localized template. Enabling the block must rebuild the summary from the options that are
    // on.
    EXPECT_EQ(DescriptionLabel()->PlainText(), I2Loc::Get("Upgrades/SELECT_RANK_TEMPLATE", {"3"}));
    EXPECT_FALSE(block->GetToggle(0)->IsInteractable());
    block->SetInteractable(true, true);
    EXPECT_EQ(DescriptionLabel()->PlainText(), "Cards, Packs");
}

TEST_F(Frame, TheMenuToggleOpensAndClosesItsMenuAndSaysSo) {
    Show(R"(Item {
        NavMenuToggle { toggleNavMenuButton: open; backgroundButton: behind; navMenu: menu }
        Button { id: open; objectName: "Open" }
        Button { id: behind; objectName: "Behind" }
        Item { id: menu; objectName: "Menu" } })");
    const Ref<NavMenuToggle> toggle = root->GetComponentInChildren<NavMenuToggle>();
    QList<bool> heard;
    toggle->OnToggled.Add(Lifetime::Forever(), [&heard](bool open) { heard << open; });
    // The scene declares the menu without hiding it; the toggle closes it when it wakes.
    EXPECT_FALSE(Named("Menu")->IsActive());
    Named<Button>("Open")->Click();
    EXPECT_TRUE(Named("Menu")->IsActive());
    Named<Button>("Behind")->Click();
    // The menu is already closed by the click on the background, so this call changes nothing and
    // must not raise a second false.
    toggle->SetVisible(false);
    EXPECT_EQ(heard, (QList{true, false}));
}

// Parts that a template may leave out: the component wakes without them and does the rest of its work.
TEST_F(Frame, ComponentsWakeWithoutThePartsTheyMayGoWithout) {
    // The first toggle has no buttons and no menu, and the loading screen uses one label both as
    // its text box and as its text. The update body is filled on waking, without a call from the
    // test.
    Show(R"(Item {
        Item { objectName: "Toggle"; NavMenuToggle {} }
        Item {
            objectName: "Loading"
            LoadingScreen { optionalLoadingTextBox: words; optionalLoadingText: words }
            Label { id: words; objectName: "Words" }
        }
        Item {
            ForceUpdateComponent { forceUpdateButton: update; forceUpdateBody: body }
            DesignButton { id: update; term: "Common/UPDATE_REQUIRED_BUTTON" }
            Label { id: body; objectName: "UpdateBody" }
        } })");
    EXPECT_FALSE(Named<TextItem>("UpdateBody")->PlainText().isEmpty());
    const Ref<NavMenuToggle> toggle = Named("Toggle")->GetComponent<NavMenuToggle>();
    QList<bool> heard;
    toggle->OnToggled.Add(Lifetime::Forever(), [&heard](bool open) { heard << open; });
    toggle->SetVisible(true);
    EXPECT_EQ(heard, QList{true});

    Named("Loading")->GetComponent<LoadingScreen>()->Show("Saving", false, true);
    EXPECT_EQ(Named<TextItem>("Words")->PlainText(), "Saving");
    EXPECT_TRUE(Named("Words")->IsActive());
}

TEST_F(Frame, ThePageBarRaisesWhatIsHeardAndShowsOneDot) {
    Show(R"(Item {
        NavigationPanelView { nextButton: next; nextButtonText: label; indicators: [a, b, c]; inactiveColor: "grey" }
        Button { id: next; objectName: "Next"; Text { id: label; objectName: "Label"; text: "Next" } }
        Item { id: a; objectName: "A" } Item { id: b; objectName: "B" } Item { id: c; objectName: "C" } })");
    const Ref<NavigationPanelView> bar = root->GetComponentInChildren<NavigationPanelView>();
    // Nobody listens yet, so this click must pass without effect. The counter is attached
    // afterwards and ends at 1, not 2.
    Named<Button>("Next")->Click();
    int nexts = 0;
    bar->Next.Add(Lifetime::Forever(), [&nexts] { ++nexts; });
    Named<Button>("Next")->Click();
    EXPECT_EQ(nexts, 1);

    bar->ShowDot(1);
    EXPECT_EQ(QList({Named("A")->IsActive(), Named("B")->IsActive(), Named("C")->IsActive()}),
              QList({false, true, false}));
    // There are three dots, with indices 0 to 2. An index beyond them matches none, so the dot
    // shown before goes off and no other replaces it.
    bar->ShowDot(7);
    EXPECT_FALSE(Named("B")->IsActive());

    bar->HandleNextButtonEnabledLogic(false);
    EXPECT_FALSE(Named<Button>("Next")->IsInteractable());
    // Disabling the button also paints its label in the bar's inactiveColor, since the label is a
    // separate item handed to the bar.
    EXPECT_EQ(Named<TextItem>("Label")->GetColor(), Color(QColor("grey")));
}

TEST_F(Frame, ThePageBarTemplateShowsItsButtonsAndTheCurrentDot) {
    Show(R"(Backdrop {} NavigationPanelViewTemplate { objectName: "Bar"; y: 300; width: parent.width })");
    const Ref<NavigationPanelView> bar = Named("Bar")->GetComponent<NavigationPanelView>();
    bar->ShowDot(1);
    bar->SetBackButtonText("Sets");
    bar->HandleNextButtonEnabledLogic(false);
    // Lets the changed text, dot and button state settle before the picture is taken.
    StepFrames();
    Screenshot("layout/page-bar");
}

} // namespace
} // namespace Vexlin::Testing
