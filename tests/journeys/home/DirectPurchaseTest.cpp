/*
 * The direct-purchase offers on home are tested by writing showcase and purchase records to the
 * sandbox server, moving through the app, and counting the requests and analytics events that
 * follow. A record written after launch reaches the screen only when home fetches again, so the
 * cases that write one leave home and return before they look. Request counts are compared with a
 * number taken just before the action, which keeps earlier fetches out of the result. One case
 * builds a compact offer in a scene of its own instead of using home's.
 */
#include "engine/typography/TextItem.h"
#include "features/home/presentation/dpm/DPMSpotlightItem.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/store/data/StoreService.h"
#include "platform/device/Device.h"
#include "tests/support/app/Journey.h"

#include <boost/json/parse.hpp>

namespace Vexlin {
namespace {

struct DirectPurchase : Testing::Journey {
    /// Puts a showcase of `count` products, each in a standard and a super tier, in place of the seeded one.
    void ShowcaseOf(int count) {
        // With a count of 2 this builds "product-offer-1" and "product-offer-2"; the first holds
        // the store items "product-offer-1-STANDARD" for 100 coins and "product-offer-1-SUPER" for
        // 300.
        boost::json::array products;
        for (int index = 1; index <= count; ++index) {
            const std::string id = "product-offer-" + std::to_string(index);
            const auto tier = [&](const char* label, int coins) {
                return boost::json::object{{"id", id + "-" + label},
                                           {"dpm_enabled", true},
                                           {"dpm_label", label},
                                           {"redeemable", {{"coins", coins}}},
                                           {"currency_cost", {{"gems", 1}}}};
            };
            products.push_back(
                boost::json::object{{"id", id},
                                    {"name", "Offer " + std::to_string(index)},
                                    {"dpm_enabled", true},
                                    {"store_items", {tier("STANDARD", 100), tier("SUPER", 300)}}});
        }
        // This changes the server's data alone. Home goes on showing what it has already fetched,
        // so a caller follows it with LeaveHomeAndReturn.
        sandbox.Control("records", {{"collection", "showcases"},
                                    {"record", {{"id", "zezezuve"}, {"products", products}}}});
    }

    /// Leaves home for the store and comes back, so that home is built again.
    void LeaveHomeAndReturn() {
        Tap(Term("NavMenu/STORE"));
        // Waiting for the store's own content makes sure home has really been left; going back at
        // once could find the old spotlight still there and prove nothing.
        WaitFor("Offers");
        StepTime(1s);
        Tap(Term("NavMenu/HOME"));
        WaitFor("DPMSpotlight");
        StepTime(2s);
    }

    /// The buy button at `row` among those on show; home's stay loaded behind the product's screen.
    Testing::Locator ShownBuyButton(int row) {
        // Counts only the buttons on show. If buttons 0 and 1 are hidden and 2 and 3 are visible,
        // row 0 gives button 2 and row 1 gives button 3.
        int shown = 0;
        for (int index = 0; index < 20; ++index) {
            const Testing::Locator button = Testing::Locator(Term("Store/BUY")).Nth(index);
            // The counter moves only for a visible button, because the right side of the condition
            // is not evaluated for a hidden one.
            if (Sees(button) && shown++ == row) {
                return button;
            }
        }
        // A wrong row ends the test here with a clear message rather than handing back a locator
        // that matches something hidden.
        throw std::runtime_error("No such buy button");
    }

    // The view is looked up on each call and not kept, since home is built again during these
    // tests and an older reference would belong to the former view.
    Ref<Home::FeatureSpotlightView> Spotlight() { return Find<Home::FeatureSpotlightView>("DPMSpotlight"); }

    /// Buys the tier on show and waits until its celebration has been closed.
    void BuyShownTier() {
        // The tier bought is the one the spotlight has selected at that moment. The last wait
        // brings the caller back to home, where the remaining count can be read.
        Tap("DPMBuy");
        Tap(Term("Common/Ok"));
        WaitFor("Tap to continue");
        PressBack();
        WaitFor("DPMSpotlight");
        StepTime(1s);
    }
};

TEST_F(DirectPurchase, TwentyProductsGiveFifteenPagesAndTheChosenTierSurvivesLeavingHome) {
    LaunchSignedIn("DemoCollector");
    WaitFor("DPMSpotlight");
    WaitFor(Term("DPM/STANDARD"));
    StepTime(2s);
    Screenshot("home/dpm-spotlight");
    // The first page opens on its first tier; a tap on another tier selects it and reports the view.
    EXPECT_TRUE(Sees(Testing::Locator::Containing("One pack to see what the set is made of.")));
    Tap(Term("DPM/SUPER"));
    WaitFor(Testing::Locator::Containing("Three packs for the price of two and a half."));
    StepTime(1s);
    Screenshot("home/dpm-spotlight-super");
    EXPECT_EQ(Analytics().Count("dpm.view_product_item"), 1);

    LeaveHomeAndReturn();
    // Home has been built anew, so the super tier's text can show only if the choice was kept
    // outside the view; a fresh page would open on the first tier.
    EXPECT_TRUE(Sees(Testing::Locator::Containing("Three packs for the price of two and a half.")));

    ShowcaseOf(20);
    LeaveHomeAndReturn();
    WaitFor("Offer 1");
    // Each product takes one page whatever its number of tiers, so 20 products would give 20
    // pages; the list is cut at 15.
    EXPECT_EQ(Spotlight()->ItemData().size(), 15);
    Screenshot("home/dpm-fifteen");
}

TEST_F(DirectPurchase, AProductWhoseWordsTakeMoreLinesInItsLanguageStillFitsItsStrip) {
    // The language is set before the launch so that the app starts in it and lays out its first
    // screen with the longer words.
    Device::Override().language = "German";
    LaunchSignedIn("DemoCollector");
    WaitFor("DPMSpotlight");
    WaitFor(Term("DPM/STANDARD"));
    StepTime(2s);
    Screenshot("home/dpm-spotlight-german");
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const QRectF product = rectOf(Find<QQuickItem>(Testing::Locator("DPMProduct").In("DPMSpotlight")).Get());
    // Both rectangles are in scene coordinates. The half unit allows for fractional layout
    // positions, so only a real overflow fails.
    EXPECT_LE(product.bottom(), rectOf(Find<QQuickItem>("DPMSpotlight").Get()).bottom() + 0.5);
}

TEST_F(DirectPurchase, ALimitedTierCountsDownAndBuyingItsLastRefetches) {
    LaunchSignedIn("DemoCollector");
    sandbox.Control("records",
                    {{"collection", "store_purchases"},
                     {"record", {{"id", "democollector-zezezuve/item-vault-small"}, {"count", 1}}}});
    WaitFor("DPMSpotlight");
    LeaveHomeAndReturn();
    Swipe("DPMSpotlight", Direction::Left);
    WaitFor("Coin vault");
    StepTime(1s);
    // Limit 3 with 1 bought: 2 purchases are left.
    WaitFor(I2Loc::GetPlural("DPM/PURCHASES_REMAINING_PLURAL", 2));
    Screenshot("home/dpm-limited");
    // The count is taken after home was rebuilt for the new record, so whatever comes on top of it
    // stems from the purchases below.
    const size_t fetches = Requests("store://direct_purchase_showcase").size();

    BuyShownTier();
    WaitFor(I2Loc::GetPlural("DPM/PURCHASES_REMAINING_PLURAL", 1));
    // One purchase is still left, so the shown number has to fall from 2 to 1 without asking the
    // server for the showcase.
    EXPECT_EQ(Requests("store://direct_purchase_showcase").size(), fetches);

    BuyShownTier();
    // The last purchase uses up the limit, and that is what sets off the fetch. Only a rise is
    // required, not an exact number of requests.
    WaitUntilTrue("the refetch",
                  [&] { return Requests("store://direct_purchase_showcase").size() > fetches; });
    WaitFor(I2Loc::GetPlural("DPM/PURCHASES_REMAINING_PLURAL", 0));
    StepTime(1s);
    Screenshot("home/dpm-sold-out");
}

TEST_F(DirectPurchase, BuyingALimitedTiersLastPurchaseElsewhereRefetchesWhenHomeShowsAgain) {
    LaunchSignedIn("DemoCollector");
    // With 2 of 3 purchases already made, a single one is enough to reach the limit.
    sandbox.Control("records",
                    {{"collection", "store_purchases"},
                     {"record", {{"id", "democollector-zezezuve/item-vault-small"}, {"count", 2}}}});
    WaitFor("DPMSpotlight");
    LeaveHomeAndReturn();
    Swipe("DPMSpotlight", Direction::Left);
    WaitFor("Coin vault");
    StepTime(1s);
    Tap("Coin vault");
    // Home has to be hidden before the purchase is made, otherwise this would repeat the case
    // where the spotlight itself is on show.
    WaitUntilGone("DPMSpotlight");
    WaitFor("You receive 2000 coins.");
    StepTime(1s);
    // Either vault has one purchase left: this one brings it to its limit while home is hidden.
    Tap(ShownBuyButton(0));
    Tap(Term("Common/Ok"));
    WaitFor("Tap to continue");
    PressBack();
    // The product's text shows that the celebration has closed onto the product's screen and not
    // onto home.
    WaitFor("You receive 2000 coins.");
    StepTime(2s);
    // The product's own screen asks for the showcase again; home waits until it is on show.
    const size_t fetches = Requests("store://direct_purchase_showcase").size();
    Tap(Testing::Locator("Home").In("BackBar"));
    WaitUntilGone("You receive 2000 coins.");
    WaitFor("DPMSpotlight");
    WaitUntilTrue("the refetch",
                  [&] { return Requests("store://direct_purchase_showcase").size() > fetches; });
}

TEST_F(DirectPurchase, TheInfoButtonOpensTheTrayOnTheChosenTier) {
    LaunchSignedIn("DemoCollector");
    WaitFor(Term("DPM/STANDARD"));
    StepTime(1s);
    Tap("DPMInfo");
    // The buy button is looked for inside the tray, since other screens use the same term.
    WaitFor(Testing::Locator(Term("Store/BUY")).In("FloatingTray"));
    StepTime(1s);
    Screenshot("home/dpm-tray");
    EXPECT_EQ(Analytics().Count("dpm.view_product_info"), 1);
}

TEST_F(DirectPurchase, TheBannerOpensTheProductsDetail) {
    LaunchSignedIn("DemoCollector");
    WaitFor(Term("DPM/STANDARD"));
    StepTime(1s);
    Tap("Elite spotlight");
    WaitUntilGone("DPMSpotlight");
    WaitFor("Elite (x3)");
    StepTime(1s);
    Screenshot("home/dpm-product-detail");
    EXPECT_EQ(Analytics().Count("dpm.view_product"), 1);
}

TEST_F(DirectPurchase, OffersThatRestShowSoAndFetchNothing) {
    LaunchAsGuest({.settings = "[FeatureStates]\nHomeModule_DirectPurchases = TempOff\n"});
    WaitFor(Testing::Locator(Term("Home/SPOTLIGHT_TEMPORARILY_OFF")).In("DPMSpotlight"));
    StepTime(1s);
    Screenshot("home/dpm-resting");
    // The requests are counted from the launch on, so this also rules out a fetch made before the
    // resting notice appeared.
    EXPECT_TRUE(Requests("store://direct_purchase_showcase").empty());
}

TEST_F(DirectPurchase, ACompactOfferOpensItsTiersInTheTrayAndTakesTheTierPickedThere) {
    LaunchSignedIn("DemoCollector");
    WaitFor("DPMSpotlight");
    // The test fetches the showcase itself because the offer below stands alone and gets its
    // product handed to it.
    const std::optional<Store::ProductList> products = Await(Store::StoreService::Instance()->FetchDPM());
    // Both parts matter: the fetch may give no list at all, and the first product is read from the
    // list further down.
    ASSERT_TRUE(products && !products->isEmpty());
    // The scene holds the compact offer and the popup it is given as its tray; without that popup
    // the info button would have nothing to open.
    Show(R"(Item { anchors.fill: parent
        Backdrop {}
        DPMSpotlightItemTemplate { objectName: "CompactOffer"; compact: true; tray: compactTray
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48; topMargin: 400 } }
        DPMPopupTemplate { id: compactTray }
    })");
    const Ref<Home::DPMSpotlightItem> offer = Find<Home::DPMSpotlightItem>("CompactOffer");
    // The offer starts with an empty state map, so no tier chosen earlier can decide which one it
    // opens on.
    offer->Init(std::make_shared<const Home::DPMSpotlightData>(
        products->at(0), 0, Home::DPMSpotlightData::ButtonScrollPosition::Reset,
        std::make_shared<Home::DPMProductStateMap>()));
    // Compact, the offer opens on its priority tier and shows no strip.
    WaitFor(Testing::Locator::Containing("Six packs: enough to finish a page of the binder."));
    StepTime(1s);
    Screenshot("home/dpm-compact");
    EXPECT_FALSE(Sees(Testing::Locator(Term("DPM/STANDARD")).In("CompactOffer")));

    // The tray shows a full copy with every tier; the tier picked there is the offer's once the tray closes.
    Tap(Testing::Locator("DPMInfo").In("CompactOffer"));
    WaitFor(Testing::Locator(Term("DPM/STANDARD")).In("FloatingTray"));
    StepTime(1s);
    Screenshot("home/dpm-compact-tray");
    EXPECT_EQ(Analytics().Count("dpm.view_product_info"), 1);
    // The locator is limited to the tray because the compact offer has no tier strip to tap.
    Tap(Testing::Locator(Term("DPM/STANDARD")).In("FloatingTray"));
    StepTime(1s);
    // Pulling the grip down closes the tray, and the choice is checked on the offer only after
    // that.
    Swipe("TrayGrip", Direction::Down);
    StepTime(2s);
    WaitFor(Testing::Locator::Containing("One pack to see what the set is made of.").In("CompactOffer"));
    // The text above shows what is drawn; this confirms that the offer's own selection, not just
    // its wording, has followed the tray.
    EXPECT_EQ(offer->SelectedStoreItem()->Id(), "item-dpm-standard");
    Screenshot("home/dpm-compact-after-tray");
}

} // namespace
} // namespace Vexlin
