/*
 * Drives the card selection bar through its view's calls and reads the result back from the scene.
 * The fixture builds the bar from its template, and the helpers look up its texts and buttons by
 * object name, so a rename in the template breaks these tests. Clicks travel the other way: a
 * button raises an event on the view, and the bar stays in its mode until the test calls
 * SwitchMode. The last test uses a view with none of its parts attached.
 */
#include "cards/selection/CollectiblesSelectionView.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectiblesSelectionMode;
using Collectibles::CollectiblesSelectionView;

class SelectionBarTest : public EngineTest {
protected:
    SelectionBarTest() {
        ShowWindow();
        // The wrapping Item fills the window, so the bar has an edge to anchor to and a real width
        // when the screenshot is taken.
        bar = Instantiate(
            "Item { anchors.fill: parent; CollectiblesSelectionBarTemplate { objectName: \"Bar\"; anchors { "
            "left: parent.left; right: parent.right; bottom: parent.bottom; margins: 48 } } }");
        StepFrames();
        view = bar->FindDescendant("Bar")->GetComponent<CollectiblesSelectionView>();
    }

    QString Count() const { return bar->FindDescendant("SelectedCount")->GetComponent<TextItem>()->Text(); }
    // The label has no name used here; it is found as a text item at or below the button.
    QString AutoSelectLabel() const {
        return bar->FindDescendant("AutoSelect")->GetComponentInChildren<TextItem>()->Text();
    }
    bool Shown(const QString& name) const { return bar->FindDescendant(name)->IsActive(); }
    bool Usable(const QString& name) const {
        return bar->FindDescendant(name)->GetComponent<Button>()->IsInteractable();
    }

    Ref<SceneObject> bar;
    Ref<CollectiblesSelectionView> view;
};

TEST_F(SelectionBarTest, CountsAgainstTheMaximumAndLabelsAutoSelectByWhatIsChosen) {
    view->Show(CollectiblesSelectionMode::NO_PREVIEW, std::nullopt, 5, true, true, {});
    StepFrames();
    EXPECT_EQ(Count(), "0/5");
    EXPECT_EQ(AutoSelectLabel(), "Auto select");
    // Accepting starts locked here, while auto select is usable from the start.
    EXPECT_FALSE(Usable("AcceptSelection"));
    EXPECT_TRUE(Usable("AutoSelect"));
    view->SetSelection(1, 3);
    Screenshot("cards/selection-bar");
    // Without a maximum the counter drops its second half, giving "3" where a maximum of 5 gave
    // "0/5".
    view->SetSelection(3, std::nullopt);
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(AutoSelectLabel(), "Deselect all");
    view->SetAcceptEnabled(true);
    EXPECT_TRUE(Usable("AcceptSelection"));
}

TEST_F(SelectionBarTest, EachModeShowsItsButtonsAndTheBarWaitsToBeSwitched) {
    QList<CollectiblesSelectionMode> asked;
    int cancels = 0;
    // Both handlers hold references to the locals above, so the clicks have to happen inside this
    // test.
    view->ModeSelected.Add(Lifetime::Forever(), [&](CollectiblesSelectionMode mode) { asked.append(mode); });
    view->CancelSelected.Add(Lifetime::Forever(), [&] { ++cancels; });
    view->Show(CollectiblesSelectionMode::EDITING, 2, std::nullopt, true, false, {});
    EXPECT_FALSE(Shown("AcceptSelection"));
    EXPECT_FALSE(Shown("CancelSelection"));
    EXPECT_TRUE(Shown("PreviewSelection"));
    EXPECT_FALSE(Shown("SelectedCount")) << "the counter is off while choosing";
    // In editing mode the back button raises the cancel event, although the cancel button itself
    // is hidden.
    bar->FindDescendant("SelectionBack")->GetComponent<Button>()->Click();
    EXPECT_EQ(cancels, 1);
    bar->FindDescendant("PreviewSelection")->GetComponent<Button>()->Click();
    EXPECT_EQ(asked, QList{CollectiblesSelectionMode::PREVIEW});
    EXPECT_TRUE(Shown("PreviewSelection")) << "unchanged until the picker switches it";

    view->SwitchMode(CollectiblesSelectionMode::PREVIEW);
    EXPECT_FALSE(Shown("AutoSelect"));
    EXPECT_TRUE(Shown("AcceptSelection"));
    EXPECT_TRUE(Shown("EditSelection"));
    EXPECT_TRUE(Shown("SelectedCount"));
}

// A bar that lacks its texts, its buttons and its layout group says so, and still shows, counts and switches.
TEST_F(SelectionBarTest, ABarWithoutItsPartsSaysSoAndStillWorks) {
    // The reports are announced before the bare view is created. The last entry is a component
    // lookup instead of a field name, but it fits the same message.
    for (const char* part :
         {"selectionText", "selectedCountText", "autoSelectText", "autoSelectButton", "cancelButton",
          "acceptButton", "backButton", "previewButton", "editButton", "GetComponent<LayoutGroup>"}) {
        ExpectProblem(QString("has invalid '%1' value").arg(part));
    }
    const Ref<SceneObject> bare = Instantiate("Item { CollectiblesSelectionView {} }");
    const Ref<CollectiblesSelectionView> lone = bare->GetComponentInChildren<CollectiblesSelectionView>();
    // Stops here if the view was not created, since the calls below dereference it.
    ASSERT_TRUE(lone);
    lone->Show(CollectiblesSelectionMode::EDITING, 1, 4, true, true, {});
    lone->SetSelection(2, 4);
    lone->SetAcceptEnabled(true);
    lone->SwitchMode(CollectiblesSelectionMode::PREVIEW);
    lone->Hide();
    StepFrames();
    EXPECT_FALSE(lone->Object()->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
