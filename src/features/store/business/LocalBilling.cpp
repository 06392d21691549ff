/*
 * Plays the part of a billing service inside the app: it answers initialisation, sells products
 * priced in the settings and keeps paid purchases in a file until they are confirmed. Requests
 * return at once and their coroutines answer the listener or callback later. A purchase takes its
 * outcome from the scripted queue, or from the payment sheet when the queue is empty, and ends in
 * a delivery, a failure or silence. The script and the availability override are static, so all
 * instances share them, while the listener, the products and the state belong to one instance.
 * Initialize with a listener has to come before any purchase.
 */
#include "features/store/business/LocalBilling.h"

#include "core/config/ConfigManager.h"
#include "engine/events/OwnedCallback.h"
#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "engine/text/Guid.h"
#include "engine/time/Clock.h"
#include "features/store/data/PurchaseReceipts.h"
#include "features/store/data/StorePorts.h"
#include "platform/storage/DataFolder.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSaveFile>

namespace Vexlin::Store {
namespace {

constexpr auto Currency = "USD";
constexpr auto PriceSeparator = '=';

/// The stand-in's own order numbers look like the real service's.
QString NewOrderId() {
    // Sixteen characters of the dashless id follow the five fixed ones, which makes an order
    // number of 21 characters.
    return "GPA.3" + NewGuid().remove('-').left(16).toUpper();
}

/// A purchase token that the back end can tell from a made-up one: "<id>.<signature>", signed over the
/// product, the order and the id with the key that the service shares with the back end.
QString SignedPurchaseToken(const QString& productId, const QString& orderId) {
    const QString id = NewGuid();
    const QByteArray key = ConfigManager::Get(ConfigSection::Store, "ReceiptKey", QString()).toLatin1();
    // The line breaks keep the three parts apart: without them the product "ab" with the order "c"
    // would sign the same text as "a" with "bc". A verifier has to join the parts in this same
    // order.
    const QString signedText = productId + '\n' + orderId + '\n' + id;
    const QByteArray signature =
        QMessageAuthenticationCode::hash(signedText.toUtf8(), key, QCryptographicHash::Sha256);
    // The 32 bytes of a SHA-256 signature become 43 characters here. The URL-safe alphabet
    // contains no dot, so the last dot in the token marks where the signature starts.
    return id + '.' + signature.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

void LocalBilling::Script(Outcome outcome, Seconds lateBy) {
    // Answers are used up first in, first out, one for each InitiatePurchase call.
    script.enqueue({outcome, lateBy});
}

void LocalBilling::ClearScript() {
    script.clear();
}

void LocalBilling::SetAvailable(std::optional<bool> available) {
    availableOverride = available;
}

bool LocalBilling::IsAvailable() {
    // An override set by SetAvailable wins over the setting; passing nullopt there gives the
    // decision back to the setting, which counts as true when absent.
    return availableOverride.value_or(ConfigManager::Get(ConfigSection::Store, "BillingAvailable", true));
}

QList<BillingProductPtr> LocalBilling::Catalogue(const QStringList& productIds) {
    QHash<QString, double> prices;
    for (const QString& entry : ConfigManager::GetArray<QString>(ConfigSection::Store, "BillingPrices")) {
        const qsizetype at = entry.indexOf(PriceSeparator);
        // Entries without a separator or with nothing before it are skipped. "gems_small=4.99" has
        // the separator at 10, so the code is "gems_small" and the price 4.99. A code that is
        // listed twice keeps its last price.
        if (at > 0) {
            prices.insert(entry.left(at).trimmed(), entry.mid(at + 1).toDouble());
        }
    }
    QList<BillingProductPtr> catalogue;
    for (const QString& id : productIds) {
        auto product = std::make_shared<BillingProduct>();
        product->id = id;
        // A product without a price entry still appears in the catalogue, marked as not for sale
        // and shown as "$0.00", so the result has one product for each requested id, in the same
        // order.
        product->availableToPurchase = prices.contains(id);
        const double price = prices.value(id);
        product->metadata = {"$" + QString::number(price, 'f', 2), price, Currency, id, {}};
        catalogue.append(product);
    }
    return catalogue;
}

void LocalBilling::Initialize(BillingListener* newListener, const QStringList& consumableProductIds) {
    // The listener is kept as a plain pointer and called in later frames, so it has to outlive
    // this object's pending answers.
    listener = newListener;
    AnswerInitialize(consumableProductIds);
}

Task<> LocalBilling::AnswerInitialize(QStringList productIds) {
    // Never inside the caller's call, as a device's service answers; but within the frame, since start-up's
    // base step waits for this answer and a frame more would hold the first screen back by as much.
    co_await Yield();
    if (!IsAvailable()) {
        listener->OnInitializeFailed(BillingInitFailure::PurchasingUnavailable, "Billing is not available");
        co_return;
    }
    products = Catalogue(productIds);
    // This also holds for an empty list, so a call without product ids ends as "no products
    // available" too.
    if (std::ranges::none_of(products,
                             [](const BillingProductPtr& product) { return product->availableToPurchase; })) {
        listener->OnInitializeFailed(BillingInitFailure::NoProductsAvailable, "No product is on sale");
        co_return;
    }
    // The listener hears that billing is ready before any old purchase reaches it; RedeliverOwned
    // waits one more frame on top of that.
    listener->OnInitialized();
    RedeliverOwned();
}

Task<> LocalBilling::RedeliverOwned() {
    co_await NextFrame();
    // The loop runs over its own copy of the list, so a confirmation that rewrites the file
    // meanwhile does not disturb it. Purchases of products outside the current catalogue are
    // passed over and stay in the file.
    for (const OwnedPurchase& owned : LoadOwned()) {
        if (const BillingProductPtr product = Product(owned.ProductId)) {
            product->receipt = ReceiptOf(owned);
            listener->ProcessPurchase(product);
        }
    }
}

BillingProductPtr LocalBilling::Product(const QString& productId) const {
    for (const BillingProductPtr& product : products) {
        if (product->id == productId) {
            return product;
        }
    }
    return nullptr;
}

void LocalBilling::InitiatePurchase(const BillingProductPtr& product) {
    // The scripted answer is taken during the call and not a frame later, so several purchases
    // started together get their answers in the order of the calls.
    const Scripted next = script.isEmpty() ? Scripted{Outcome::Sheet, Seconds(0)} : script.dequeue();
    RunPurchase(product, next);
}

Task<> LocalBilling::RunPurchase(BillingProductPtr product, Scripted scripted) {
    co_await NextFrame();
    if (!IsAvailable()) {
        Fail(product, BillingPurchaseFailure::PurchasingUnavailable, "Billing is not available");
        co_return;
    }
    const QList<OwnedPurchase> owned = LoadOwned();
    // ConfirmPendingPurchase finds entries by product id alone, so two open purchases of one
    // product would be confirmed together. A new one is therefore refused until the first is
    // confirmed.
    if (std::ranges::any_of(owned,
                            [&](const OwnedPurchase& kept) { return kept.ProductId == product->id; })) {
        Fail(product, BillingPurchaseFailure::ExistingPurchasePending,
             "An earlier purchase of this product waits to be confirmed");
        co_return;
    }
    switch (scripted.outcome) {
    case Outcome::Sheet:
        ShowSheet(product);
        break;
    case Outcome::Succeed:
        Deliver(product);
        break;
    case Outcome::Decline:
        Fail(product, BillingPurchaseFailure::PaymentDeclined, "The payment was declined");
        break;
    case Outcome::Cancel:
        Fail(product, BillingPurchaseFailure::UserCancelled, "The user cancelled the payment");
        break;
    // The listener hears nothing and nothing is stored, which lets a caller's handling of a
    // missing answer be tried.
    case Outcome::Silent:
        break;
    case Outcome::Late:
        // With a lateBy of 5 seconds the purchase is paid, stored and reported five seconds after
        // the checks above.
        co_await Delay(scripted.lateBy);
        Deliver(product);
        break;
    }
}

void LocalBilling::ShowSheet(const BillingProductPtr& product) {
    // The sheet is reached through a port that may be unset; the purchase then fails at once, so
    // the caller is not left waiting.
    if (!StorePorts::ShowPaymentSheet) {
        Fail(product, BillingPurchaseFailure::PurchasingUnavailable, "The payment sheet cannot be shown");
        return;
    }
    // Both callbacks hold their own copy of the product pointer, so the product lives on until the
    // sheet has answered, even though the parameter is a reference.
    StorePorts::ShowPaymentSheet(
        product->metadata.localizedPriceString, OwnedCallback<>(this, [this, product] { Deliver(product); }),
        OwnedCallback<>(this, [this, product] {
            Fail(product, BillingPurchaseFailure::UserCancelled, "The user cancelled the payment");
        }));
}

QString LocalBilling::ReceiptOf(const OwnedPurchase& purchase) {
    GooglePlayReceiptData data;
    data.packageName = PackageName;
    data.productId = purchase.ProductId;
    data.purchaseTime = QString::number(purchase.PurchaseTime);
    data.purchaseState = "0";
    data.purchaseToken = purchase.PurchaseToken;
    data.orderId = purchase.OrderId;
    // The receipt is JSON nested as text: the purchase data is a string inside the payload, and
    // the payload is a string inside the receipt. A reader has to parse three times to reach the
    // token.
    const GooglePlayReceiptPayload payload{.json = ToJson(data), .signature = "local"};
    const PemblePurchaseReceipt receipt{
        .Store = "GooglePlay", .TransactionID = purchase.OrderId, .Payload = ToJson(payload)};
    return ToJson(receipt);
}

void LocalBilling::Deliver(const BillingProductPtr& product) {
    const QString orderId = NewOrderId();
    const OwnedPurchase purchase{.ProductId = product->id,
                                 .PurchaseToken = SignedPurchaseToken(product->id, orderId),
                                 .OrderId = orderId,
                                 .PurchaseTime = Clock::UtcNow().ToUnixMilliseconds()};
    // Paid: the purchase is the user's from now on, whatever the app does next.
    QList<OwnedPurchase> owned = LoadOwned();
    owned.append(purchase);
    SaveOwned(owned);
    // ProcessPurchase gets only the product, so the receipt has to be on it before the call.
    product->receipt = ReceiptOf(purchase);
    // A listener that finishes on the spot has its purchase confirmed here. With any other result
    // the entry stays in the file until ConfirmPendingPurchase is called.
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void LocalBilling::Fail(const BillingProductPtr& product, BillingPurchaseFailure reason,
                        const QString& message) {
    listener->OnPurchaseFailed(product, reason, message);
}

void LocalBilling::ConfirmPendingPurchase(const BillingProductPtr& product) {
    if (!product) {
        return;
    }
    QList<OwnedPurchase> owned = LoadOwned();
    // Confirming a product that has no open purchase removes nothing, so a repeated confirmation
    // does no harm.
    owned.removeIf([&](const OwnedPurchase& kept) { return kept.ProductId == product->id; });
    SaveOwned(owned);
}

void LocalBilling::FetchAdditionalProducts(const QStringList& productIds, std::function<void()> onSuccess,
                                           std::function<void(BillingInitFailure, QString)> onFailure) {
    AnswerFetch(productIds, std::move(onSuccess), std::move(onFailure));
}

Task<> LocalBilling::AnswerFetch(QStringList productIds, std::function<void()> onSuccess,
                                 std::function<void(BillingInitFailure, QString)> onFailure) {
    co_await NextFrame();
    if (!IsAvailable()) {
        onFailure(BillingInitFailure::PurchasingUnavailable, "Billing is not available");
        co_return;
    }
    for (const BillingProductPtr& fetched : Catalogue(productIds)) {
        // Known products are updated in place and not replaced, so pointers held elsewhere see the
        // new price and a receipt already on the product is kept.
        if (const BillingProductPtr known = Product(fetched->id)) {
            known->availableToPurchase = fetched->availableToPurchase;
            known->metadata = fetched->metadata;
        } else {
            products.append(fetched);
        }
    }
    onSuccess();
}

void LocalBilling::Initialize(std::function<void()> done) {
    // The state changes within the call, so a caller that asks right afterwards already sees that
    // initialisation is under way.
    state = State::Initializing;
    AnswerOnlineServices(std::move(done));
}

Task<> LocalBilling::AnswerOnlineServices(std::function<void()> done) {
    co_await NextFrame();
    // Set before the callback, so that code run by done() finds the services initialised.
    state = State::Initialized;
    done();
}

QList<LocalBilling::OwnedPurchase> LocalBilling::LoadOwned() {
    QFile file(DataFolder::File(PurchasesFile));
    // A file that cannot be opened, as before the first purchase, means that nothing is owned;
    // content that does not parse gives an empty list as well.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return TryFromJson<QList<OwnedPurchase>>(file.readAll()).value_or(QList<OwnedPurchase>());
}

void LocalBilling::SaveOwned(const QList<OwnedPurchase>& owned) {
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so an
    // interrupted write leaves the earlier list of purchases whole.
    QSaveFile file(DataFolder::File(PurchasesFile));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ToJsonBytes(owned));
        file.commit();
    }
}

} // namespace Vexlin::Store
