/*
 * Checks the row of rewards in the store, both above the whole store front and above a single
 * category. BoxButton() finds the mystery box by its title, which the button keeps while claimable
 * and while counting down, so the same locator serves the claim and the later opening of details.
 */
#include "platform/device/Device.h"
#include "tests/journeys/home/RewardJourney.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct StoreRewardRow : Testing::RewardJourney {
    void OpenStoreFront() {
        Tap(Term("NavMenu/STORE"));
        WaitFor("Offers");
        StepTime(1s);
    }

    Locator BoxButton() { return Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("StoreRewardRow"); }
};

TEST_F(StoreRewardRow, ATitleThatTakesTwoLinesMakesTheButtonsTallEnoughForTheirWords) {
    // Has to precede the launch, so that the app starts in this language.
    Device::Override().language = "Spanish";
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/STORE"));
    WaitFor(BoxButton());
    StepTime(1s);
    Screenshot("home/store-reward-row-spanish");
    // Text and button each have their own coordinates; mapping both to the scene makes their
    // bottom edges comparable.
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    int words = 0;
    for (QQuickItem* button : Locator("ActivityButton").In("StoreRewardRow").Matches()) {
        for (QQuickItem* item : Locator::ItemsOf(button)) {
            const QString text = Locator::TextOf(item);
            // Empty and hidden items are passed over, as their size says nothing about whether
            // visible words fit.
            if (text.isEmpty() || !item->isVisible()) {
                continue;
            }
            // Counts the texts measured, because loops that found nothing would otherwise pass
            // without a single comparison.
            ++words;
            EXPECT_LE(rectOf(item).bottom(), rectOf(button).bottom()) << text.toStdString();
        }
    }
    EXPECT_GE(words, 4) << "each button's title and count";
}

TEST_F(StoreRewardRow, TheStoreFrontClaimsTheBoxThenCountsDownAndOpensItsDetails) {
    LaunchSignedIn("DemoCollector");
    OpenStoreFront();
    WaitFor(BoxButton());
    EXPECT_TRUE(Sees(Locator("1 to claim").In("StoreRewardRow")));
    Screenshot("home/store-reward-row");

    Tap(BoxButton());
    WaitUntilTrue("the claim",
                  [&] { return Requests("dispensary://mystery_box_instances/claim").size() == 1; });
    StepTime(1s);
    FinishCelebration("StoreRewardRow");
    // The button stays, counting down to the next box, with the mark that its details can be opened.
    WaitFor(Locator::Containing("23:59:").In("StoreRewardRow"));
    Screenshot("home/store-reward-row-waiting");
    EXPECT_EQ(Analytics().Count("store.mystery_box.view"), 1);

    Tap(BoxButton());
    WaitFor(Term("MysteryBox/VIEW_ALL_VARIANTS"));
    EXPECT_EQ(Analytics().Count("store.mystery_box.view_info_module"), 1);
    // The second tap on the same button must open details without counting as another view or
    // sending another claim.
    EXPECT_EQ(Analytics().Count("store.mystery_box.view"), 1);
    EXPECT_EQ(Requests("dispensary://mystery_box_instances/claim").size(), 1u);
}

TEST_F(StoreRewardRow, ACategoryAloneShowsTheRowAboveItsProducts) {
    LaunchSignedIn("DemoCollector");
    OpenStoreFront();
    Tap("Offers");
    WaitFor("Weekend offer");
    WaitFor(BoxButton());
    EXPECT_TRUE(Sees(Locator("StoreRewardRow").In("StoreCategoryProducts")));
}

} // namespace
} // namespace Vexlin
