#pragma once

#include "engine/events/Lifetime.h"
#include "engine/records/Record.h"
#include "engine/tasks/Task.h"
#include "engine/time/Seconds.h"
#include "platform/billing/PlatformBilling.h"

#include <QQueue>

namespace Vexlin::Store {

/// The device's billing service on a machine that has none. Its payment sheet says plainly that nothing is
/// charged. Prices come from the settings ([Store] BillingPrices, "code=price"). A bought product stays
/// owned, in a file of the data folder, until the app confirms it, and is delivered again at the next start
/// until then. Its purchase tokens are signed with the key that it shares with the back end ([Store]
/// ReceiptKey), which verifies them. Tests script the next answers: paid, declined, cancelled, never
/// answered, or paid late.
class LocalBilling : public PlatformBilling, public OnlineServices, public LifetimeOwner {
public:
    enum class Outcome { Sheet, Succeed, Decline, Cancel, Silent, Late };

    static constexpr auto PurchasesFile = "billing-purchases.json";
    static constexpr auto PackageName = "com.vexlin.app";

    /// The answer to the next purchase that has none scripted yet; `lateBy` counts for `Late`.
    static void Script(Outcome outcome, Seconds lateBy = Seconds(0));
    static void ClearScript();
    /// Whether the service answers at all; the setting [Store] BillingAvailable decides otherwise.
    static void SetAvailable(std::optional<bool> available);

    // PlatformBilling
    void Initialize(BillingListener* listener, const QStringList& consumableProductIds) override;
    QList<BillingProductPtr> Products() const override { return products; }
    BillingProductPtr Product(const QString& productId) const override;
    void InitiatePurchase(const BillingProductPtr& product) override;
    void ConfirmPendingPurchase(const BillingProductPtr& product) override;
    void FetchAdditionalProducts(const QStringList& productIds, std::function<void()> onSuccess,
                                 std::function<void(BillingInitFailure, QString)> onFailure) override;

    // OnlineServices
    State GetState() const override { return state; }
    void Initialize(std::function<void()> done) override;

    /// A purchase that the service holds until the app confirms it.
    struct OwnedPurchase {
        RECORD(OwnedPurchase);
        FIELD(QString, ProductId, "product_id");
        FIELD(QString, PurchaseToken, "purchase_token");
        FIELD(QString, OrderId, "order_id");
        FIELD(qint64, PurchaseTime, "purchase_time");
    };

    static QList<OwnedPurchase> LoadOwned();

private:
    struct Scripted {
        Outcome outcome;
        Seconds lateBy;
    };

    static bool IsAvailable();
    static QList<BillingProductPtr> Catalogue(const QStringList& productIds);
    static void SaveOwned(const QList<OwnedPurchase>& owned);
    static QString ReceiptOf(const OwnedPurchase& purchase);

    Task<> AnswerInitialize(QStringList productIds);
    Task<> AnswerOnlineServices(std::function<void()> done);
    Task<> RedeliverOwned();
    Task<> RunPurchase(BillingProductPtr product, Scripted scripted);
    Task<> AnswerFetch(QStringList productIds, std::function<void()> onSuccess,
                       std::function<void(BillingInitFailure, QString)> onFailure);
    void ShowSheet(const BillingProductPtr& product);
    void Deliver(const BillingProductPtr& product);
    void Fail(const BillingProductPtr& product, BillingPurchaseFailure reason, const QString& message);

    static inline QQueue<Scripted> script;
    static inline std::optional<bool> availableOverride;

    BillingListener* listener = nullptr;
    QList<BillingProductPtr> products;
    State state = State::Uninitialized;
};

} // namespace Vexlin::Store
