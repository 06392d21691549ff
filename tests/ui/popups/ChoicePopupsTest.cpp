/*
 * Drives the popups that offer a list of choices as a user would, through taps and the back key,
 * and checks which index or cancel reaches the caller. The popups differ in when they report: a
 * button list closes on a choice, an image list on its save button, and a menu stays until its
 * caller closes it. The words left by `Note` callbacks are read back with `Heard()`.
 */
#include "engine/geometry/RectTransform.h"
#include "engine/geometry/ScreenSpace.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/choices/ButtonListWithImagePopup.h"
#include "ui/popups/choices/MenuPopup.h"
#include "ui/popups/choices/PopupButton.h"

namespace Vexlin::Testing {
namespace {

using ChoicePopupsTest = PopupsTest;

TEST_F(ChoicePopupsTest, AButtonListMarksTheCurrentOptionAndReportsTheChosenOne) {
    Open();
    // No option has this index, so a callback that never ran cannot pass for a choice.
    int chosen = -1;
    manager->InstantiateButtonListPopup({"Share to feed", "Copy link", "Save picture"},
                                        {Lifetime::Forever(), [&](int index) { chosen = index; }},
                                        Note("cancelled"), 1);
    WaitFor("Copy link");
    Screenshot("popups/button-list");
    EXPECT_TRUE(Find<SceneObject>("Copy link")->Item()->property("highlighted").toBool());
    EXPECT_FALSE(Find<SceneObject>("Save picture")->Item()->property("highlighted").toBool());
    Tap("Save picture");
    WaitUntilGone("Save picture");
    EXPECT_EQ(chosen, 2);
    // A choice closes the popup without also counting as a cancel.
    EXPECT_EQ(Heard(), "");

    QStringList many;
    for (int index = 0; index < 30; ++index) {
        many << QString("Option %1").arg(index);
    }
    manager->InstantiateButtonListPopup(many, {}, Note("cancelled"));
    WaitFor("Option 0");
    const float listHeight = RectTransform::Of(Find<SceneObject>("Options"))->Height();
    // With 30 options the list stops growing at 6 * 96 = 576 short of the screen height.
    const float windowHeight = ScreenSpace::Height() - 6 * 96;
    EXPECT_NEAR(listHeight, windowHeight, 1);
    PressBack();
    WaitUntilGone("Option 0");
    EXPECT_EQ(Heard(), "cancelled");
}

// Tapping an option leaves the popup open; the index is read after the save button has closed it.
// Texts, descriptions and images are matched by position, and an empty description or image is
// accepted.
TEST_F(ChoicePopupsTest, AnImageListSavesTheMarkedChoice) {
    Open();
    int saved = -1;
    ButtonListWithImageData data;
    data.StartingIndex = 0;
    data.OnSave = {Lifetime::Forever(), [&](int index) { saved = index; }};
    data.ButtonTexts = {"Online", "Away", "Offline"};
    data.ButtonDescriptions = {"", "Shown as away", "Nobody sees you"};
    data.ButtonImages = {QUrl("icon:globe"), {}, {}};
    manager->InstantiateButtonListWithImagePopup(data);
    WaitFor("Away");
    EXPECT_TRUE(Sees("Shown as away"));
    Tap("Offline");
    Screenshot("popups/button-list-with-image");
    Tap(Locator::Term("Common/SAVE"));
    WaitUntilGone("Away");
    EXPECT_EQ(saved, 2);
}

// `Close` takes whether to run the cancel callback. The count goes to 1 with `Close(true)`, to 2
// with a menu that has no entries, and stays at 2 after `Close(false)`.
TEST_F(ChoicePopupsTest, AMenuStaysOpenUntilItsCallerClosesItAndCancelsOnlyOnce) {
    Open();
    QList<int> chosen;
    int cancels = 0;
    const QList<MenuEntry> entries{
        {QUrl(), "Edit", true}, {QUrl(), "Duplicate", true}, {QUrl(), "Delete", false}};
    const Ref<MenuPopup> menu = manager->InstantiateMenuPopup(
        entries, Vector2(0, 1500), {Lifetime::Forever(), [&](int index) { chosen << index; }},
        {Lifetime::Forever(), [&] { ++cancels; }});
    WaitFor("Duplicate");
    Screenshot("popups/menu");
    Tap("Edit");
    Tap("Duplicate");
    EXPECT_EQ(chosen, (QList<int>{0, 1}));
    // Two choices were reported and the menu is still there, so the caller can go on using the
    // reference.
    ASSERT_TRUE(menu);
    menu->Close(true);
    StepFrames();
    EXPECT_FALSE(Sees("Edit"));
    EXPECT_EQ(cancels, 1);

    // With nothing to choose, the menu cancels by itself within the frame step, so its caller is
    // not left waiting.
    manager->InstantiateMenuPopup({}, {}, {}, {Lifetime::Forever(), [&] { ++cancels; }});
    StepFrames();
    EXPECT_EQ(cancels, 2);
    const Ref<MenuPopup> quiet =
        manager->InstantiateMenuPopup(entries, {}, {}, {Lifetime::Forever(), [&] { ++cancels; }});
    WaitFor("Edit");
    quiet->Close(false);
    StepFrames();
    EXPECT_EQ(cancels, 2);
}

TEST_F(ChoicePopupsTest, AnIconButtonWithoutItsImageIsReportedAndStillShowsAndAnswers) {
    Open();
    // Announced before `Show`, which builds the button without its `icon`.
    ExpectProblem("PopupIconButton has invalid 'icon' value");
    Show(R"(Item {
        objectName: "Entry"
        width: 400; height: 120

        PopupIconButton { button: row; text: row.label }
        ListRow { id: row; anchors.fill: parent }
    })");
    const Ref<PopupIconButton> entry = Find<PopupIconButton>("Entry");
    ASSERT_TRUE(entry);
    int taps = 0;
    entry->Clicked.Add(Lifetime::Forever(), [&taps](const Ref<PopupIconButton>&) { ++taps; });
    // Passes an icon address although there is no image to put it in; the text must still appear
    // and the tap still arrive.
    entry->Show(QUrl("qrc:/ui/design/icons/add.svg"), "Duplicate", true);
    WaitFor("Duplicate");
    Tap("Duplicate");
    EXPECT_EQ(taps, 1);
    entry->Hide();
    StepFrames();
    EXPECT_FALSE(Sees("Duplicate"));
}

} // namespace
} // namespace Vexlin::Testing
