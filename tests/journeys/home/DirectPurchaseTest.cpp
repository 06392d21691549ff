#include "engine/typography/TextItem.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "tests/support/app/Journey.h"

#include <boost/json/parse.hpp>

namespace Vexlin {
namespace {

struct DirectPurchase : Testing::Journey {
    /// Puts a showcase of `count` products, each in a standard and a super tier, in place of the seeded one.
    void ShowcaseOf(int count) {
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
        sandbox.Control("records", {{"collection", "showcases"},
                                    {"record", {{"id", "zezezuve"}, {"products", products}}}});
    }

    /// Leaves home for the store and comes back, so that home is built again.
    void LeaveHomeAndReturn() {
        Tap(Term("NavMenu/STORE"));
        WaitFor("Offers");
        StepTime(1s);
        Tap(Term("NavMenu/HOME"));
        WaitFor("DPMSpotlight");
        StepTime(2s);
    }

    Ref<Home::FeatureSpotlightView> Spotlight() { return Find<Home::FeatureSpotlightView>("DPMSpotlight"); }

    /// Buys the tier on show and waits until its celebration has been closed.
    void BuyShownTier() {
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
    EXPECT_TRUE(Sees(Testing::Locator::Containing("Three packs for the price of two and a half.")));

    ShowcaseOf(20);
    LeaveHomeAndReturn();
    WaitFor("Offer 1");
    EXPECT_EQ(Spotlight()->ItemData().size(), 15);
    Screenshot("home/dpm-fifteen");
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
    const size_t fetches = Requests("store://direct_purchase_showcase").size();

    BuyShownTier();
    WaitFor(I2Loc::GetPlural("DPM/PURCHASES_REMAINING_PLURAL", 1));
    EXPECT_EQ(Requests("store://direct_purchase_showcase").size(), fetches);

    BuyShownTier();
    WaitUntilTrue("the refetch",
                  [&] { return Requests("store://direct_purchase_showcase").size() > fetches; });
    WaitFor(I2Loc::GetPlural("DPM/PURCHASES_REMAINING_PLURAL", 0));
    StepTime(1s);
    Screenshot("home/dpm-sold-out");
}

TEST_F(DirectPurchase, TheInfoButtonOpensTheTrayOnTheChosenTier) {
    LaunchSignedIn("DemoCollector");
    WaitFor(Term("DPM/STANDARD"));
    StepTime(1s);
    Tap("DPMInfo");
    WaitFor(Testing::Locator(Term("Store/BUY")).In("FloatingTray"));
    StepTime(1s);
    Screenshot("home/dpm-tray");
    EXPECT_EQ(Analytics().Count("dpm.view_product_info"), 1);
}

} // namespace
} // namespace Vexlin
