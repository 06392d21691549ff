/*
 * Gives a deep link panel lists of links and checks which buttons it makes, in what order and with
 * which labels. The fixture first sets the feature states, since they decide whether a link is
 * shown, shown but disabled, or left out. Show returns the number of buttons made, and Labels
 * reads their texts from the panel afterwards.
 */
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"

#include "engine/controls/Button.h"
#include "engine/geometry/GridLayoutGroup.h"
#include "engine/typography/TextItem.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

class DeepLinkButtonsTest : public Testing::EngineTest {
protected:
    DeepLinkButtonsTest() {
        Testing::UseSettings("[FeatureStates]\nSets = TempOff\nTrade = Off\nStore = On");
    }

    Ref<DeepLinkButtonPanel> Panel(const QString& settings = {}) {
        // Kept in the fixture because tests look up the grid and the button row through it.
        // Another call replaces it, so `holder` belongs to the newest panel.
        holder = Instantiate("DeepLinkButtonPanelTemplate { width: 1000; " + settings + " }");
        return holder->GetComponent<DeepLinkButtonPanel>();
    }

    static QStringList Labels(const Ref<DeepLinkButtonPanel>& panel) {
        QStringList labels;
        for (const Ref<DeepLinkSimpleButton>& button : panel->Buttons()) {
            labels.append(button->Object()->GetComponentInChildren<TextItem>()->Text());
        }
        return labels;
    }

    Ref<SceneObject> holder;
};

TEST_F(DeepLinkButtonsTest, LinksThatReadTheSameAreNumberedAndOffFeaturesLeftOut) {
    const Ref<DeepLinkButtonPanel> panel = Panel();
    // Of six links four remain: "trade" is off and the empty link names nothing. The two "store"
    // links share a label and are numbered 1 and 2, while "store:p1" has a label of its own and
    // needs no number.
    EXPECT_EQ(panel->Show(QStringList{"store", "store", "sets", "trade", "", "store:p1"}, nullptr), 4);
    EXPECT_EQ(Labels(panel),
              (QStringList{"Go to the store 1", "Go to the store 2", "See the sets", "See the offer"}));
    EXPECT_TRUE(panel->Buttons()[0]->Interactable());
    EXPECT_FALSE(panel->Buttons()[2]->Interactable())
        << "a feature that is off for now shows but cannot be tapped";
    Screenshot("widgets/deeplink-panel");

    QStringList clicked;
    panel->DeeplinkClicked.Add(Lifetime::Forever(), [&](const QString& link) { clicked.append(link); });
    panel->Buttons()[3]->Object()->GetComponent<Button>()->Click();
    // The listener gets the whole link with its part after the colon, not just the type.
    EXPECT_EQ(clicked, QStringList{"store:p1"});

    EXPECT_EQ(panel->Show(QStringList{}, nullptr), 0);
    // Either outcome will do for an empty panel: no object named "buttons", or an inactive one.
    EXPECT_FALSE(holder->Find("buttons") && holder->Find("buttons")->IsActive());
}

TEST_F(DeepLinkButtonsTest, APanelWithoutAGridStillShowsItsButtons) {
    const Ref<DeepLinkButtonPanel> panel = Panel("controller.grid: null");
    EXPECT_EQ(panel->Show(QStringList{"store", "sets"}, nullptr), 2);
    EXPECT_EQ(Labels(panel), (QStringList{"Go to the store", "See the sets"}));
}

TEST_F(DeepLinkButtonsTest, FiltersCompareWholeLinksAndCanOrderByType) {
    const Ref<DeepLinkButtonPanel> filtered = Panel(R"(controller.deepLinkKeyFilter: ["store", "sets"])");
    // "store:p1" is dropped, because the filter's "store" has to match the whole link. Without
    // sorting, the links keep the order in which they were given.
    EXPECT_EQ(filtered->Show(QStringList{"store:p1", "sets", "store"}, nullptr), 2);
    EXPECT_EQ(Labels(filtered), (QStringList{"See the sets", "Go to the store"}));

    const Ref<DeepLinkButtonPanel> sorted = Panel(R"(controller.deepLinkKeyFilter: ["sets", "store"];
        controller.applySortingAsInFilter: true; controller.maxButtonCount: 1)");
    // Sorting comes before the limit of one button: "sets" is second in the links but first in the
    // filter, so it is the one that stays.
    EXPECT_EQ(sorted->Show(QStringList{"store", "sets"}, nullptr), 1);
    EXPECT_EQ(Labels(sorted), QStringList{"See the sets"});
}

TEST_F(DeepLinkButtonsTest, AGridOfThreeAvoidsALoneLastButton) {
    const Ref<DeepLinkButtonPanel> panel = Panel("controller.constraintCount: 3");
    const Ref<GridLayoutGroup> grid = holder->GetComponentInChildren<GridLayoutGroup>();
    const struct {
        int buttons;
        int columns;
    } cases[] = {{4, 2}, {7, 3}, {16, 3}, {3, 3}};
    for (const auto& test : cases) {
        QStringList links;
        for (int i = 0; i < test.buttons; ++i) {
            links.append(QString("store:p%1").arg(i));
        }
        EXPECT_EQ(panel->Show(links, nullptr), test.buttons);
        EXPECT_EQ(grid->ConstraintCount(), test.columns) << test.buttons;
    }
}

} // namespace
} // namespace Vexlin
