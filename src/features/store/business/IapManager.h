#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "core/network/VexlinWebRequest.h"
#include "core/network/records/Response.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "engine/records/Json.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/store/data/PurchasingError.h"
#include "platform/billing/PlatformBilling.h"

#include <QSet>

#include <variant>

namespace Vexlin::Store {

/// The server request that redeems a platform purchase: its endpoint and its body, to which the receipt is
/// added once the platform has delivered one. It is kept until the server has granted the purchase.
struct IapRelay {
    RECORD(IapRelay);
    FIELD(QString, Endpoint, "endpoint");
    FIELD(ValueMap, Body, "body");
    FIELD(QString, IapCode, "iap_code");
    /// Analytics metadata of the purchase.
    FIELD(ValueMap, Metadata, "metadata");
};

/// The bridge to the device's billing service: registers the edition's purchase codes, answers prices, runs
/// one platform purchase at a time and relays its receipt to the server. A bought product stays unconfirmed
/// with the platform until the server has granted it, so that goods paid for are never lost: a relay that
/// failed, or a receipt that came after its time-out, is sent again, at the latest at the next start.
class IapManager : public StartupSingleton<IapManager>, public IStartupSystemAsync, public BillingListener {
public:
    static constexpr auto GOOGLE_PLAY_STORE = "GooglePlay";
    static constexpr auto APPLE_APP_STORE = "AppleAppStore";
    /// What the server answers for a receipt that it has granted already.
    static constexpr auto AlreadyGrantedReason = "purchase_already_granted";
    static constexpr auto RelaysPreference = "PendingIapRelays";
    static constexpr int RefreshWaitMilliseconds = 500;

    /// The device's billing service and the engine vendor's services; `app/` sets them.
    static inline std::shared_ptr<PlatformBilling> Billing;

    /// A receipt that the server granted while no purchase of the app waited for it: the endpoint and the
    /// answer's data. Whoever owns the endpoint delivers the goods.
    static inline Event<QString, Value> LatePurchaseRedeemed;

    struct CurrentPurchase {
        QString uuid;
        BillingProductPtr product;
    };

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override { return InitializePurchasingAsync(); }

    bool Initialized() const { return billingReady && !refreshProducts; }
    std::optional<InitFailureReason> InitializeFailureReason() const { return initializeFailureReason; }

    Task<bool> InitializePurchasingAsync();
    Task<bool> ReinitializeAsync();
    /// Marks the product list stale.
    void ResetInitialization(InitFailureReason reason);

    /// The platform's result; none while an earlier purchase's completion is still outstanding.
    Task<std::optional<IapCbData>> InitiatePurchaseAsync(QString uuid, QString iapCode);
    /// The caller no longer waits for the purchase in flight; its receipt, when it comes, is relayed here.
    void AbandonCurrentPurchase() { currentAbandoned = true; }
    void ConfirmPendingPurchase(const QString& iapCode);

    BillingProductPtr GetProduct(const QString& iapCode) const;
    QString DisplayPriceString(const QString& iapCode) const;
    double PriceValue(const QString& iapCode) const;
    QString GetIsoCurrencyCode(const QString& iapCode) const;
    QString GetTitle(const QString& iapCode) const;
    QString GetDescription(const QString& iapCode) const;
    void RestoreTransactions() {}
    void OnTransactionsRestored(bool result, const QString& error);

    /// Keeps what the relay of a purchase needs, before the purchase starts.
    void KeepRelay(const IapRelay& relay);
    /// The server granted the purchase: it is confirmed with the platform and its relay forgotten.
    void CompleteRelay(const QString& iapCode);
    /// Nothing was paid: the relay is dropped without a word to the platform.
    void ForgetRelay(const QString& iapCode);
    std::optional<IapRelay> FindRelay(const QString& iapCode) const;

    static InitFailureReason MapInitFailure(BillingInitFailure reason);

    /// What a platform purchase and its relay gave: the result, and the server's data when it granted it.
    struct RelayOutcome {
        IapCbData result;
        std::optional<Value> data;
    };

    /// Buys through the platform within the configured time and has the server redeem the receipt.
    static Task<RelayOutcome> PurchaseIapRelay(QString uuid, QString iapCode, IapRelay relay);

    /// The same, with the server's answer read as `TPurchaseResponse`.
    template <class TPurchaseResponse>
    static Task<ResponseIapCbData<TPurchaseResponse>> PurchaseIap(QString uuid, QString iapCode,
                                                                  IapRelay relay) {
        const RelayOutcome outcome =
            co_await PurchaseIapRelay(std::move(uuid), std::move(iapCode), std::move(relay));
        ResponseIapCbData<TPurchaseResponse> result(outcome.result);
        if (outcome.data) {
            result.Response = ReadResponse<TPurchaseResponse>(*outcome.data);
        }
        co_return result;
    }

    template <class TPurchaseResponse>
    static std::shared_ptr<TPurchaseResponse> ReadResponse(const Value& data) {
        try {
            return std::make_shared<TPurchaseResponse>(FromValue<TPurchaseResponse>(data));
        } catch (const std::exception& error) {
            LogError(QString("The purchase answer could not be read: %1").arg(error.what()));
            return nullptr;
        }
    }

    static void Log(const QString& message);
    static void LogWarning(const QString& message);
    static void LogError(const QString& message);

    // BillingListener
    void OnInitialized() override;
    void OnInitializeFailed(BillingInitFailure reason, const QString& message) override;
    PurchaseProcessingResult ProcessPurchase(const BillingProductPtr& product) override;
    void OnPurchaseFailed(const BillingProductPtr& product, BillingPurchaseFailure reason,
                          const QString& message) override;

    /// The receipt of a delivered product, or the failure that ends its purchase.
    static std::variant<ReceiptData, IapCbData> ReadReceipt(const BillingProductPtr& product,
                                                            const QString& uuid);

private:
    void HandlePurchaseFailed(const BillingProductPtr& product, FailReason reason, const QString& message);
    /// Sends a receipt that no purchase of the app waits for.
    Task<> RedeemPendingPurchase(QString iapCode, ReceiptData receipt);
    QList<IapRelay> Relays() const;
    void SaveRelays(const QList<IapRelay>& relays) const;

    std::optional<TaskCompletionSource<bool>> startupTCS;
    /// Whose start `startupTCS` is: 0 for the first start, else the number of a refresh attempt.
    int startupAttempt = 0;
    std::optional<TaskCompletionSource<std::optional<IapCbData>>> purchaseTCS;
    std::optional<CurrentPurchase> currentPurchase;
    bool currentAbandoned = false;
    bool billingReady = false;
    bool refreshProducts = false;
    bool productsRefreshed = false;
    bool wasInitCalled = false;
    int pendingRefreshedProductsRequestCount = 0;
    /// Each refresh attempt has its own number, so that a late answer knows it is late.
    int refreshAttempt = 0;
    std::optional<InitFailureReason> initializeFailureReason;
    /// Codes whose relay runs now, so that a second delivery does not send it twice.
    QSet<QString> relaying;
};

} // namespace Vexlin::Store
