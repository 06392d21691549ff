/*
 * Shows requirement panels in a signed-in app and checks how they load, colour and open their
 * entries. Panels are given their entries through InitAsync, which fetches what the rows need. One
 * test starts several panels together and counts the product requests; the other gives one panel
 * three kinds of entry and taps each picture in turn.
 */
#include "engine/tasks/Tasks.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using CountPanel = Journey;

// Makes a product entry. The current count may be larger than the total, as in 5 of 3, and then
// still counts as met.
std::shared_ptr<Store::ProductCountPanelData> Product(const QString& id, int current, int total) {
    auto entry = std::make_shared<Store::ProductCountPanelData>();
    entry->ItemId = id;
    entry->CurrentCount = current;
    entry->TotalCount = total;
    return entry;
}

TEST_F(CountPanel, PanelsOfOneFrameShareOneImageRequestAndRowsAreColouredByWhetherTheyAreMet) {
    LaunchSignedIn("DemoCollector");
    const Ref<SceneObject> canvas = Show(R"(Item { anchors.fill: parent; Backdrop {}
        VStack { anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 400; margins: Theme.margin }
                 spacing: Theme.gapLarge
                 CollectibleCountPanelTemplate {} CollectibleCountPanelTemplate {} CollectibleCountPanelTemplate {} } })");
    const QList<Ref<Store::CollectibleCountPanel>> panels =
        canvas->GetComponentsInChildren<Store::CollectibleCountPanel>();
    ASSERT_EQ(panels.size(), 3);
    // Launching may already have used this route, so the test counts from here and not from zero.
    const size_t before = Requests("store://products/find_by_id").size();
    QList<Task<>> loads;
    // The loads are started without awaiting them one by one, which keeps them in the same frame.
    // Four entries in three panels, two of them for the same product, then cost a single request.
    loads.append(panels[0]->InitAsync({Product("product-pack-premier", 2, 3)}));
    loads.append(panels[1]->InitAsync({Product("product-pack-elite", 3, 3)}));
    loads.append(
        panels[2]->InitAsync({Product("product-pack-premier", 5, 3), Product("product-pack-skyline", 0, 1)}));
    Await(WhenAll(loads));
    EXPECT_EQ(Requests("store://products/find_by_id").size(), before + 1);
    StepTime(1s);
    Screenshot("store/count-panels");
    // Finds the count by its text, so a text looked up here should stand on the screen once.
    const auto countColour = [&](const QString& text) {
        return Find<QQuickItem>(text)->property("color").value<QColor>();
    };
    EXPECT_EQ(CountSeen("2 / 3"), 1) << "a row's count is not repeated over its meter";
    // 2 of 3 is not met and has a colour of its own; 3 of 3 and 5 of 3 are both met and share one.
    EXPECT_NE(countColour("2 / 3"), countColour("3 / 3"));
    EXPECT_EQ(countColour("3 / 3"), countColour("5 / 3"));
}

// The row's picture button lies over the card's and the trophy's view, and takes the tap for them.
TEST_F(CountPanel, EachRowsPictureOpensItsTrophyAvatarOrCard) {
    LaunchSignedIn("DemoCollector");
    const Ref<SceneObject> canvas = Show(R"(Item { anchors.fill: parent; Backdrop {}
        CollectibleCountPanelTemplate { anchors { left: parent.left; right: parent.right; top: parent.top
                                                  topMargin: 400; margins: Theme.margin } } })");
    const Ref<Store::CollectibleCountPanel> panel =
        canvas->GetComponentInChildren<Store::CollectibleCountPanel>();
    ASSERT_TRUE(panel);
    auto trophy = std::make_shared<Store::TrophyCountPanelData>();
    trophy->ItemId = "trophy-first-pack";
    trophy->CurrentCount = 0;
    trophy->TotalCount = 1;
    auto avatar = std::make_shared<Store::AvatarCountPanelData>();
    avatar->ItemId = "avatar-player-2";
    avatar->CurrentCount = 0;
    avatar->TotalCount = 1;
    auto card = std::make_shared<Store::CollectibleCountPanelData>();
    card->ItemId = "card-1";
    card->TotalCount = 2;
    // The order of this list fixes the row numbers used below: trophy 0, avatar 1, card 2.
    Await(panel->InitAsync({trophy, avatar, card}));
    StepTime(1s);
    Screenshot("store/count-panel-trophy-avatar");

    Tap(Locator("RequirementPicture").Nth(1));
    WaitFor("AvatarDetailPopup");
    Tap(Locator(Term("Common/Close")).In("AvatarDetailPopup"));
    // The popup has to be gone before the next tap, which is meant for the panel beneath it.
    WaitUntilGone("AvatarDetailPopup");

    Tap(Locator("RequirementPicture").Nth(2));
    WaitFor("Cards");
    // Opened once: one step back is the panel again.
    PressBack();
    WaitUntilGone("Cards");

    // The trophy is tapped last because the test ends with its carousel open.
    Tap(Locator("RequirementPicture").Nth(0));
    WaitFor("TrophyCarousel");
}

} // namespace
} // namespace Vexlin::Testing
