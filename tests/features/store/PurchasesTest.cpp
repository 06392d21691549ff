/*
 * Runs purchases from the store item to the server's grant, for coins and for platform payments,
 * against a sandbox server and a scripted desktop billing service. A platform payment passes from
 * the billing service to IapManager, which relays the receipt to the purchase endpoint; the
 * payment stays in the owned list until the grant is confirmed. That list outlives a restart, so
 * several tests break the relay, create a new manager and watch the goods arrive. Tests that need
 * platform payments call StartPurchasing first and script the outcome before buying.
 */
#include "engine/objects/Application.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "features/store/business/IapManager.h"
#include "features/store/business/LocalBilling.h"
#include "features/store/business/StorePurchases.h"
#include "features/store/data/StorePorts.h"
#include "features/store/data/StoreService.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Store;

constexpr auto PurchaseEndpoint = StoreService::PurchaseEndpoint;

/// A signed-in user with platform purchasing started on the desktop billing service.
class Purchases : public ServerTest {
protected:
    Purchases() {
        AllowProblem("[IapManager]");
        // The script and the availability are static, so they are reset both here and in the
        // destructor to keep one test's settings out of the next.
        LocalBilling::ClearScript();
        LocalBilling::SetAvailable(std::nullopt);
        // As the app wires it: prices come from the running manager.
        StorePorts::DisplayPrice = [](const QString& iapCode) {
            // The manager is looked up on every call, so prices follow the new one after a
            // Restart. Without a manager the price is an empty string.
            const auto iap = IapManager::Instance();
            return iap ? iap->DisplayPriceString(iapCode) : QString();
        };
        Restart();
    }

    ~Purchases() override {
        StorePorts::DisplayPrice = {};
        LocalBilling::ClearScript();
        LocalBilling::SetAvailable(std::nullopt);
    }

    /// A new run of the app on the same data folder: a new billing service and manager.
    void Restart() {
        billing = std::make_shared<LocalBilling>();
        // The service has to be in place before the new manager is created and started. The data
        // folder is left alone, so payments still owned carry over.
        IapManager::Billing = billing;
        manager = IapManager::Create();
    }

    bool StartPurchasing() { return Await(manager->InitializePurchasingAsync()); }

    StoreItemPtr Item(const QString& storeType, const QString& itemId) {
        // The store is fetched anew on each call, so items from two calls are not the same
        // objects. An unknown id throws, which ends the test there instead of passing on a null
        // item.
        const StorePtr store = Await(StoreService::Instance()->FetchStore(storeType));
        for (const ProductPtr& product : store->GetAllProducts()) {
            for (const StoreItemPtr& item : product->StoreItems()) {
                if (item->Id() == itemId) {
                    return item;
                }
            }
        }
        throw std::runtime_error("No such store item");
    }

    StorePurchases::PurchaseResult Buy(const StoreItemPtr& item) {
        return Await(StorePurchases::PurchaseAsync(item, StoreService::PurchaseSourceStore), 200s);
    }

    // A running total for the test; callers note it beforehand and compare the difference.
    size_t Relays() { return sandbox.Requests(PurchaseEndpoint).size(); }

    QString profileId = SignInAs("DemoCollector");
    std::shared_ptr<LocalBilling> billing;
    SingletonRef<IapManager> manager;
};

TEST_F(Purchases, ACoinPurchaseDebitsAndAnswersTheCountThePriceAndTheRedemption) {
    const StoreItemPtr item = Item("store_front", "item-weekend-three");
    // Coins need no platform service, so this test buys without calling StartPurchasing.
    const StorePurchases::PurchaseResult result = Buy(item);
    ASSERT_TRUE(result.Success) << result.FailMessage.toStdString();
    EXPECT_EQ(result.Reason, FailReason::None);
    ASSERT_TRUE(result.Response);
    EXPECT_EQ(result.Response->PurchaseCount, 1);
    EXPECT_EQ(result.Response->CostData.Coins, 100);
    ASSERT_TRUE(result.Response->RedemptionData);
    EXPECT_EQ(result.Response->RedemptionData->PackInstanceIds->Count(), 3);
    // The whole body is compared: key order doesn't matter, but an additional key, such as a
    // receipt, would fail the test.
    EXPECT_EQ(sandbox.Requests(PurchaseEndpoint).back().Json(), boost::json::parse(R"({
        "platform": "android", "product_id": "product-weekend-offer", "store_item_id": "item-weekend-three",
        "category_id": "category-offers", "source": "store"})"));
}

TEST_F(Purchases, TheServerRefusesAnItemAtItsLimitWithoutAPlatformReason) {
    const StoreItemPtr gift = Item("store_front", "item-welcome-gift");
    ASSERT_TRUE(Buy(gift).Success);
    AllowProblem("cannot be bought again");
    const StorePurchases::PurchaseResult again = Buy(gift);
    EXPECT_FALSE(again.Success);
    // None is also the reason of a successful purchase, so Success has to be read first. Here it
    // means that the refusal came from the server, whose text arrives in FailMessage, and it maps
    // to the general code 0001-0001.
    EXPECT_EQ(again.Reason, FailReason::None);
    EXPECT_EQ(again.FailMessage, "This item cannot be bought again");
    EXPECT_EQ(PurchasingError::GetCode(again.Reason), "0001-0001");
}

TEST_F(Purchases, StartingTwiceAtOnceFetchesTheCodesOnceAndBothGetTheAnswer) {
    const size_t before = sandbox.Requests(StoreService::IapCodesEndpoint).size();
    const Task<bool> first = manager->InitializePurchasingAsync();
    // Called before the first task is awaited, so both calls overlap and have to share one request
    // for the codes.
    const Task<bool> second = manager->InitializePurchasingAsync();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(sandbox.Requests(StoreService::IapCodesEndpoint).size(), before + 1);
    EXPECT_EQ(manager->DisplayPriceString("vexlin.gems.small"), "$1.99");
}

/// A billing service whose start waits for the test to answer it.
struct SlowBilling : LocalBilling {
    using LocalBilling::Initialize;
    void Initialize(BillingListener* listener, const QStringList& /*productIds*/) override {
        // Only remembers the listener and never calls the base, so the start stays open until the
        // test answers through `asking`.
        asking = listener;
        ++starts;
    }
    BillingListener* asking = nullptr;
    int starts = 0;
};

TEST_F(Purchases, TheSettingSaysWhetherTheDeviceServiceIsAskedToStartAgain) {
    for (const bool again : {true, false}) {
        // The settings are written before the manager is created below, so each round of the loop
        // runs a fresh manager under its own value.
        UseSettings(SandboxSettings() +
                    QString("[Config]\nReinitializeIap = %1\n").arg(again ? "true" : "false"));
        const auto slow = std::make_shared<SlowBilling>();
        IapManager::Billing = slow;
        manager = IapManager::Create();

        // A call while the service is being asked: it joins that start, or is refused at once.
        const Task<bool> first = manager->InitializePurchasingAsync();
        ASSERT_TRUE(StepUntil([&] { return slow->asking != nullptr; }, 10s));
        const Task<bool> meanwhile = manager->InitializePurchasingAsync();
        // With the setting on, the second call waits along with the first; with it off, it has
        // already completed, with false.
        EXPECT_EQ(meanwhile.IsCompleted(), !again) << again;
        slow->asking->OnInitializeFailed(BillingInitFailure::PurchasingUnavailable, "not signed in");
        EXPECT_FALSE(Await(first));
        EXPECT_FALSE(Await(meanwhile));

        // After the failure: asked again, codes and all, or refused without a request.
        const size_t codes = sandbox.Requests(StoreService::IapCodesEndpoint).size();
        const Task<bool> later = manager->InitializePurchasingAsync();
        if (again) {
            // `asking` is still set from the first start, so the number of starts is what shows
            // that the service was asked a second time.
            ASSERT_TRUE(StepUntil([&] { return slow->starts == 2; }, 10s));
            slow->asking->OnInitialized();
        }
        EXPECT_EQ(Await(later), again);
        EXPECT_EQ(sandbox.Requests(StoreService::IapCodesEndpoint).size(), codes + (again ? 1 : 0)) << again;
    }
}

TEST_F(Purchases, TheDesktopServiceAnswersItsStartAfterTheCallButWithinTheFrame) {
    // Notes which answer came.
    struct Listener : BillingListener {
        void OnInitialized() override { answers.append("initialized"); }
        void OnInitializeFailed(BillingInitFailure, const QString& message) override {
            answers.append(message);
        }
        PurchaseProcessingResult ProcessPurchase(const BillingProductPtr&) override {
            return PurchaseProcessingResult::Complete;
        }
        void OnPurchaseFailed(const BillingProductPtr&, BillingPurchaseFailure, const QString&) override {}
        QStringList answers;
    } listener;
    const std::int64_t frame = Clock::FrameCount();

    billing->Initialize(&listener, {"vexlin.gems.small"});
    // No answer may arrive inside the call itself, so a caller can finish its own setup first.
    // Settle then delivers it, and the unchanged frame count shows that no frame had to pass.
    EXPECT_TRUE(listener.answers.isEmpty());
    Settle();

    ASSERT_EQ(listener.answers, QStringList{"initialized"});
    EXPECT_EQ(Clock::FrameCount(), frame);
    EXPECT_EQ(billing->Product("vexlin.gems.small")->metadata.localizedPriceString, "$1.99");
}

TEST_F(Purchases, WithoutBillingPricesAreUnknownAndTheReasonIsKept) {
    LocalBilling::SetAvailable(false);
    EXPECT_FALSE(StartPurchasing());
    // The reason remains readable on the manager after the failed start, and the popup text is
    // chosen from it.
    EXPECT_EQ(manager->InitializeFailureReason(), InitFailureReason::PurchasingUnavailable);
    EXPECT_EQ(Item("currency", "product-gems-100-item")->Data().CurrencyCost.Price(), "");
    EXPECT_EQ(
        PurchasingError::GetIapNotInitializedPopupMessage(InitFailureReason::PurchasingUnavailable),
        "Purchases aren't available on this device. Check that you're signed in to your device's store.");
}

TEST_F(Purchases, APaidReceiptIsRelayedWithItsTokenAndConfirmedOnceGranted) {
    ASSERT_TRUE(StartPurchasing());
    LocalBilling::Script(LocalBilling::Outcome::Succeed);
    const StorePurchases::PurchaseResult result = Buy(Item("currency", "product-gems-100-item"));
    ASSERT_TRUE(result.Success) << result.FailMessage.toStdString();
    ASSERT_TRUE(result.Receipt);
    // The relayed receipt is compared with the one handed to the caller, so both must carry the
    // same purchase and order ids.
    const auto receipt = sandbox.Requests(PurchaseEndpoint).back().Json().at("receipt").as_object();
    EXPECT_EQ(receipt.at("product_id"), "vexlin.gems.small");
    EXPECT_EQ(receipt.at("purchase_id").as_string(), result.Receipt->PurchaseId.toStdString());
    EXPECT_EQ(receipt.at("order_id").as_string(), result.Receipt->OrderId.toStdString());
    EXPECT_EQ(receipt.at("version"), 2);
    EXPECT_TRUE(result.Receipt->OrderId.startsWith("GPA."));
    EXPECT_EQ(result.Response->RedemptionData->Gems, 100);
    // The grant was confirmed to the platform and the relay is closed; a payment still listed here
    // would be redeemed again at the next start.
    EXPECT_TRUE(LocalBilling::LoadOwned().isEmpty());
    EXPECT_FALSE(manager->FindRelay("vexlin.gems.small"));
}

TEST_F(Purchases, PlatformRefusalsEndWithTheirReasonAndSendNothing) {
    ASSERT_TRUE(StartPurchasing());
    const StoreItemPtr item = Item("currency", "product-gems-100-item");
    // Noted before the refusals, because a declined or cancelled payment has no receipt and must
    // not reach the server.
    const size_t before = Relays();
    const std::tuple<LocalBilling::Outcome, FailReason, QString> cases[] = {
        {LocalBilling::Outcome::Decline, FailReason::PaymentDeclined, "0001-0008"},
        {LocalBilling::Outcome::Cancel, FailReason::UserCancelled, "0001-0010"},
    };
    for (const auto& [outcome, reason, code] : cases) {
        LocalBilling::Script(outcome);
        const StorePurchases::PurchaseResult result = Buy(item);
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.Reason, reason);
        EXPECT_EQ(PurchasingError::GetCode(result.Reason), code);
    }
    EXPECT_EQ(Relays(), before);
    EXPECT_FALSE(manager->FindRelay("vexlin.gems.small"));

    const StoreItemPtr unknown = Item("currency", "product-gems-50-item");
    // Withdraws the platform product behind the 50 gem item, so this purchase ends without any
    // scripted outcome.
    billing->Product("vexlin.gems.starter")->availableToPurchase = false;
    EXPECT_EQ(Buy(unknown).Reason, FailReason::IapProductUnavailable);
    LocalBilling::Script(LocalBilling::Outcome::Succeed);
    // The same item that was declined and cancelled above can still be bought, so a refusal leaves
    // nothing behind that blocks it.
    EXPECT_TRUE(Buy(item).Success);
}

TEST_F(Purchases, ASilentPlatformTimesOutAfterFocusedSecondsAndALateReceiptIsStillRedeemed) {
    ASSERT_TRUE(StartPurchasing());
    const StoreItemPtr item = Item("currency", "product-gems-100-item");
    int lateGrants = 0;
    IapManager::LatePurchaseRedeemed.Add(manager.Get(), [&](const QString&, const Value&) { ++lateGrants; });

    // The platform answers only after 150 seconds. The 70 seconds spent out of focus are shorter
    // than that, so a purchase completed by then could only have timed out, and the time-out must
    // not count unfocused time.
    LocalBilling::Script(LocalBilling::Outcome::Late, Seconds(150));
    Application::SetFocused(false);
    const Task<StorePurchases::PurchaseResult> buying = StorePurchases::PurchaseAsync(item, "store");
    StepTime(Seconds(70));
    EXPECT_FALSE(buying.IsCompleted());
    Application::SetFocused(true);
    const StorePurchases::PurchaseResult result = Await(buying, 200s);
    EXPECT_EQ(result.Reason, FailReason::TimedOut);
    EXPECT_FALSE(manager->Initialized());
    // Taken after the time-out, so the one additional relay below belongs to the late receipt. It
    // is reported through LatePurchaseRedeemed, since the purchase that started it has already
    // ended with TimedOut.
    const size_t before = Relays();

    ASSERT_TRUE(StepUntil([&] { return lateGrants == 1; }, 120s));
    EXPECT_EQ(Relays(), before + 1);
    EXPECT_TRUE(LocalBilling::LoadOwned().isEmpty());
}

TEST_F(Purchases, GoodsPaidBeforeALostRelayArriveOnceAfterARestart) {
    ASSERT_TRUE(StartPurchasing());
    LocalBilling::Script(LocalBilling::Outcome::Succeed);
    // The platform has taken the payment by the time the relay is lost, so the purchase fails for
    // the caller while the payment stays owned.
    sandbox.DropNext(PurchaseEndpoint);
    const StorePurchases::PurchaseResult lost = Buy(Item("currency", "product-gems-550-item"));
    EXPECT_FALSE(lost.Success);
    ASSERT_EQ(LocalBilling::LoadOwned().size(), 1);

    Restart();
    int grants = 0;
    // Added before purchasing starts, because the start is what brings the owned payment back.
    // Summing the gems instead of counting calls checks the amount too: a double grant would give
    // 1100.
    IapManager::LatePurchaseRedeemed.Add(manager.Get(), [&](const QString&, const Value& data) {
        grants += data["redemption_response"]["gems"].To<int>();
    });
    ASSERT_TRUE(StartPurchasing());
    ASSERT_TRUE(StepUntil([&] { return grants == 550; }));
    EXPECT_TRUE(LocalBilling::LoadOwned().isEmpty());

    Restart();
    ASSERT_TRUE(StartPurchasing());
    StepFrames(10);
    EXPECT_EQ(grants, 550);
}

TEST_F(Purchases, AReceiptThatWasGrantedAlreadyIsConfirmedWithoutASecondGrant) {
    ASSERT_TRUE(StartPurchasing());
    LocalBilling::Script(LocalBilling::Outcome::Succeed);
    AllowProblem("Failed to parse");
    // Unlike a dropped request, a garbled answer means that the server has done its part: the gems
    // are granted, but the client can't read that and keeps the payment.
    sandbox.GarbleNext(PurchaseEndpoint);
    EXPECT_FALSE(Buy(Item("currency", "product-gems-550-item")).Success);
    ASSERT_EQ(LocalBilling::LoadOwned().size(), 1);

    Restart();
    AllowProblem("purchase_already_granted");
    ASSERT_TRUE(StartPurchasing());
    // The server's refusal as already granted has to count as settled. Otherwise the payment would
    // stay owned and be relayed again at each start.
    ASSERT_TRUE(StepUntil([] { return LocalBilling::LoadOwned().isEmpty(); }));
    EXPECT_FALSE(manager->FindRelay("vexlin.gems.large"));
}

} // namespace
} // namespace Vexlin::Testing
