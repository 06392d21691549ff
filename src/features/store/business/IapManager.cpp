/*
 * Starts the billing service, refreshes it when needed and carries each purchase from request to
 * receipt. The service answers through callbacks, and two stored completions turn these into
 * awaitable results: startupTCS for a start or refresh, purchaseTCS for the purchase in progress.
 * Callbacks copy a completion, clear the field and only then complete it, so code resumed by the
 * result finds the field free. Purchases are answered as pending and confirmed later through
 * ConfirmPendingPurchase, while relay entries are kept in the player preferences by product code.
 */
#include "features/store/business/IapManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/events/OwnedCallback.h"
#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "features/store/data/PurchaseReceipts.h"
#include "features/store/data/StoreService.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vexlin::Store {
namespace {

// Used when the configuration sets no PendingRefreshedProductsRequestLimit.
constexpr int DefaultRefreshRequestLimit = 10;

bool ReinitializeIap() {
    // Only Android devices refuse to retry a failed start; this build runs on none.
    return ConfigManager::Get(ConfigSection::Config, "ReinitializeIap", true);
}

} // namespace

void IapManager::Log(const QString& message) {
    VELog::Log(PurchasingError::LogPrefix + message, VETag::VETAG_IAP);
}

void IapManager::LogWarning(const QString& message) {
    VELog::LogWarning(PurchasingError::LogPrefix + message, VETag::VETAG_IAP);
}

void IapManager::LogError(const QString& message) {
    VELog::LogError(PurchasingError::LogPrefix + message, VETag::VETAG_IAP);
}

// The switch has no default, so a value outside the listed cases also ends as Unknown.
InitFailureReason IapManager::MapInitFailure(BillingInitFailure reason) {
    switch (reason) {
    case BillingInitFailure::PurchasingUnavailable:
        return InitFailureReason::PurchasingUnavailable;
    case BillingInitFailure::NoProductsAvailable:
        return InitFailureReason::NoProductsAvailable;
    case BillingInitFailure::AppNotKnown:
        return InitFailureReason::AppNotKnown;
    case BillingInitFailure::Unknown:
        break;
    }
    return InitFailureReason::Unknown;
}

// Returns at once if ready, refreshes a service that started before, joins a start already
// running, or begins a new one. The result of a new start comes from OnInitialized or
// OnInitializeFailed, which complete the task awaited at the end.
Task<bool> IapManager::InitializePurchasingAsync() {
    if (Initialized()) {
        co_return true;
    }
    // ResetInitialization leaves billingReady set, so a restart after it goes through a product
    // refresh and not through Billing->Initialize again.
    if (billingReady) {
        co_return co_await ReinitializeAsync();
    }
    // Where the device's service may not be asked twice, a call while it is being asked is refused like one
    // after it failed; a call while the codes are fetched joins that start.
    if (wasInitCalled && !ReinitializeIap()) {
        co_return false;
    }
    if (startupTCS) {
        const Task<bool> running = startupTCS->GetTask();
        co_return co_await running;
    }
    // The local copy outlives the field: callbacks clear startupTCS, but this call still awaits
    // the same completion, even when the service answers before Initialize returns.
    const TaskCompletionSource<bool> started;
    startupTCS = started;
    // Refreshes take their numbers from ++refreshAttempt; 0 marks a start that is not a refresh.
    startupAttempt = 0;
    const auto codes = co_await StoreService::Instance()->FetchIapCodesAsync();
    if (!codes) {
        // This path does not set wasInitCalled, so a failed fetch of the codes does not by itself
        // block later calls where ReinitializeIap() is false.
        initializeFailureReason = InitFailureReason::NoIapCodes;
        startupTCS.reset();
        started.TrySetResult(false);
        co_return false;
    }
    QStringList productIds;
    for (const InAppPurchaseData& code : *codes) {
        productIds.append(code.Code);
    }
    wasInitCalled = true;
    try {
        if (!Billing) {
            // Thrown so that a missing service takes the same path as one that throws: the reason
            // is stored, the field cleared and the waiters told false.
            throw std::runtime_error("No billing service");
        }
        Billing->Initialize(this, productIds);
    } catch (const std::exception& error) {
        LogError(QString("Initialization failed! Exception=%1").arg(error.what()));
        initializeFailureReason = InitFailureReason::Unknown;
        startupTCS.reset();
        started.TrySetResult(false);
        co_return false;
    }
    co_return co_await started.GetTask();
}

void IapManager::OnInitialized() {
    billingReady = true;
    initializeFailureReason.reset();
    if (startupTCS) {
        const TaskCompletionSource<bool> started = *startupTCS;
        startupTCS.reset();
        started.TrySetResult(true);
    }
}

// Also reached from ReinitializeAsync when the current refresh fails; billingReady is left as it
// was.
void IapManager::OnInitializeFailed(BillingInitFailure reason, const QString& message) {
    LogError(QString("Initialization failed! reason=%1 message=%2").arg(EnumName(reason), message));
    initializeFailureReason = MapInitFailure(reason);
    if (startupTCS) {
        const TaskCompletionSource<bool> started = *startupTCS;
        startupTCS.reset();
        started.TrySetResult(false);
    }
}

// Marks the products as due for a refresh and discards the success of an earlier one.
// HandlePurchaseFailed calls this when purchasing has become unavailable.
void IapManager::ResetInitialization(InitFailureReason reason) {
    refreshProducts = true;
    productsRefreshed = false;
    initializeFailureReason = reason;
}

// Refreshes the products of a service that has already started. Each wait lasts at most
// RefreshWaitMilliseconds, but the request itself is not withdrawn; a success that comes later is
// kept in productsRefreshed for the next call to use.
Task<bool> IapManager::ReinitializeAsync() {
    // An attempt is under way, so wait for it rather than ask again. If it fails or takes too
    // long, this call goes on to the checks below and may send its own request.
    if (startupTCS && !startupTCS->IsCompleted() && !productsRefreshed) {
        const Task<bool> running = startupTCS->GetTask();
        co_await WhenAny(running, Delay(std::chrono::milliseconds(RefreshWaitMilliseconds)));
        if (running.IsSucceeded() && running.Result()) {
            co_return true;
        }
    }
    // A late answer to an earlier request has already refreshed the products, so no new request is
    // needed.
    if (productsRefreshed) {
        startupTCS.reset();
        refreshProducts = false;
        productsRefreshed = false;
        initializeFailureReason.reset();
        co_return true;
    }
    // The count covers requests still without an answer: a success sets it to 0, a failure lowers
    // it by one. With a limit of 10, ten silent requests make the next call that gets here return
    // false.
    const int limit = ConfigManager::Get(ConfigSection::Config, "PendingRefreshedProductsRequestLimit",
                                         DefaultRefreshRequestLimit);
    if (pendingRefreshedProductsRequestCount >= limit) {
        co_return false;
    }
    const TaskCompletionSource<bool> refreshed;
    const int attempt = ++refreshAttempt;
    startupTCS = refreshed;
    startupAttempt = attempt;
    ++pendingRefreshedProductsRequestCount;
    // Answers may arrive after this attempt has timed out or a newer one has taken startupTCS.
    // Comparing numbers tells the callbacks whether the field is still theirs.
    const auto isThisAttempt = [this, attempt] { return startupTCS && startupAttempt == attempt; };
    QStringList productIds;
    for (const BillingProductPtr& product : Billing->Products()) {
        productIds.append(product->id);
    }
    try {
        Billing->FetchAdditionalProducts(
            productIds,
            OwnedCallback<>(this,
                            [this, isThisAttempt] {
                                // Recorded before the check so that a late success is not lost;
                                // for the current attempt the flag is cleared again just below. It
                                // stays false if refreshProducts has been cleared in the meantime.
                                productsRefreshed = refreshProducts;
                                pendingRefreshedProductsRequestCount = 0;
                                if (isThisAttempt()) {
                                    refreshProducts = false;
                                    productsRefreshed = false;
                                    initializeFailureReason.reset();
                                    const TaskCompletionSource<bool> done = *startupTCS;
                                    startupTCS.reset();
                                    done.TrySetResult(true);
                                }
                            }),
            OwnedCallback<BillingInitFailure, const QString&>(
                this, [this, isThisAttempt](BillingInitFailure reason, const QString& message) {
                    // A success may have set the count to 0 while this request was open; the test
                    // keeps it from going negative.
                    if (pendingRefreshedProductsRequestCount > 0) {
                        --pendingRefreshedProductsRequestCount;
                    }
                    if (isThisAttempt()) {
                        OnInitializeFailed(reason, message);
                    } else {
                        // A late failure is only logged, because passing it to OnInitializeFailed
                        // could fail a newer attempt.
                        LogWarning(QString("Reinitialization failed! failReason=%1 failMsg=%2")
                                       .arg(EnumName(reason), message));
                    }
                }));
    } catch (const std::exception& error) {
        if (pendingRefreshedProductsRequestCount > 0) {
            --pendingRefreshedProductsRequestCount;
        }
        LogError(QString("Reinitialization failed! Exception=%1").arg(error.what()));
        initializeFailureReason = InitFailureReason::Unknown;
        startupTCS.reset();
        refreshed.TrySetResult(false);
        co_return false;
    }
    // The service may answer during the call above, in which case a callback has already cleared
    // the field.
    if (!startupTCS) {
        co_return Initialized();
    }
    const Task<bool> running = refreshed.GetTask();
    co_await WhenAny(running, Delay(std::chrono::milliseconds(RefreshWaitMilliseconds)));
    // On a timeout the field is freed so that the next call can start its own attempt; the
    // completion of a newer attempt is left in place.
    if (isThisAttempt()) {
        startupTCS.reset();
    }
    // False as well when the delay ended before the refresh did.
    co_return running.IsSucceeded() && running.Result();
}

// An empty code gives null silently; a call before initialization or an unknown code gives null
// with a logged error. The getters below turn null into 0 or an empty string.
BillingProductPtr IapManager::GetProduct(const QString& iapCode) const {
    if (iapCode.isEmpty()) {
        return nullptr;
    }
    if (!Initialized()) {
        LogError("Could not find product with iapCode=" + iapCode + ". IapManager not initialized!");
        return nullptr;
    }
    BillingProductPtr product = Billing->Product(iapCode);
    if (!product) {
        LogError("Could not find product with iapCode=" + iapCode);
    }
    return product;
}

QString IapManager::DisplayPriceString(const QString& iapCode) const {
    // Views ask for prices before purchasing is ready; only a ready service is asked, quietly.
    if (iapCode.isEmpty() || !Initialized()) {
        return {};
    }
    const BillingProductPtr product = GetProduct(iapCode);
    return product ? product->metadata.localizedPriceString : QString();
}

double IapManager::PriceValue(const QString& iapCode) const {
    const BillingProductPtr product = GetProduct(iapCode);
    return product ? product->metadata.localizedPrice : 0;
}

QString IapManager::GetIsoCurrencyCode(const QString& iapCode) const {
    const BillingProductPtr product = GetProduct(iapCode);
    return product ? product->metadata.isoCurrencyCode : QString();
}

QString IapManager::GetTitle(const QString& iapCode) const {
    const BillingProductPtr product = GetProduct(iapCode);
    return product ? product->metadata.localizedTitle : QString();
}

QString IapManager::GetDescription(const QString& iapCode) const {
    const BillingProductPtr product = GetProduct(iapCode);
    return product ? product->metadata.localizedDescription : QString();
}

void IapManager::OnTransactionsRestored(bool result, const QString& error) {
    if (!result) {
        LogError("Failed to restoration the transaction! error=" + error);
    }
}

// An empty optional is not a reported failure: it means that a completion is still open although
// its purchase is no longer current. Otherwise the result is a failure with its reason, or the
// receipt handed over by ProcessPurchase.
Task<std::optional<IapCbData>> IapManager::InitiatePurchaseAsync(QString uuid, QString iapCode) {
    Log("Purchasing...");
    if (!Initialized()) {
        co_return IapCbData::GenerateFailed(FailReason::PurchasingUnavailable,
                                            "IapManager is not yet initialized!");
    }
    if (currentPurchase) {
        co_return IapCbData::GenerateFailed(FailReason::ExistingPurchasePending,
                                            "IapManager is already busy processing purchases!");
    }
    if (purchaseTCS) {
        co_return std::nullopt;
    }
    const TaskCompletionSource<std::optional<IapCbData>> purchased;
    purchaseTCS = purchased;
    currentPurchase = CurrentPurchase{uuid, GetProduct(iapCode)};
    currentAbandoned = false;
    if (!currentPurchase->product || !currentPurchase->product->availableToPurchase) {
        // Both fields have to be cleared, or the next purchase would be turned away as if this one
        // were still running.
        currentPurchase.reset();
        purchaseTCS.reset();
        co_return IapCbData::GenerateFailed(FailReason::IapProductUnavailable,
                                            "IapManager failed to get product available for purchase!");
    }
    QString thrown;
    try {
        Billing->InitiatePurchase(currentPurchase->product);
    } catch (const std::exception& error) {
        thrown = error.what();
        LogError("Caught purchase exception: " + thrown);
    }
    if (!thrown.isEmpty()) {
        // The service may have reported the failure through its callback as well as thrown.
        // Waiting for the end of the frame lets that callback go first; if the purchase is still
        // current after it, it is failed here, so that the task awaited below gets a result.
        co_await EndOfFrame();
        if (currentPurchase) {
            LogError("Failed to purchase a product due to exception: " + thrown);
            HandlePurchaseFailed(currentPurchase->product, FailReason::Unknown, thrown);
        }
    }
    co_return co_await purchased.GetTask();
}

// Gives the receipt's data or a ready-made failure. The verified event is sent once the store's
// format has been read, whether or not a caller is waiting for the purchase.
std::variant<ReceiptData, IapCbData> IapManager::ReadReceipt(const BillingProductPtr& product,
                                                             const QString& uuid) {
    const auto receipt =
        product ? TryFromJson<PemblePurchaseReceipt>(product->receipt.toUtf8()) : std::nullopt;
    if (!receipt) {
        return IapCbData::GenerateFailed(FailReason::InvalidStorePlatform,
                                         "ProcessPurchase : IapManager could not read the purchase receipt");
    }
    const BillingProductMetadata metadata = product->metadata;
    const auto verified = [&](const QString& purchaseData, const QString& signature) {
        AnalyticsManager::ImmediateTrackEventMetadata("iap.verified",
                                                      {{"transaction_id", receipt->TransactionID},
                                                       {"step_num", "1"},
                                                       {"successful", "true"},
                                                       {"pemble_error", "None"},
                                                       {"drovel_error", ""}});
        AnalyticsManager::Iap(
            receipt->TransactionID, product->id, 1,
            IapReport{uuid, metadata.localizedPrice, metadata.isoCurrencyCode, {}, purchaseData, signature});
    };
    if (receipt->Store == APPLE_APP_STORE) {
        verified({}, {});
        // For the App Store the transaction ID stands where Google Play's purchase token goes, and
        // the place of the order ID stays empty.
        return ReceiptData{receipt->TransactionID, receipt->Payload, {}};
    }
    if (receipt->Store == GOOGLE_PLAY_STORE) {
        const auto google = GooglePlayReceiptData::FromPayload(receipt->Payload);
        if (!google) {
            return IapCbData::GenerateFailed(
                FailReason::InvalidStorePlatform,
                "ProcessPurchase : IapManager could not read the Google Play payload");
        }
        verified(google->receiptPayload.json, google->receiptPayload.signature);
        return ReceiptData{google->purchaseToken, receipt->Payload, google->orderId};
    }
    // Only the store is named: the receipt itself goes to no log line or popup.
    return IapCbData::GenerateFailed(
        FailReason::InvalidStorePlatform,
        "ProcessPurchase : IapManager failed purchase processing due to invalid store! store=" +
            receipt->Store);
}

// Handles both the purchase that a caller is waiting for and those nobody waits for. An awaited
// one is handed to its caller through purchaseTCS; for the others a readable receipt goes to
// RedeemPendingPurchase. The answer is Pending on every path.
PurchaseProcessingResult IapManager::ProcessPurchase(const BillingProductPtr& product) {
    const bool awaited = currentPurchase && purchaseTCS && !currentAbandoned && product &&
                         currentPurchase->product && currentPurchase->product->id == product->id;
    // Read before currentPurchase is cleared, as ReadReceipt needs it for its report.
    const QString uuid = currentPurchase ? currentPurchase->uuid : QString();
    if (currentPurchase && product && currentPurchase->product &&
        currentPurchase->product->id == product->id) {
        currentPurchase.reset();
    }
    const auto read = ReadReceipt(product, uuid);
    if (!awaited) {
        if (purchaseTCS && !currentPurchase) {
            // The purchase that its caller gave up on: nobody reads its completion any more.
            purchaseTCS.reset();
        }
        if (const auto* receipt = std::get_if<ReceiptData>(&read)) {
            // A receipt can only have been read from a product that exists, so product is not null
            // here.
            RedeemPendingPurchase(product->id, *receipt);
        }
        return PurchaseProcessingResult::Pending;
    }
    const TaskCompletionSource<std::optional<IapCbData>> purchased = *purchaseTCS;
    purchaseTCS.reset();
    if (const auto* failed = std::get_if<IapCbData>(&read)) {
        purchased.TrySetResult(*failed);
        return PurchaseProcessingResult::Pending;
    }
    purchased.TrySetResult(IapCbData(true, FailReason::None, {}, std::get<ReceiptData>(read)));
    // Consumed only once the server has granted it.
    return PurchaseProcessingResult::Pending;
}

void IapManager::OnPurchaseFailed(const BillingProductPtr& product, BillingPurchaseFailure reason,
                                  const QString& message) {
    HandlePurchaseFailed(product, PurchasingError::ConvertFailReasonPembleToVexlin(reason), message);
}

// Ends the current purchase, whether the service reported the failure or InitiatePurchaseAsync
// caught an exception. The initialization is reset before the result is given, so a caller that
// resumes already finds the refresh flags set.
void IapManager::HandlePurchaseFailed(const BillingProductPtr&, FailReason reason, const QString& message) {
    currentPurchase.reset();
    AnalyticsManager::ImmediateTrackEventMetadata("iap.failed",
                                                  {{"fail_reason", EnumName(reason)}, {"fail_msg", message}});
    if (reason == FailReason::PurchasingUnavailable) {
        ResetInitialization(InitFailureReason::PurchasingUnavailable);
    }
    if (purchaseTCS) {
        const TaskCompletionSource<std::optional<IapCbData>> purchased = *purchaseTCS;
        purchaseTCS.reset();
        purchased.TrySetResult(IapCbData::GenerateFailed(reason, message));
    }
}

// Tells the service that a purchase left pending by ProcessPurchase is complete. It tests
// billingReady and not Initialized(), so products that are due for a refresh do not stop it.
void IapManager::ConfirmPendingPurchase(const QString& iapCode) {
    if (!Billing || !billingReady) {
        LogError("Attempting to CompletePurchase but istoreController is null!");
        return;
    }
    const BillingProductPtr product = Billing->Product(iapCode);
    if (!product) {
        LogError("IapManager.CompletePurchase() NO PRODUCT FOUND ! iapCode=" + iapCode);
    }
    Billing->ConfirmPendingPurchase(product);
}

// Nothing stored and text that cannot be parsed both give an empty list.
QList<IapRelay> IapManager::Relays() const {
    const QString stored = PlayerPrefs::GetString(RelaysPreference);
    if (stored.isEmpty()) {
        return {};
    }
    return TryFromJson<QList<IapRelay>>(stored.toUtf8()).value_or(QList<IapRelay>());
}

// Replaces the whole stored list; callers read it, change their copy and write it back.
void IapManager::SaveRelays(const QList<IapRelay>& relays) const {
    PlayerPrefs::SetString(RelaysPreference, ToJson(relays));
    PlayerPrefs::Save();
}

// Holds one entry per product code: a second relay for the same code drops the first and goes to
// the end of the list.
void IapManager::KeepRelay(const IapRelay& relay) {
    QList<IapRelay> relays = Relays();
    relays.removeIf([&](const IapRelay& kept) { return kept.IapCode == relay.IapCode; });
    relays.append(relay);
    SaveRelays(relays);
}

std::optional<IapRelay> IapManager::FindRelay(const QString& iapCode) const {
    for (const IapRelay& relay : Relays()) {
        if (relay.IapCode == iapCode) {
            return relay;
        }
    }
    return std::nullopt;
}

// Confirms first and forgets second, so if the app stops in between, the stored entry is still
// there.
void IapManager::CompleteRelay(const QString& iapCode) {
    ConfirmPendingPurchase(iapCode);
    ForgetRelay(iapCode);
}

// A code without an entry leaves the list's contents as they were, though the list is written
// again.
void IapManager::ForgetRelay(const QString& iapCode) {
    QList<IapRelay> relays = Relays();
    relays.removeIf([&](const IapRelay& kept) { return kept.IapCode == iapCode; });
    SaveRelays(relays);
}

} // namespace Vexlin::Store
