#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Store = Testing::Journey;

TEST_F(Store, TheStoreFrontListsItsCategoriesAndATileOpensTheProduct) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/STORE"));
    WaitFor("Weekend offer");
    StepTime(1s);
    Screenshot("store/front");
    EXPECT_EQ(Analytics().Count("store.view_store_front"), 1);
    ASSERT_FALSE(Requests("store://store").empty());

    const size_t fetches = Requests("store://store").size();
    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    Screenshot("store/product");
    EXPECT_TRUE(Sees("Premier (x3)"));
    EXPECT_TRUE(Sees("100"));
    EXPECT_EQ(Analytics().Count("store.view_product"), 1);
    EXPECT_EQ(Requests("store://store").size(), fetches);
}

TEST_F(Store, ACoinPurchaseIsConfirmedSentAndDebited) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/STORE"));
    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    // The screen's way in ends first.
    StepTime(1s);
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Screenshot("store/confirm");
    EXPECT_EQ(Analytics().Count("store.purchase_clicked"), 1);
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == 1; });
    const auto body = Requests("store://purchase").front().Json().as_object();
    EXPECT_EQ(body.at("product_id"), "product-weekend-offer");
    EXPECT_EQ(body.at("store_item_id"), "item-weekend-three");
    EXPECT_EQ(body.at("category_id"), "category-offers");
    EXPECT_EQ(body.at("source"), "store");
    EXPECT_EQ(body.at("platform"), "android");
    WaitUntilTrue("the confirmation", [&] { return Analytics().Count("store.purchase_confirmed") == 1; });
    WaitFor(Testing::Locator::Containing("cards"));
    StepTime(1s);
    Screenshot("store/celebration");
    PressBack();
    WaitFor(Term("Store/BUY"));
    StepTime(2s);
    EXPECT_TRUE(Sees("249.9K"));
    Screenshot("store/bought");
}

TEST_F(Store, ALimitedBundleCountsDownWithoutAFetchAndTheLastPurchaseRefetches) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/STORE"));
    Tap("Coin chest");
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    EXPECT_TRUE(Sees("3 purchases left"));
    const size_t fetches = Requests("store://store").size();
    for (const char* left : {"2 purchases left", "1 purchase left"}) {
        Tap(Term("Store/BUY"));
        Tap(Term("Common/Ok"));
        WaitFor("Tap to continue");
        PressBack();
        WaitFor(left);
        StepTime(1s);
    }
    EXPECT_EQ(Requests("store://store").size(), fetches);
    Screenshot("store/limited");

    Tap(Term("Store/BUY"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the refetch", [&] { return Requests("store://store").size() > fetches; });
}

} // namespace
} // namespace Vexlin
