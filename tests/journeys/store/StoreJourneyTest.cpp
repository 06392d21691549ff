/*
 * Follows purchases from the store front, deep links and a home module to the requests that the
 * sandbox receives. Most checks compare the number of requests before and after a step, to tell
 * what the app does from loaded data and what makes it ask the server. Coin and gem purchases go
 * straight to the purchase request, whereas platform purchases first pass through LocalBilling,
 * which can show a payment sheet, follow a scripted outcome or be unavailable.
 */
#include "features/packs/data/PacksService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/store/business/CurrencyStoreHelper.h"
#include "features/store/business/LocalBilling.h"
#include "features/store/business/StoreManager.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/parse.hpp>

namespace Vexlin {
namespace {

// The fixture has the same name as the namespace Vexlin::Store. Inside the tests a bare Store
// means this type, so the namespace has to be written out in full.
struct Store : Testing::Journey {
    /// Opens the store front and waits until it has covered home, whose showcase names the same products.
    void OpenStoreFront() {
        Tap(Term("NavMenu/STORE"));
        WaitFor("Offers");
        StepTime(1s);
    }

    /// Signs in as a user who has only `amount` of `currency`, and taps buy on the store front's `product`.
    void BuyShortOf(const char* currency, int amount, const QString& product) {
        LaunchSignedIn("DemoCollector");
        boost::json::object record{{"id", "democollector-zezezuve"}, {currency, amount}};
        sandbox.Control("records", {{"collection", "profiles"}, {"record", record}});
        // The record was changed in the sandbox only. The app still holds the profile it loaded at
        // sign-in, so it must fetch it again before the price is compared with the balance.
        ASSERT_TRUE(Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile()));
        OpenStoreFront();
        Tap(product);
        WaitFor(Term("Store/BUY"));
        StepTime(1s);
        // The shortfall is logged as a problem, so it is allowed before the tap that causes it.
        AllowProblem("Not enough currency for the purchase");
        Tap(Term("Store/BUY"));
    }

    /// Opens the store front's product `name` and lets its page settle.
    void OpenFrontProduct(const QString& name, const QString& shownOnPage) {
        OpenStoreFront();
        ScrollTo(name, "StoreFront");
        Tap(name);
        WaitFor(shownOnPage);
        StepTime(2s);
    }

    /// The buy button of the visible tab's bundle at `row`; the other tab's buttons stay loaded behind it.
    Testing::Locator ShownBuyButton(int row) {
        // Counts visible buttons only, while index runs over all of them. If buttons 0 and 1 are
        // hidden and 2 and 3 are visible, row 1 passes over 2, as shown is still 0 there, and
        // returns button 3.
        int shown = 0;
        for (int index = 0; index < 10; ++index) {
            const Testing::Locator button = Testing::Locator(Term("Store/BUY")).Nth(index);
            if (Sees(button) && shown++ == row) {
                return button;
            }
        }
        // Reached when fewer than row + 1 of the first ten buttons are visible. The result depends
        // on the tab in view, so callers ask again before each tap.
        throw std::runtime_error("No such buy button");
    }
};

TEST_F(Store, TheStoreFrontListsItsCategoriesAndATileOpensTheProduct) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/STORE"));
    WaitFor("Weekend offer");
    StepTime(1s);
    Screenshot("store/front");
    // A tile's price line shows no contents, and so has no container views to fill.
    EXPECT_FALSE(WasLogged("container info with invalid index"));
    EXPECT_EQ(Analytics().Count("store.view_store_front"), 1);
    ASSERT_FALSE(Requests("store://store").empty());

    // Taken after the front has loaded, so the comparison at the end shows that the product page
    // is filled from data already fetched.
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

TEST_F(Store, ACategoryHeaderShowsThatCategoryAloneAndASecondTapReturnsWithoutAFetch) {
    LaunchSignedIn("DemoCollector");
    OpenStoreFront();
    const size_t fetches = Requests("store://store").size();
    // Seen before the header is tapped, so that its absence on the category page means something.
    ASSERT_TRUE(Sees(Term("Store/ADD_CURRENCIES")));
    Tap("Offers");
    // The free-rewards row leads the category's page.
    ScrollTo("Starter bundle", "StoreCategoryProducts");
    StepTime(1s);
    // The front's own controls are gone: only the category shows.
    EXPECT_FALSE(Sees(Term("Store/ADD_CURRENCIES")));
    Screenshot("store/category");
    // The same header now leads back, and the return of the currency button shows that the whole
    // front is there again.
    Tap("Offers");
    WaitFor(Term("Store/ADD_CURRENCIES"));
    EXPECT_EQ(Requests("store://store").size(), fetches);
}

TEST_F(Store, ACoinPurchaseIsConfirmedSentAndDebited) {
    LaunchSignedIn("DemoCollector");
    OpenStoreFront();
    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    // The screen's way in ends first.
    StepTime(1s);
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Screenshot("store/confirm");
    // The click is counted when buy is tapped, before the user has confirmed and before anything
    // is sent.
    EXPECT_EQ(Analytics().Count("store.purchase_clicked"), 1);
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == 1; });
    // The request has to name the product, the item within it and the category it was opened from,
    // since these are separate ids.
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
    // Leaves the celebration, which covers the product page and its buy button.
    PressBack();
    WaitFor(Term("Store/BUY"));
    // The purchase meets a campaign's requirement, whose toast lies over the balance until cleared.
    Tap(Term("Notifications/TOASTER_CLEAR_ALL"));
    StepTime(2s);
    // The balance is shown in thousands with one decimal, so a debit of 100 coins moves it by
    // exactly one step of 0.1K.
    EXPECT_TRUE(Sees("249.9K"));
    Screenshot("store/bought");
}

TEST_F(Store, ALimitedBundleCountsDownWithoutAFetchAndTheLastPurchaseRefetches) {
    LaunchSignedIn("DemoCollector");
    OpenStoreFront();
    Tap("Coin chest");
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    EXPECT_TRUE(Sees("3 purchases left"));
    // Taken before the first purchase, so one number serves both checks: unchanged after two
    // purchases, higher after the third.
    const size_t fetches = Requests("store://store").size();
    // Each pass buys one of the three, so the label goes from 3 to 2 to 1, the last in the
    // singular. Waiting for the new label also keeps the next tap from coming too early.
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
    // Any increase will do, as the test depends on a refetch happening and not on how many
    // requests it takes.
    WaitUntilTrue("the refetch", [&] { return Requests("store://store").size() > fetches; });
}

TEST_F(Store, AShortfallOfGemsSendsNothingAndOpensTheGemsTab) {
    BuyShortOf("gems", 2, "Coin chest");
    // The user holds 2 gems and the chest costs 5, so the popup must name the difference of 3.
    WaitFor(Testing::Locator::Containing("3 more gems"));
    Screenshot("store/gems-needed");
    // Limited to the popup, so that the same words elsewhere on the screen cannot be tapped
    // instead.
    Tap(Testing::Locator(Term("Store/DIAMONDS_STORE")).In("NotEnoughGemsPopup"));
    WaitFor("100 gems");
    StepTime(1s);
    Screenshot("store/currency-gems");
    EXPECT_TRUE(Requests("store://purchase").empty());
}

TEST_F(Store, AShortfallOfCoinsOffersAVideoAndEndsThePurchaseUnsent) {
    BuyShortOf("coins", 10, "Weekend offer");
    WaitFor(Term("Store/NEED_MORE_CURRENCY"));
    StepTime(1s);
    Screenshot("store/coins-needed");
    Tap(Term("Store/WATCH_VIDEO"));
    WaitFor(Term("Ads/VIDEO_TITLE"));
    Tap(Term("Ads/LEAVE"));
    WaitUntilGone(Term("Ads/VIDEO_TITLE"));
    // The purchase ended when the video was chosen: the buy button works again.
    Tap(Term("Store/BUY"));
    // Meeting the same popup again shows that a new purchase check has started, which needs the
    // first one to have ended.
    WaitFor(Term("Store/NEED_MORE_CURRENCY"));
    EXPECT_TRUE(Requests("store://purchase").empty());
}

TEST_F(Store, ChoosingAWayToEarnCoinsEndsTheCheckOfThePurchase) {
    LaunchSignedIn("DemoCollector");
    sandbox.Control("records", {{"collection", "profiles"},
                                {"record", {{"id", "democollector-zezezuve"}, {"coins", 10}}}});
    ASSERT_TRUE(Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile()));
    Vexlin::Store::CurrencyCostData cost;
    cost.Coins = 500;
    // Started but not awaited: the check stays open while its popup waits for a choice, so
    // awaiting it here would keep the test from making one. The cost of 500 against 10 coins is
    // what brings the popup up.
    const Task<bool> check = Vexlin::Store::StoreManager::PreverifyPurchaseAsync(cost);
    WaitFor(Term("Store/NEED_MORE_CURRENCY"));
    StepTime(1s);
    Tap(Term("Store/PLAY_APPS"));
    WaitUntilGone(Term("Store/NEED_MORE_CURRENCY"));
    // Leaving to earn coins must finish the pending task with false, so that its caller does not
    // go on to buy.
    EXPECT_FALSE(Await(check));
}

TEST_F(Store, APlatformPurchaseShowsThePaymentSheetAndADeclineShowsItsCode) {
    LaunchSignedIn("DemoCollector");
    Await(DeepLinkManager::Navigate("currencystore:do_not_change_gems", DeepLinkSource::PRODUCT));
    WaitFor("100 gems");
    StepTime(1s);
    Tap(ShownBuyButton(1));
    WaitFor(Term("Store/TEST_PAYMENT_TITLE"));
    Screenshot("store/payment-sheet");
    AllowProblem("[IapManager]");
    Tap(Testing::Locator(Term("Common/Cancel")).In("PaymentSheet"));
    WaitFor(Term("Store/PURCHASE_CANCELED_TITLE"));
    Tap(Term("Common/Ok"));

    // The scripted outcome answers for the payment sheet, so no sheet is tapped in this second
    // attempt.
    Vexlin::Store::LocalBilling::Script(Vexlin::Store::LocalBilling::Outcome::Decline);
    Tap(ShownBuyButton(1));
    WaitFor(Term("Store/PURCHASE_DECLINED_TITLE"));
    EXPECT_TRUE(Sees(Testing::Locator::Containing("0001-0008")));
    Screenshot("store/declined");
    // Neither the cancelled nor the declined payment yields a receipt, so there is nothing to send
    // to the server.
    EXPECT_TRUE(Requests("store://purchase").empty());
}

TEST_F(Store, TheFeaturedCarouselOpensItsProductOnThePriorityItem) {
    // The module depends on a feature state, which the launch settings switch on for this test.
    LaunchAsGuest({.settings = "[FeatureStates]\nHomeModule_DirectPurchases = On\n"});
    // The module is shown on its own, without the home screen around it, and gets the outer item
    // as the parent for the tray it opens.
    Show(R"(Item { anchors.fill: parent
        Backdrop {}
        FeaturedCarouselModuleTemplate { id: module; objectName: "Featured"; trayParent: parent; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 400 } }
    })");
    WaitUntilTrue("the showcase", [&] { return !Requests("store://direct_purchase_showcase").empty(); });
    StepTime(2s);
    Screenshot("store/featured");
    // The banner in view runs edge to edge with the module, as the cards above and below it do.
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const QRectF banner = rectOf(Find<QQuickItem>(Testing::Locator(Term("Store/OPEN_OFFER"))).Get());
    const QRectF module = rectOf(Find<QQuickItem>("Featured").Get());
    // One unit of tolerance leaves room for rounding in the layout.
    EXPECT_NEAR(banner.left(), module.left(), 1);
    EXPECT_NEAR(banner.right(), module.right(), 1);
    Tap(Testing::Locator(Term("Store/OPEN_OFFER")));
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    Screenshot("store/featured-tray");
    EXPECT_EQ(Analytics().Count("dpm.view_product_info"), 1);
    EXPECT_TRUE(Sees("Elite (x6)"));
}

TEST_F(Store, GoodsPaidForWhenTheAppWasKilledBeforeTheReceiptArriveOnceAtTheNextStart) {
    EarlierRun(
        [this] {
            LaunchSignedIn("DemoCollector");
            Await(DeepLinkManager::Navigate("currencystore:do_not_change_gems", DeepLinkSource::PRODUCT));
            WaitFor("100 gems");
            StepTime(1s);
            Vexlin::Store::LocalBilling::Script(Vexlin::Store::LocalBilling::Outcome::Succeed);
            // Set before the tap, so that the payment succeeds and the receipt is sent, but the
            // app is killed while still waiting for the answer.
            sandbox.HoldNext("store://purchase");
            Tap(ShownBuyButton(1));
            StepUntilHeld();
        },
        Ending::Kill);
    // The answer that the killed app never read is given now: the sandbox grants that receipt then.
    sandbox.ReleaseAnswers();

    // The second relay is refused because the goods were already granted. That refusal is expected
    // here and must not fail the test.
    AllowProblem("purchase_already_granted");
    Launch();
    WaitFor("ProfileHeader");
    WaitUntilTrue("the purchase's confirmation",
                  [] { return Vexlin::Store::LocalBilling::LoadOwned().isEmpty(); });
    // The first relay granted the gems; the one sent again at the start is told so, and grants nothing more.
    const std::vector<Testing::SandboxRequest> relays = Requests("store://purchase");
    // The count covers both runs: one relay from the killed app and one from the new start. Both
    // must carry the same receipt, as that is how the repeat can be recognised.
    ASSERT_EQ(relays.size(), 2);
    EXPECT_EQ(relays[0].status, 200);
    EXPECT_EQ(relays[1].status, 400);
    EXPECT_EQ(relays[0].Json().at("receipt"), relays[1].Json().at("receipt"));
    StepTime(2s);
    Screenshot("store/after-restart");
}

TEST_F(Store, ABundleListsItsPacksItsLooseCardsItsSetTokensAndItsAvatar) {
    LaunchSignedIn("DemoCollector");
    OpenFrontProduct("Starter bundle", "4 cards in this item");
    // The page has to show the count in two forms, a short one and the full sentence.
    EXPECT_TRUE(Sees("4 cards"));
    EXPECT_TRUE(Sees("4 cards in this item"));
    // Of its two loose cards, the one it holds three copies of says so.
    EXPECT_TRUE(Sees("x3"));
    EXPECT_TRUE(Sees(Term("Store/RECEIVE_AVATAR")));
    ScrollTo(Term("Store/BUY"), "ProductPage");
    // The set-token chip names its set once and counts the tokens.
    EXPECT_TRUE(Sees("25"));
    Screenshot("store/bundle");
}

TEST_F(Store, AProductWithoutAHeaderPictureShowsItsOwnPicture) {
    LaunchSignedIn("DemoCollector");
    OpenFrontProduct("Welcome gift", Term("Common/Free"));
    Screenshot("store/gift");
}

TEST_F(Store, WithoutBillingPricesSaySoAndBuyingOffersToTryAgain) {
    AllowProblem("[IapManager]");
    // Platform purchasing is a significant system: start-up goes on without it.
    AllowProblem("IapManager");
    // Billing is made unavailable before the launch, so that the app already meets it that way
    // while starting.
    Vexlin::Store::LocalBilling::SetAvailable(false);
    LaunchSignedIn("DemoCollector");
    Await(DeepLinkManager::Navigate("currencystore:do_not_change_gems", DeepLinkSource::PRODUCT));
    WaitFor("100 gems");
    StepTime(1s);
    EXPECT_TRUE(Sees(Testing::Locator::Containing(Term("Store/CANNOT_ACCESS_GOOGLE_ACCOUNT_MSG"))));
    Tap(ShownBuyButton(1));
    WaitFor(Term("Store/GOOGLE_PLAY_PURCHASING_UNAVAILABLE_MSG"));
    // The button to try again takes its label from the settings terms, not from the store's.
    EXPECT_TRUE(Sees(Term("Settings/REFRESH_BUTTON")));
    Screenshot("store/billing-unavailable");
    EXPECT_TRUE(Requests("store://purchase").empty());
}

TEST_F(Store, TheStoreOfACardListsTheProductsWhosePacksHoldIt) {
    LaunchSignedIn("DemoCollector");
    const auto [packs, error] = Await(Packs::PacksService::Instance()->FindPackDefinitions({"pack-premier"}));
    // Checked step by step because first() needs a list that is not empty. The card id comes from
    // the pack itself, so the test does not depend on a fixed card.
    ASSERT_TRUE(packs && !packs->isEmpty() && !packs->first().CardIds.isEmpty());
    Vexlin::Store::StoreManager::Instance()->OpenDynamicStore("card", {packs->first().CardIds.first()}, {});
    WaitUntilTrue("the dynamic store", [&] { return !Requests("store://dynamic_store/find").empty(); });
    StepTime(2s);
    Screenshot("store/dynamic");
    EXPECT_EQ(Analytics().Count("store.view_dynamic"), 1);
    // The weekend offer contains Premier packs, so it has to be listed for a card from that pack.
    EXPECT_TRUE(Sees("Weekend offer"));
}

TEST_F(Store, AGuestIsWarnedBeforePayingAndALimitedBundleRefetchesTheStore) {
    AllowProblem("[IapManager]");
    LaunchAsGuest();
    Await(Vexlin::Store::CurrencyStoreHelper::NavigateAsync(Vexlin::Store::CurrencyStoreHelper::GEMS_SUBTYPE,
                                                            false));
    WaitFor("50 gems");
    StepTime(1s);
    const size_t fetches = Requests("store://store").size();
    // The first visible bundle is the one whose product id and price of $0.99 are expected below.
    Tap(ShownBuyButton(0));
    WaitFor(Term("Store/GUEST_IAP_WARNING_BODY"));
    Screenshot("store/guest-warning");
    // Continuing past the warning leads to the payment sheet, where nothing is scripted, so the
    // test pays by tapping it.
    Tap(Term("Store/CONTINUE_PURCHASE"));
    WaitFor(Term("Store/TEST_PAYMENT_TITLE"));
    Tap(Testing::Locator::Containing("Pay $0.99"));
    WaitUntilTrue("the relay", [&] { return Requests("store://purchase").size() == 1; });
    const auto receipt = Requests("store://purchase").front().Json().at("receipt").as_object();
    EXPECT_EQ(receipt.at("product_id"), "vexlin.gems.starter");
    // These ids are made for each purchase, so the test only asks that they are filled in.
    EXPECT_FALSE(receipt.at("purchase_id").as_string().empty());
    EXPECT_FALSE(receipt.at("order_id").as_string().empty());
    EXPECT_EQ(receipt.at("version"), 2);
    EXPECT_EQ(Analytics().Count("guest.gate_popup.continue"), 1);
    WaitFor("Tap to continue");
    PressBack();
    // The bundle's limit makes the store's data out of date after the purchase, so the app has to
    // fetch it again once the celebration is closed.
    WaitUntilTrue("the refetch", [&] { return Requests("store://store").size() > fetches; });
}

} // namespace
} // namespace Vexlin
