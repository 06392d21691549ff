/*
 * Opens a collapsible search box by tapping its toggle, types into it and checks which texts are
 * announced as changes and which as commits.
 */
#include "ui/widgets/search/Searchbar.h"
#include "engine/controls/InputField.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin {
namespace {

class SearchbarTest : public Testing::ToolkitTest {
protected:
    SearchbarTest() { Testing::UseSettings(""); }
};

TEST_F(SearchbarTest, OpensFocusedTakesEveryLetterCommitsOnceAndClosesEmpty) {
    Show(R"(CollapsibleSearchBox { objectName: "Search"; width: 900; anchors.centerIn: parent })");
    // Inactive children are included in the search because the box starts collapsed.
    const Ref<Searchbar> bar = Named("Search")->GetComponentInChildren<Searchbar>(Inactive::Include);
    const Ref<InputField> field = Named("Search")->GetComponentInChildren<InputField>(Inactive::Include);
    QStringList changes;
    QStringList commits;
    bar->OnValueChanged.Add(Lifetime::Forever(), [&](const QString& text) { changes.append(text); });
    bar->OnValueSet.Add(Lifetime::Forever(), [&](const QString& text) { commits.append(text); });

    hands.Tap(Named("ToggleSearch"));
    StepTime(0.1s);
    // Read 0.1 s into the opening, the width must be less than the final one, which shows that the
    // field grows gradually.
    const float halfway = field->Item()->width();
    StepTime(0.5s);
    EXPECT_LT(halfway, field->Item()->width());
    EXPECT_TRUE(field->IsEditing());
    Screenshot("widgets/search-open");

    hands.Type("Ace");
    StepFrames(2);
    EXPECT_EQ(changes, QStringList({"A", "Ac", "Ace"}));
    hands.PressKey(Qt::Key_Return);
    StepFrames(2);
    EXPECT_EQ(commits, QStringList({"Ace"}));
    EXPECT_FALSE(field->IsEditing());

    // Closing commits an empty text of its own, after Return has committed the typed word once.
    hands.Tap(Named("ToggleSearch"));
    StepTime(0.5s);
    EXPECT_EQ(commits, QStringList({"Ace", ""}));
}

} // namespace
} // namespace Vexlin
