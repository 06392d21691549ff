#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Vexlin {

/// Why the billing service refused to start.
enum class BillingInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

/// Why a purchase failed, in the billing service's own terms and numbering.
enum class BillingPurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

/// What the service tells of a product, in the user's language and currency.
struct BillingProductMetadata {
    QString localizedPriceString;
    double localizedPrice = 0;
    QString isoCurrencyCode;
    QString localizedTitle;
    QString localizedDescription;
};

/// One product that the service sells. `receipt` is set once it has been bought.
struct BillingProduct {
    QString id;
    bool availableToPurchase = false;
    BillingProductMetadata metadata;
    QString receipt;
};

using BillingProductPtr = std::shared_ptr<BillingProduct>;

/// How the app answers a delivered purchase: consumed now, or kept by the service until confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

/// Told what the billing service did; every call comes on the main thread.
class BillingListener {
public:
    virtual ~BillingListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(BillingInitFailure reason, const QString& message) = 0;
    /// A bought product with its receipt; also a purchase left unconfirmed by an earlier run.
    virtual PurchaseProcessingResult ProcessPurchase(const BillingProductPtr& product) = 0;
    virtual void OnPurchaseFailed(const BillingProductPtr& product, BillingPurchaseFailure reason,
                                  const QString& message) = 0;
};

/// The device's store for purchases with real money. The listener must outlive the service's calls.
class PlatformBilling {
public:
    virtual ~PlatformBilling() = default;

    /// Answers with exactly one of OnInitialized or OnInitializeFailed.
    virtual void Initialize(BillingListener* listener, const QStringList& consumableProductIds) = 0;
    virtual QList<BillingProductPtr> Products() const = 0;
    /// Null when the service does not know the id.
    virtual BillingProductPtr Product(const QString& productId) const = 0;
    /// Answers later with exactly one of ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const BillingProductPtr& product) = 0;
    /// Consumes a purchase that was answered Pending.
    virtual void ConfirmPendingPurchase(const BillingProductPtr& product) = 0;
    virtual void FetchAdditionalProducts(const QStringList& productIds, std::function<void()> onSuccess,
                                         std::function<void(BillingInitFailure, QString)> onFailure) = 0;
};

/// The engine vendor's online services, which billing needs before it starts.
class OnlineServices {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    virtual ~OnlineServices() = default;

    virtual State GetState() const = 0;
    /// Calls `done` when the attempt has ended, well or not.
    virtual void Initialize(std::function<void()> done) = 0;
};

} // namespace Vexlin
