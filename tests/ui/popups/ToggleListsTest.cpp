/*
 * Tests the popups that offer lists of choices: grouped toggles with an optional master toggle, a
 * plain toggle list with extra buttons, and a dropdown field. Most tests open one through the
 * manager, tap options by their label, accept and compare the reported states with the starting
 * ones. One builds a toggle list by hand to show that some of its parts may be left out. Answers
 * are written to locals captured by reference, so a popup has to be finished before its test
 * returns.
 */
#include "engine/controls/Toggle.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/popups/choices/ToggleListPopup.h"

namespace Vexlin::Testing {
namespace {

using ToggleListsTest = PopupsTest;

ToggleGroupListPopupData TradeFilters(bool allOn) {
    // The values are positional: group titles, starting states, two flags and option labels.
    // States and labels must have the same shape, here three and two. With true and false the
    // popup offers "All" and lets several options be on; the language test passes false and true
    // and gets one choice and no "All".
    return {{"Rarity", "Kind"},
            {{allOn, allOn, allOn}, {allOn, allOn}},
            true,
            false,
            {{"Common", "Rare", "Legendary"}, {"Cards", "Packs"}}};
}

TEST_F(ToggleListsTest, TheMasterToggleFollowsTheOptionsAndSwitchesThemAll) {
    Open();
    std::optional<std::pair<ToggleGroupListPopupData, bool>> accepted;
    manager->InstantiateToggleGroupListPopup(
        TradeFilters(true),
        {Lifetime::Forever(),
         [&](const ToggleGroupListPopupData& data, bool unchanged) { accepted = {data, unchanged}; }},
        {});
    WaitFor("Legendary");
    Screenshot("popups/toggle-group-list");
    const auto all = Find<Toggle>("All");
    EXPECT_TRUE(all->IsOn());

    // One option going off must take the master toggle off, and its return must bring it back,
    // without a tap on the master itself.
    Tap("Rare");
    EXPECT_FALSE(all->IsOn());
    Tap("Rare");
    EXPECT_TRUE(all->IsOn());
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Legendary");
    ASSERT_TRUE(accepted);
    // Rare went off and on again, so the final states equal the first ones and count as unchanged.
    EXPECT_TRUE(accepted->second);

    manager->InstantiateToggleGroupListPopup(
        TradeFilters(false),
        {Lifetime::Forever(),
         [&](const ToggleGroupListPopupData& data, bool unchanged) { accepted = {data, unchanged}; }},
        {});
    WaitFor("Legendary");
    Tap("All");
    // Looked up afresh, because the toggle held above belongs to the popup that was closed.
    EXPECT_TRUE(Find<Toggle>("All")->IsOn());
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Legendary");
    // The earlier answer left true here, so false also shows that a second answer arrived.
    EXPECT_FALSE(accepted->second);
    EXPECT_EQ(accepted->first.ActiveStates, (QList<QList<bool>>{{true, true, true}, {true, true}}));
}

TEST_F(ToggleListsTest, OneChoicePerGroupKeepsOnlyTheLatest) {
    Open();
    std::optional<ToggleGroupListPopupData> accepted;
    const ToggleGroupListPopupData languages({"Language"}, {{true, false, false}}, false, true,
                                             {{"English", "Español", "Français"}});
    manager->InstantiateToggleGroupListPopup(
        languages,
        {Lifetime::Forever(), [&](const ToggleGroupListPopupData& data, bool) { accepted = data; }}, {});
    WaitFor("Français");
    EXPECT_FALSE(Sees("All"));
    // English starts on and must go off by itself, which leaves the third state as the only true
    // one.
    Tap("Français");
    EXPECT_EQ(CountSeen("Français"), 1) << "a single choice needs no summary under its options";
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Français");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->ActiveStates, (QList<QList<bool>>{{false, false, true}}));
}

TEST_F(ToggleListsTest, AToggleListReportsItsStatesAndItsButtonsLeaveItOpen) {
    Open();
    QList<bool> states;
    QList<int> clicks;
    manager->InstantiateToggleListPopup(
        "Add to", {{"Popups/FTUE_TITLE", false}, {"Tooltips/STORE_TITLE", true}}, {"New collection"},
        {Lifetime::Forever(), [&](const QList<bool>& on) { states = on; }},
        {Lifetime::Forever(), [&](int index) { clicks << index; }}, {});
    WaitFor("New collection");
    Screenshot("popups/toggle-list");
    // An extra button reports its position and must not close the list or count as accepting it.
    Tap("New collection");
    EXPECT_EQ(clicks, QList<int>{0});
    EXPECT_TRUE(Sees("Add to"));
    Tap(Locator::Term("Popups/FTUE_TITLE"));
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Add to");
    // The first option was switched on by the tap; the second was on from the start and was left
    // alone.
    EXPECT_EQ(states, (QList<bool>{true, true}));
}

TEST_F(ToggleListsTest, AToggleListWithoutATitleOrSpacerStillListsAndAccepts) {
    Open();
    // Builds the list from an option block and two buttons only. The title and spacer stay
    // unassigned, and neither setup nor accepting may depend on them.
    Show(R"(Item {
        objectName: "BareList"
        width: 800; height: 900

        ToggleListPopup { toggleBlock: options; cancelButton: cancel; acceptButton: accept }
        FilterBlockTemplate { id: options; summary: false; width: 800 }
        SecondaryButton { id: cancel; y: 700; term: "Common/Cancel" }
        PrimaryButton { id: accept; y: 800; term: "Common/Ok" }
    })");
    const Ref<ToggleListPopup> list = Find<ToggleListPopup>("BareList");
    ASSERT_TRUE(list);
    QList<bool> states;
    // Called directly on the component, since no manager created this list. The title text is
    // passed even though there is no element to show it.
    list->Initialize("Add to", {{"Popups/FTUE_TITLE", false}}, {},
                     {Lifetime::Forever(), [&](const QList<bool>& on) { states = on; }}, {}, {});
    WaitFor(Locator::Term("Popups/FTUE_TITLE"));
    Tap(Locator::Term("Popups/FTUE_TITLE"));
    Tap(Locator::Term("Common/Ok"));
    StepFrames();
    EXPECT_EQ(states, QList<bool>{true});
}

TEST_F(ToggleListsTest, ADropdownFieldShowsTheChosenOptionAndReportsItOnce) {
    Open();
    const Ref<SceneObject> screen = Show(R"(DropdownField { objectName: "Sort"; y: 400; width: 600 })");
    const Ref<PopupDropdown> field = screen->FindDescendant("Sort")->GetComponent<PopupDropdown>();
    QList<int> reported;
    // Attached before any options are set, so that the report made by setting them is recorded
    // too.
    field->OnValueChanged.Add(field.Get(), [&](int index) { reported << index; });
    ExpectProblem("Trying to intialize with invalid dropdown data");
    // Index 2 is out of range for two options, where 0 and 1 are valid. The call is reported as a
    // problem and must not announce a value.
    field->SetOptions(DropdownPopupData({"Newest", "Oldest"}, 2));
    field->SetOptions(DropdownPopupData({"Newest", "Oldest", "Rarest"}, 0));
    WaitFor("Newest");
    Tap("Newest");
    WaitFor("Rarest");
    Screenshot("popups/dropdown");
    Tap("Rarest");
    // Waits for an option that was not chosen, because "Rarest" stays on screen in the field after
    // the list closes.
    WaitUntilGone("Oldest");
    EXPECT_TRUE(Sees("Rarest"));
    // The 0 comes from setting the valid options and the 2 from the tap; neither is reported
    // twice.
    EXPECT_EQ(reported, (QList<int>{0, 2}));
    EXPECT_EQ(field->CurrentIndex(), 2);
}

} // namespace
} // namespace Vexlin::Testing
